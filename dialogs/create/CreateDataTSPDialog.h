#ifndef VELMORA_GUI_CREATEDATATSPDIALOG_H
#define VELMORA_GUI_CREATEDATATSPDIALOG_H

// Creates a travelling salesman instance: row i of the grid is city i + 1,
// with its x in column 0 and its y in column 1.

#include "CreateDataTSPDialogBase.h"
#include "CreationDialog.h"

class CreateDataTSPDialog : public CreationDialog<CreateDataTSPDialogBase> {
public:
    explicit CreateDataTSPDialog(wxWindow* parent);

protected:
    void OnNumberChanged(wxCommandEvent& event) override;
    void OnGridCellChanged(wxGridEvent& event) override;
    void OnGenerate(wxCommandEvent& event) override;
    void OnUpdateGenerate(wxUpdateUIEvent& event) override;
    void OnCreate(wxCommandEvent& event) override;
    void OnUpdateCreate(wxUpdateUIEvent& event) override;
};

#endif
