#include "EvaluateBPPDialog.h"

#include <wx/intl.h>

using velmora::BinPackingProblem;

namespace {

// The count of bins is shown like every other value, in the fixed-point form;
// the solution file keeps it a plain integer.
const EvaluationRules<BinPackingProblem> binPackingRules = {
    &BinPackingProblem::GetNumberOfObjects,
    ScheduleKind::permutation,
    "Schedule must be permutation of objects.",
    {{"Bin packing problem", &BinPackingProblem::Evaluate, &BinPackingProblem::EvaluateAndSave}},
};

} // namespace

EvaluateBPPDialog::EvaluateBPPDialog(wxWindow* parent)
    : EvaluationDialog(parent, _("Evaluate Bin Packing Problem"), binPackingRules)
{
}
