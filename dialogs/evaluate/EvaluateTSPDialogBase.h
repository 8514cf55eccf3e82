#ifndef VELMORA_GUI_EVALUATETSPDIALOGBASE_H
#define VELMORA_GUI_EVALUATETSPDIALOGBASE_H

// Layout of the travelling salesman evaluation dialog: the layout of every
// evaluation dialog.

#include "EvaluationDialogLayout.h"

class EvaluateTSPDialogBase : public EvaluationDialogLayout {
public:
    using EvaluationDialogLayout::EvaluationDialogLayout;
};

#endif
