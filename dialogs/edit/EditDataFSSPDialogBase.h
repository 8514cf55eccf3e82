#ifndef VELMORA_GUI_EDITDATAFSSPDIALOGBASE_H
#define VELMORA_GUI_EDITDATAFSSPDIALOGBASE_H

// Layout of the flow shop editing dialog: the numbers of jobs and machines
// (read-only) and the processing times, a row per machine and a column per
// job.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class EditDataFSSPDialogBase : public wxDialog {
public:
    EditDataFSSPDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style);
    ~EditDataFSSPDialogBase() override;

protected:
    wxStaticText* numberOfJobsLabel;
    wxTextCtrl* numberOfJobsText;
    wxStaticText* numberOfMachinesLabel;
    wxTextCtrl* numberOfMachinesText;
    wxStaticLine* topLine;
    wxStaticText* processingTimesLabel;
    wxGrid* processingTimesGrid;
    wxStaticLine* bottomLine;
    wxButton* doneButton;
    wxButton* backButton;

    virtual void OnDone(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateDone(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnBack(wxCommandEvent& event) { event.Skip(); }

private:
    void ConnectEvents(bool connect);
};

#endif
