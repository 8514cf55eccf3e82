#ifndef VELMORA_GUI_EVALUATELAPDIALOGBASE_H
#define VELMORA_GUI_EVALUATELAPDIALOGBASE_H

// Layout of the linear assignment evaluation dialog: the layout of every
// evaluation dialog.

#include "EvaluationDialogLayout.h"

class EvaluateLAPDialogBase : public EvaluationDialogLayout {
public:
    using EvaluationDialogLayout::EvaluationDialogLayout;
};

#endif
