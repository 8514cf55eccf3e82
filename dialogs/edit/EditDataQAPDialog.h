#ifndef VELMORA_GUI_EDITDATAQAPDIALOG_H
#define VELMORA_GUI_EDITDATAQAPDIALOG_H

// Edits the current quadratic assignment instance in place: cell (i, j) of
// the flows, distances and costs grids holds entry (i, j) of the matrix of
// that name. Each grid has a cell handler of its own.

#include "EditDataQAPDialogBase.h"
#include "EditingDialog.h"

class EditDataQAPDialog : public EditingDialog<EditDataQAPDialogBase> {
public:
    explicit EditDataQAPDialog(wxWindow* parent);
    ~EditDataQAPDialog() override;

protected:
    void OnDone(wxCommandEvent& event) override;
    void OnUpdateDone(wxUpdateUIEvent& event) override;

    void OnFlowsCellChanged(wxGridEvent& event);
    void OnDistancesCellChanged(wxGridEvent& event);
    void OnCostsCellChanged(wxGridEvent& event);

private:
    void ConnectCellHandlers(bool connect);
};

#endif
