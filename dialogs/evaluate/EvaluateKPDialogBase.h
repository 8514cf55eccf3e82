#ifndef VELMORA_GUI_EVALUATEKPDIALOGBASE_H
#define VELMORA_GUI_EVALUATEKPDIALOGBASE_H

// Layout of the knapsack evaluation dialog: the layout of every evaluation
// dialog.

#include "EvaluationDialogLayout.h"

class EvaluateKPDialogBase : public EvaluationDialogLayout {
public:
    using EvaluationDialogLayout::EvaluationDialogLayout;
};

#endif
