#ifndef VELMORA_GUI_EVALUATEFSSPDIALOG_H
#define VELMORA_GUI_EVALUATEFSSPDIALOG_H

// Evaluates job orders for the current flow shop instance: cell (0, k) holds
// the job that enters the shop in position k + 1. The grid has a column per
// job; the number of machines sizes nothing here.

#include "EvaluateFSSPDialogBase.h"
#include "EvaluationDialog.h"
#include "FlowShopSchedulingProblem.h"

class EvaluateFSSPDialog
    : public EvaluationDialog<EvaluateFSSPDialogBase, velmora::FlowShopSchedulingProblem> {
public:
    explicit EvaluateFSSPDialog(wxWindow* parent);
};

#endif
