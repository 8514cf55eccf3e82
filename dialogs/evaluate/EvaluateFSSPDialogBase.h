#ifndef VELMORA_GUI_EVALUATEFSSPDIALOGBASE_H
#define VELMORA_GUI_EVALUATEFSSPDIALOGBASE_H

// Layout of the flow shop evaluation dialog: the layout of every evaluation
// dialog.

#include "EvaluationDialogLayout.h"

class EvaluateFSSPDialogBase : public EvaluationDialogLayout {
public:
    using EvaluationDialogLayout::EvaluationDialogLayout;
};

#endif
