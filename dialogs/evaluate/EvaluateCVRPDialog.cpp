/*
 * Ties the vehicle routing evaluation dialog to its rules. The customer count sizes the schedule,
 * which must be a permutation of customers, and there is one evaluation along with its saving
 * variant.
 */
#include "EvaluateCVRPDialog.h"

#include <wx/intl.h>

using velmora::CapacitatedVehicleRoutingProblem;

namespace {

const EvaluationRules<CapacitatedVehicleRoutingProblem> vehicleRoutingRules = {
    &CapacitatedVehicleRoutingProblem::GetNumberOfCustomers,
    ScheduleKind::permutation,
    "Schedule must be permutation of customers.",
    {{"Capacitated vehicle routing problem", &CapacitatedVehicleRoutingProblem::Evaluate,
      &CapacitatedVehicleRoutingProblem::EvaluateAndSave}},
};

} // namespace

EvaluateCVRPDialog::EvaluateCVRPDialog(wxWindow* parent)
    : EvaluationDialog(parent, _("Evaluate Capacitated Vehicle Routing Problem"),
                       vehicleRoutingRules)
{
}
