#ifndef VELMORA_GUI_EDITDATACVRPDIALOG_H
#define VELMORA_GUI_EDITDATACVRPDIALOG_H

// Edits the current vehicle routing instance in place. The depot's position,
// coordinate 0 of the instance, is in the two depot fields; row i of the grid
// is customer i + 1, with its position (coordinate i + 1) in columns 0 and 1
// and its demand (demand i) in column 2.

#include "EditDataCVRPDialogBase.h"
#include "EditingDialog.h"

class EditDataCVRPDialog : public EditingDialog<EditDataCVRPDialogBase> {
public:
    explicit EditDataCVRPDialog(wxWindow* parent);

protected:
    void OnDone(wxCommandEvent& event) override;
    void OnUpdateDone(wxUpdateUIEvent& event) override;
};

#endif
