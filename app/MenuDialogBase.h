/*
 * Declares the menu's layout class: six protected button pointers and one virtual handler per
 * event. Each handler only skips by default, so an event without an override keeps propagating.
 */
#ifndef VELMORA_GUI_MENUDIALOGBASE_H
#define VELMORA_GUI_MENUDIALOGBASE_H

// Layout of a problem's menu: six buttons sharing the height equally. The
// handlers only skip their events; MenuDialog gives them their behaviour.

#include <wx/button.h>
#include <wx/dialog.h>

class MenuDialogBase : public wxDialog {
public:
    MenuDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE);
    ~MenuDialogBase() override;

protected:
    wxButton* createDataButton;
    wxButton* editDataButton;
    wxButton* loadDataButton;
    wxButton* saveDataButton;
    wxButton* evaluateButton;
    wxButton* backButton;

    virtual void OnCreateData(wxCommandEvent& event) { event.Skip(); }
    virtual void OnEditData(wxCommandEvent& event) { event.Skip(); }
    // Bound to the UI-update event of three buttons; Enable on the event sets the state of
    // whichever button sent it.
    virtual void OnUpdateDataButtons(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnLoadData(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSaveData(wxCommandEvent& event) { event.Skip(); }
    virtual void OnEvaluateData(wxCommandEvent& event) { event.Skip(); }
    virtual void OnBack(wxCommandEvent& event) { event.Skip(); }

private:
    // Called with true from the constructor and with false from the destructor.
    void ConnectEvents(bool connect);
};

#endif
