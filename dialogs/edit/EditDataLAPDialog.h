#ifndef VELMORA_GUI_EDITDATALAPDIALOG_H
#define VELMORA_GUI_EDITDATALAPDIALOG_H

// Edits the current linear assignment instance in place: cell (r, c) of the
// n x n grid is the cost of assigning object c + 1 to row r + 1.

#include "EditDataLAPDialogBase.h"
#include "EditingDialog.h"

class EditDataLAPDialog : public EditingDialog<EditDataLAPDialogBase> {
public:
    explicit EditDataLAPDialog(wxWindow* parent);

protected:
    void OnDone(wxCommandEvent& event) override;
    void OnUpdateDone(wxUpdateUIEvent& event) override;
};

#endif
