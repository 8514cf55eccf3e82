#ifndef VELMORA_GUI_EVALUATETSPDIALOG_H
#define VELMORA_GUI_EVALUATETSPDIALOG_H

// Evaluates tours for the current travelling salesman instance: cell k holds
// the number of the city visited in position k + 1.

#include "EvaluateTSPDialogBase.h"
#include "EvaluationDialog.h"
#include "TravellingSalesmanProblem.h"

class EvaluateTSPDialog
    : public EvaluationDialog<EvaluateTSPDialogBase, velmora::TravellingSalesmanProblem> {
public:
    explicit EvaluateTSPDialog(wxWindow* parent);
};

#endif
