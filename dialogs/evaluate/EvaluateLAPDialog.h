#ifndef VELMORA_GUI_EVALUATELAPDIALOG_H
#define VELMORA_GUI_EVALUATELAPDIALOG_H

// Evaluates assignments for the current linear assignment instance: cell
// (0, k) holds the object given to row k + 1 of the costs, and the value is
// the sum or the largest of the n costs so chosen.

#include "EvaluateLAPDialogBase.h"
#include "EvaluationDialog.h"
#include "LinearAssignmentProblem.h"

class EvaluateLAPDialog
    : public EvaluationDialog<EvaluateLAPDialogBase, velmora::LinearAssignmentProblem> {
public:
    explicit EvaluateLAPDialog(wxWindow* parent);
};

#endif
