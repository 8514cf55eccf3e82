#ifndef VELMORA_GUI_EVALUATEQAPDIALOG_H
#define VELMORA_GUI_EVALUATEQAPDIALOG_H

// Evaluates placements for the current quadratic assignment instance: cell k
// holds the location of facility k + 1.

#include "EvaluateQAPDialogBase.h"
#include "EvaluationDialog.h"
#include "QuadraticAssignmentProblem.h"

class EvaluateQAPDialog
    : public EvaluationDialog<EvaluateQAPDialogBase, velmora::QuadraticAssignmentProblem> {
public:
    explicit EvaluateQAPDialog(wxWindow* parent);
};

#endif
