#ifndef VELMORA_GUI_EDITDATATSPDIALOG_H
#define VELMORA_GUI_EDITDATATSPDIALOG_H

// Edits the current travelling salesman instance in place: row i of the grid
// is city i + 1, with its x in column 0 and its y in column 1.

#include "EditDataTSPDialogBase.h"
#include "EditingDialog.h"

class EditDataTSPDialog : public EditingDialog<EditDataTSPDialogBase> {
public:
    explicit EditDataTSPDialog(wxWindow* parent);

protected:
    void OnDone(wxCommandEvent& event) override;
    void OnUpdateDone(wxUpdateUIEvent& event) override;
};

#endif
