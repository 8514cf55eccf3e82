#ifndef VELMORA_GUI_CREATEDATAKPDIALOG_H
#define VELMORA_GUI_CREATEDATAKPDIALOG_H

// Creates a knapsack instance: row i of the grid is object i + 1, with its
// weight in column 0 and its profit in column 1.

#include "CreateDataKPDialogBase.h"
#include "CreationDialog.h"

class CreateDataKPDialog : public CreationDialog<CreateDataKPDialogBase> {
public:
    explicit CreateDataKPDialog(wxWindow* parent);

protected:
    void OnNumberChanged(wxCommandEvent& event) override;
    void OnGridCellChanged(wxGridEvent& event) override;
    void OnGenerate(wxCommandEvent& event) override;
    void OnUpdateGenerate(wxUpdateUIEvent& event) override;
    void OnCreate(wxCommandEvent& event) override;
    void OnUpdateCreate(wxUpdateUIEvent& event) override;
};

#endif
