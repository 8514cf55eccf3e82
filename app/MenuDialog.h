#ifndef VELMORA_GUI_MENUDIALOG_H
#define VELMORA_GUI_MENUDIALOG_H

// The menu of the current problem kind (MainFrame::problemKind). It opens the
// kind's creation, editing and evaluation dialogs, loads and saves the kind's
// instance, and deletes every instance when it is destroyed.

#include "MenuDialogBase.h"

class MenuDialog : public MenuDialogBase {
public:
    explicit MenuDialog(wxWindow* parent);
    ~MenuDialog() override;

protected:
    void OnCreateData(wxCommandEvent& event) override;
    void OnEditData(wxCommandEvent& event) override;
    void OnUpdateDataButtons(wxUpdateUIEvent& event) override;
    void OnLoadData(wxCommandEvent& event) override;
    void OnSaveData(wxCommandEvent& event) override;
    void OnEvaluateData(wxCommandEvent& event) override;
    void OnBack(wxCommandEvent& event) override;
};

#endif
