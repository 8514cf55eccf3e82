/*
 * Makes the travelling salesman dialog the shared evaluation dialog: one grid column per city,
 * schedules that must be permutations of the cities, and one "Evaluate as:" item for the symmetric
 * tour.
 */
#include "EvaluateTSPDialog.h"

#include <wx/intl.h>

using velmora::TravellingSalesmanProblem;

namespace {

const EvaluationRules<TravellingSalesmanProblem> travellingSalesmanRules = {
    &TravellingSalesmanProblem::GetNumberOfCities,
    ScheduleKind::permutation,
    "Schedule must be permutation of cities.",
    {{"Symmetric travelling salesman problem", &TravellingSalesmanProblem::Evaluate,
      &TravellingSalesmanProblem::EvaluateAndSave}},
};

} // namespace

EvaluateTSPDialog::EvaluateTSPDialog(wxWindow* parent)
    : EvaluationDialog(parent, _("Evaluate Travelling Salesman Problem"), travellingSalesmanRules)
{
}
