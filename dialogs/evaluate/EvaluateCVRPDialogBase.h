#ifndef VELMORA_GUI_EVALUATECVRPDIALOGBASE_H
#define VELMORA_GUI_EVALUATECVRPDIALOGBASE_H

// Layout of the vehicle routing evaluation dialog: the layout of every
// evaluation dialog.

#include "EvaluationDialogLayout.h"

class EvaluateCVRPDialogBase : public EvaluationDialogLayout {
public:
    using EvaluationDialogLayout::EvaluationDialogLayout;
};

#endif
