#ifndef VELMORA_GUI_EDITDATAFSSPDIALOG_H
#define VELMORA_GUI_EDITDATAFSSPDIALOG_H

// Edits the current flow shop instance in place: the grid is the instance's
// [machines x jobs] matrix, cell (k, j) the processing time of job j + 1 on
// machine k + 1; the counts cannot change here.

#include "EditDataFSSPDialogBase.h"
#include "EditingDialog.h"

class EditDataFSSPDialog : public EditingDialog<EditDataFSSPDialogBase> {
public:
    explicit EditDataFSSPDialog(wxWindow* parent);

protected:
    void OnDone(wxCommandEvent& event) override;
    void OnUpdateDone(wxUpdateUIEvent& event) override;
};

#endif
