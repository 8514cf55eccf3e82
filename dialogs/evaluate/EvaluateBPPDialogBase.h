#ifndef VELMORA_GUI_EVALUATEBPPDIALOGBASE_H
#define VELMORA_GUI_EVALUATEBPPDIALOGBASE_H

// Layout of the bin packing evaluation dialog: the layout of every
// evaluation dialog.

#include "EvaluationDialogLayout.h"

class EvaluateBPPDialogBase : public EvaluationDialogLayout {
public:
    using EvaluationDialogLayout::EvaluationDialogLayout;
};

#endif
