#include "EvaluateKPDialog.h"

#include <wx/intl.h>

using velmora::KnapsackProblem;
using velmora::Schedule;

namespace {

const EvaluationRules<KnapsackProblem> knapsackRules = {
    [](const KnapsackProblem& instance) { return instance.GetNumberOfObjects(); },
    true,
    "Schedule must contain values from 1 to n where n is number of objects.",
    {
        {"Knapsack problem",
         [](const KnapsackProblem& instance, const Schedule& schedule) {
             return instance.Evaluate(schedule);
         },
         [](const KnapsackProblem& instance, const Schedule& schedule, const std::string& file) {
             return instance.EvaluateAndSave(schedule, file);
         }},
    },
};

} // namespace

EvaluateKPDialog::EvaluateKPDialog(wxWindow* parent)
    : EvaluationDialog(parent, _("Evaluate Knapsack Problem"), knapsackRules)
{
}
