#ifndef VELMORA_GUI_CREATEDATAFSSPDIALOG_H
#define VELMORA_GUI_CREATEDATAFSSPDIALOG_H

// Creates a flow shop instance: the grid is the [machines x jobs] matrix of
// the library, cell (k, j) the processing time of job j + 1 on machine k + 1.
// Each count shapes its own dimension: the jobs the columns, the machines the
// rows.

#include "CreateDataFSSPDialogBase.h"
#include "CreationDialog.h"

class CreateDataFSSPDialog : public CreationDialog<CreateDataFSSPDialogBase> {
public:
    explicit CreateDataFSSPDialog(wxWindow* parent);

protected:
    void OnNumberOfJobsChanged(wxCommandEvent& event) override;
    void OnNumberOfMachinesChanged(wxCommandEvent& event) override;
    void OnGridCellChanged(wxGridEvent& event) override;
    void OnGenerate(wxCommandEvent& event) override;
    void OnUpdateGenerate(wxUpdateUIEvent& event) override;
    void OnCreate(wxCommandEvent& event) override;
    void OnUpdateCreate(wxUpdateUIEvent& event) override;
};

#endif
