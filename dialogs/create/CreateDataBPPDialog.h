#ifndef VELMORA_GUI_CREATEDATABPPDIALOG_H
#define VELMORA_GUI_CREATEDATABPPDIALOG_H

// Creates a bin packing instance: row i of the grid is object i + 1, with its
// weight in column 0.

#include "CreateDataBPPDialogBase.h"
#include "CreationDialog.h"

class CreateDataBPPDialog : public CreationDialog<CreateDataBPPDialogBase> {
public:
    explicit CreateDataBPPDialog(wxWindow* parent);

protected:
    void OnNumberChanged(wxCommandEvent& event) override;
    void OnGridCellChanged(wxGridEvent& event) override;
    void OnGenerate(wxCommandEvent& event) override;
    void OnUpdateGenerate(wxUpdateUIEvent& event) override;
    void OnCreate(wxCommandEvent& event) override;
    void OnUpdateCreate(wxUpdateUIEvent& event) override;
};

#endif
