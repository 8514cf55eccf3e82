#ifndef VELMORA_GUI_CREATEDATALAPDIALOG_H
#define VELMORA_GUI_CREATEDATALAPDIALOG_H

// Creates a linear assignment instance: cell (r, c) of the n x n grid is the
// cost of assigning object c + 1 to row r + 1.

#include "CreateDataLAPDialogBase.h"
#include "CreationDialog.h"

class CreateDataLAPDialog : public CreationDialog<CreateDataLAPDialogBase> {
public:
    explicit CreateDataLAPDialog(wxWindow* parent);

protected:
    void OnNumberChanged(wxCommandEvent& event) override;
    void OnGridCellChanged(wxGridEvent& event) override;
    void OnGenerate(wxCommandEvent& event) override;
    void OnUpdateGenerate(wxUpdateUIEvent& event) override;
    void OnCreate(wxCommandEvent& event) override;
    void OnUpdateCreate(wxUpdateUIEvent& event) override;
};

#endif
