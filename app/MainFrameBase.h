/*
 * Declares the main window's layout class. It keeps protected control pointers for the subclass
 * and one virtual handler per event, each of which only skips by default. The base binds these
 * member pointers, so the overrides in MainFrame are what run. Which handlers belong to which
 * button is kept privately in ButtonEvents.
 */
#ifndef VELMORA_GUI_MAINFRAMEBASE_H
#define VELMORA_GUI_MAINFRAMEBASE_H

// Layout of the main window: the problem buttons, the description box, About,
// Exit and the status bar. The handlers only skip their events; MainFrame
// gives them their behaviour.

#include <vector>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

class MainFrameBase : public wxFrame {
public:
    MainFrameBase(wxWindow* parent, wxWindowID id, const wxString& title,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL);
    ~MainFrameBase() override;

protected:
    // Child windows owned through their parents; the frame only keeps pointers, assigned in the
    // constructor.
    wxStaticText* problemsLabel;
    wxScrolledWindow* problemsWindow;
    wxButton* kpButton;
    wxButton* bppButton;
    wxButton* lapButton;
    wxButton* qapButton;
    wxButton* fsspButton;
    wxButton* tspButton;
    wxButton* cvrpButton;
    wxStaticText* descriptionLabel;
    wxTextCtrl* descriptionText;
    wxButton* aboutButton;
    wxButton* exitButton;
    wxStatusBar* statusBar;

    // The default only skips; MainFrame overrides it to destroy the frame.
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }
    virtual void OnKPButtonClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnKPButtonEnter(wxMouseEvent& event) { event.Skip(); }
    // One handler serves the leave event of every button.
    virtual void OnButtonLeave(wxMouseEvent& event) { event.Skip(); }
    virtual void OnBPPButtonClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnBPPButtonEnter(wxMouseEvent& event) { event.Skip(); }
    virtual void OnLAPButtonClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnLAPButtonEnter(wxMouseEvent& event) { event.Skip(); }
    virtual void OnQAPButtonClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnQAPButtonEnter(wxMouseEvent& event) { event.Skip(); }
    virtual void OnFSSPButtonClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnFSSPButtonEnter(wxMouseEvent& event) { event.Skip(); }
    virtual void OnTSPButtonClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnTSPButtonEnter(wxMouseEvent& event) { event.Skip(); }
    virtual void OnCVRPButtonClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCVRPButtonEnter(wxMouseEvent& event) { event.Skip(); }
    virtual void OnAboutClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnAboutEnter(wxMouseEvent& event) { event.Skip(); }
    virtual void OnExitClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnExitEnter(wxMouseEvent& event) { event.Skip(); }

private:
    // Every button of the window has a click, an enter and a leave handler;
    // connecting and disconnecting walk the same list so that they match.
    struct ButtonEvents {
        // Must already point to a created button when ButtonEventList is called.
        wxButton* button;
        void (MainFrameBase::*click)(wxCommandEvent&);
        void (MainFrameBase::*enter)(wxMouseEvent&);
    };
    // Builds a fresh list from the current pointers on each call, so connecting and disconnecting
    // see the same buttons.
    std::vector<ButtonEvents> ButtonEventList();
    void ConnectEvents(bool connect);
};

#endif
