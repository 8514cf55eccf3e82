/*
 * Makes the linear assignment dialog the shared evaluation dialog, with permutation schedules over
 * the objects and two "Evaluate as:" items, sum then bottleneck. That order is the choice's order,
 * so the initial selection 0 evaluates the sum.
 */
#include "EvaluateLAPDialog.h"

#include <wx/intl.h>

using velmora::LinearAssignmentProblem;

namespace {

// The table has static storage, so the reference to it that the dialog keeps stays valid for the
// dialog's whole life.
const EvaluationRules<LinearAssignmentProblem> linearAssignmentRules = {
    &LinearAssignmentProblem::GetNumberOfObjects,
    ScheduleKind::permutation,
    "Schedule must be permutation of objects.",
    {{"Linear sum assignment problem", &LinearAssignmentProblem::EvaluateSum,
      &LinearAssignmentProblem::EvaluateSumAndSave},
     {"Linear bottleneck assignment problem", &LinearAssignmentProblem::EvaluateBottleneck,
      &LinearAssignmentProblem::EvaluateBottleneckAndSave}},
};

} // namespace

EvaluateLAPDialog::EvaluateLAPDialog(wxWindow* parent)
    : EvaluationDialog(parent, _("Evaluate Linear Assignment Problem"), linearAssignmentRules)
{
}
