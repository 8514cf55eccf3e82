#ifndef VELMORA_GUI_EVALUATECVRPDIALOG_H
#define VELMORA_GUI_EVALUATECVRPDIALOG_H

// Evaluates orders of service for the current vehicle routing instance: cell
// k holds the customer served in position k + 1. The depot is no customer and
// never part of a schedule; the library cuts the order into routes from it.

#include "CapacitatedVehicleRoutingProblem.h"
#include "EvaluateCVRPDialogBase.h"
#include "EvaluationDialog.h"

class EvaluateCVRPDialog
    : public EvaluationDialog<EvaluateCVRPDialogBase, velmora::CapacitatedVehicleRoutingProblem> {
public:
    explicit EvaluateCVRPDialog(wxWindow* parent);
};

#endif
