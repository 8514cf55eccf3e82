#ifndef VELMORA_GUI_EDITDATAKPDIALOG_H
#define VELMORA_GUI_EDITDATAKPDIALOG_H

// Edits the current knapsack instance in place: row i of the grid is object
// i + 1, with its weight in column 0 and its profit in column 1.

#include "EditDataKPDialogBase.h"
#include "EditingDialog.h"

class EditDataKPDialog : public EditingDialog<EditDataKPDialogBase> {
public:
    explicit EditDataKPDialog(wxWindow* parent);

protected:
    void OnDone(wxCommandEvent& event) override;
    void OnUpdateDone(wxUpdateUIEvent& event) override;
};

#endif
