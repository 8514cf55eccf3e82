#ifndef VELMORA_GUI_EVALUATEQAPDIALOGBASE_H
#define VELMORA_GUI_EVALUATEQAPDIALOGBASE_H

// Layout of the quadratic assignment evaluation dialog: the layout of every
// evaluation dialog.

#include "EvaluationDialogLayout.h"

class EvaluateQAPDialogBase : public EvaluationDialogLayout {
public:
    using EvaluationDialogLayout::EvaluationDialogLayout;
};

#endif
