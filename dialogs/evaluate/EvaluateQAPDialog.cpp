/*
 * Makes the quadratic assignment dialog the shared evaluation dialog, with permutation schedules
 * over the objects and two "Evaluate as:" items, sum then bottleneck. Their order here is the
 * order of the choice, so the initial selection 0 evaluates the sum.
 */
#include "EvaluateQAPDialog.h"

#include <wx/intl.h>

using velmora::QuadraticAssignmentProblem;

namespace {

const EvaluationRules<QuadraticAssignmentProblem> quadraticAssignmentRules = {
    &QuadraticAssignmentProblem::GetNumberOfObjects,
    ScheduleKind::permutation,
    "Schedule must be permutation of objects.",
    {{"Quadratic assignment problem", &QuadraticAssignmentProblem::EvaluateSum,
      &QuadraticAssignmentProblem::EvaluateSumAndSave},
     {"Quadratic bottleneck assignment problem", &QuadraticAssignmentProblem::EvaluateBottleneck,
      &QuadraticAssignmentProblem::EvaluateBottleneckAndSave}},
};

} // namespace

EvaluateQAPDialog::EvaluateQAPDialog(wxWindow* parent)
    : EvaluationDialog(parent, _("Evaluate Quadratic Assignment Problem"), quadraticAssignmentRules)
{
}
