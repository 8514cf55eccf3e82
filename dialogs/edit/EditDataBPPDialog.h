#ifndef VELMORA_GUI_EDITDATABPPDIALOG_H
#define VELMORA_GUI_EDITDATABPPDIALOG_H

// Edits the current bin packing instance in place: row i of the grid is
// object i + 1, with its weight in column 0.

#include "EditDataBPPDialogBase.h"
#include "EditingDialog.h"

class EditDataBPPDialog : public EditingDialog<EditDataBPPDialogBase> {
public:
    explicit EditDataBPPDialog(wxWindow* parent);

protected:
    void OnDone(wxCommandEvent& event) override;
    void OnUpdateDone(wxUpdateUIEvent& event) override;
};

#endif
