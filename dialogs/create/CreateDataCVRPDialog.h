#ifndef VELMORA_GUI_CREATEDATACVRPDIALOG_H
#define VELMORA_GUI_CREATEDATACVRPDIALOG_H

// Creates a vehicle routing instance. The depot's position, coordinate 0 of
// the instance, is in the two depot fields; row i of the grid is customer
// i + 1, with its position (coordinate i + 1) in columns 0 and 1 and its
// demand (demand i) in column 2. Generate fills the depot fields too.

#include "CreateDataCVRPDialogBase.h"
#include "CreationDialog.h"

class CreateDataCVRPDialog : public CreationDialog<CreateDataCVRPDialogBase> {
public:
    explicit CreateDataCVRPDialog(wxWindow* parent);

protected:
    void OnNumberChanged(wxCommandEvent& event) override;
    void OnGridCellChanged(wxGridEvent& event) override;
    void OnGenerate(wxCommandEvent& event) override;
    void OnUpdateGenerate(wxUpdateUIEvent& event) override;
    void OnCreate(wxCommandEvent& event) override;
    void OnUpdateCreate(wxUpdateUIEvent& event) override;
};

#endif
