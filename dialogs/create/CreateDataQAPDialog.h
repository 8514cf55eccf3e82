#ifndef VELMORA_GUI_CREATEDATAQAPDIALOG_H
#define VELMORA_GUI_CREATEDATAQAPDIALOG_H

// Creates a quadratic assignment instance: cell (r, c) of the flows,
// distances and costs grids holds entry (r, c) of the matrix of that name.
// One count shapes all three grids.

#include "CreateDataQAPDialogBase.h"
#include "CreationDialog.h"

class CreateDataQAPDialog : public CreationDialog<CreateDataQAPDialogBase> {
public:
    explicit CreateDataQAPDialog(wxWindow* parent);

protected:
    void OnNumberChanged(wxCommandEvent& event) override;
    void OnFlowsCellChanged(wxGridEvent& event) override;
    void OnDistancesEditorHidden(wxGridEvent& event) override;
    void OnCostsEditorHidden(wxGridEvent& event) override;
    void OnGenerate(wxCommandEvent& event) override;
    void OnUpdateGenerate(wxUpdateUIEvent& event) override;
    void OnCreate(wxCommandEvent& event) override;
    void OnUpdateCreate(wxUpdateUIEvent& event) override;
};

#endif
