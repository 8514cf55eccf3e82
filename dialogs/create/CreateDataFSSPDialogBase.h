/*
 * Declares the flow shop window's control pointers, set by the layout in the constructor, and the
 * virtual handlers ConnectEvents binds them to. Each handler skips the event by default, so
 * wxWidgets keeps looking for another handler; CreateDataFSSPDialog overrides all but
 * OnGeneratorTypeChanged and OnBack.
 */
#ifndef VELMORA_GUI_CREATEDATAFSSPDIALOGBASE_H
#define VELMORA_GUI_CREATEDATAFSSPDIALOGBASE_H

// Layout of the flow shop creation dialog: the numbers of jobs and machines on
// top, the processing times with a row per machine and a column per job, the
// generator's bounds for them.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class CreateDataFSSPDialogBase : public wxDialog {
public:
    CreateDataFSSPDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style);
    ~CreateDataFSSPDialogBase() override;

protected:
    wxStaticText* numberOfJobsLabel;
    wxTextCtrl* numberOfJobsText;
    wxStaticText* numberOfMachinesLabel;
    wxTextCtrl* numberOfMachinesText;
    wxStaticLine* topLine;
    wxStaticText* processingTimesLabel;
    // Rows are machines and columns are jobs, each rebuilt by its own count's handler.
    wxGrid* processingTimesGrid;
    wxStaticLine* verticalLine;
    wxRadioBox* generatorRadioBox;
    wxStaticText* minProcessingTimeLabel;
    wxTextCtrl* minProcessingTimeText;
    wxStaticText* maxProcessingTimeLabel;
    wxTextCtrl* maxProcessingTimeText;
    wxButton* generateButton;
    wxStaticLine* bottomLine;
    wxButton* createButton;
    wxButton* backButton;

    // Split into two handlers, unlike the single-count dialogs, because jobs and machines shape
    // different dimensions.
    virtual void OnNumberOfJobsChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnNumberOfMachinesChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnGridCellChanged(wxGridEvent& event) { event.Skip(); }
    virtual void OnGeneratorTypeChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnGenerate(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateGenerate(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnCreate(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateCreate(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnBack(wxCommandEvent& event) { event.Skip(); }

private:
    // Private; the constructor passes true and the destructor false over one list.
    void ConnectEvents(bool connect);
};

#endif
