#ifndef VELMORA_GUI_EVALUATEKPDIALOG_H
#define VELMORA_GUI_EVALUATEKPDIALOG_H

// Evaluates selections of objects for the current knapsack instance: the
// cells hold the numbers of the chosen objects, from the left.

#include "EvaluateKPDialogBase.h"
#include "EvaluationDialog.h"
#include "KnapsackProblem.h"

class EvaluateKPDialog : public EvaluationDialog<EvaluateKPDialogBase, velmora::KnapsackProblem> {
public:
    explicit EvaluateKPDialog(wxWindow* parent);
};

#endif
