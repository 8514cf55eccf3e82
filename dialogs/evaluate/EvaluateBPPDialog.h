#ifndef VELMORA_GUI_EVALUATEBPPDIALOG_H
#define VELMORA_GUI_EVALUATEBPPDIALOG_H

// Evaluates packing orders for the current bin packing instance: cell k
// holds the number of the object packed in position k + 1, and the value is
// the number of bins that Next Fit uses in that order.

#include "BinPackingProblem.h"
#include "EvaluateBPPDialogBase.h"
#include "EvaluationDialog.h"

class EvaluateBPPDialog
    : public EvaluationDialog<EvaluateBPPDialogBase, velmora::BinPackingProblem> {
public:
    explicit EvaluateBPPDialog(wxWindow* parent);
};

#endif
