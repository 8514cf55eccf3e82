/*
 * Makes the knapsack dialog the shared evaluation dialog, with one grid column per object,
 * selection schedules that may leave cells empty, and a single "Evaluate as:" item.
 */
#include "EvaluateKPDialog.h"

#include <wx/intl.h>

using velmora::KnapsackProblem;

namespace {

const EvaluationRules<KnapsackProblem> knapsackRules = {
    &KnapsackProblem::GetNumberOfObjects,
    ScheduleKind::selection,
    "Schedule must contain values from 1 to n where n is number of objects.",
    {{"Knapsack problem", &KnapsackProblem::Evaluate, &KnapsackProblem::EvaluateAndSave}},
};

} // namespace

EvaluateKPDialog::EvaluateKPDialog(wxWindow* parent)
    : EvaluationDialog(parent, _("Evaluate Knapsack Problem"), knapsackRules)
{
}
