#ifndef VELMORA_GUI_EVALUATIONDIALOGLAYOUT_H
#define VELMORA_GUI_EVALUATIONDIALOGLAYOUT_H

// The layout that the seven evaluation dialogs share control for control:
// the one-row schedule grid with its two buttons, the "Evaluate as:" choice,
// the two evaluate buttons, the cost function value and "Back". Each
// problem's layout class (EvaluateKPDialogBase and its siblings) derives from
// it and adds nothing.

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class EvaluationDialogLayout : public wxDialog {
public:
    EvaluationDialogLayout(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style);
    ~EvaluationDialogLayout() override;

protected:
    wxStaticText* scheduleLabel;
    wxGrid* scheduleGrid;
    wxButton* generateScheduleButton;
    wxButton* loadScheduleButton;
    wxStaticLine* scheduleLine;
    wxStaticText* evaluateAsLabel;
    wxChoice* evaluateAsChoice;
    wxButton* evaluateButton;
    wxButton* evaluateToFileButton;
    wxStaticLine* evaluateLine;
    wxStaticText* costFunctionValueLabel;
    wxTextCtrl* costFunctionValueText;
    wxStaticLine* resultLine;
    wxButton* backButton;

    virtual void OnGenerateSchedule(wxCommandEvent& event) { event.Skip(); }
    virtual void OnLoadSchedule(wxCommandEvent& event) { event.Skip(); }
    virtual void OnEvaluateAsChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnEvaluate(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateEvaluate(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnEvaluateToFile(wxCommandEvent& event) { event.Skip(); }
    virtual void OnBack(wxCommandEvent& event) { event.Skip(); }

private:
    void ConnectEvents(bool connect);
};

#endif
