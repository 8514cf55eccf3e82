/*
 * Ties the flow shop evaluation dialog to its rules. The job count sizes the schedule, which must
 * be a permutation of jobs. Three evaluations are listed (permutative, with blocking and with no
 * wait), each with a saving variant.
 */
#include "EvaluateFSSPDialog.h"

#include <wx/intl.h>

using velmora::FlowShopSchedulingProblem;

namespace {

const EvaluationRules<FlowShopSchedulingProblem> flowShopRules = {
    &FlowShopSchedulingProblem::GetNumberOfJobs,
    ScheduleKind::permutation,
    "Schedule must be permutation of jobs.",
    {{"Permutative flow shop scheduling problem", &FlowShopSchedulingProblem::EvaluatePermutative,
      &FlowShopSchedulingProblem::EvaluatePermutativeAndSave},
     {"Flow shop scheduling problem with blocking",
      &FlowShopSchedulingProblem::EvaluateWithBlocking,
      &FlowShopSchedulingProblem::EvaluateWithBlockingAndSave},
     {"Flow shop scheduling problem with no wait", &FlowShopSchedulingProblem::EvaluateNoWait,
      &FlowShopSchedulingProblem::EvaluateNoWaitAndSave}},
};

} // namespace

EvaluateFSSPDialog::EvaluateFSSPDialog(wxWindow* parent)
    : EvaluationDialog(parent, _("Evaluate Flow Shop Scheduling Problem"), flowShopRules)
{
}
