#ifndef VELMORA_GUI_EDITDATAQAPDIALOGBASE_H
#define VELMORA_GUI_EDITDATAQAPDIALOGBASE_H

// Layout of the quadratic assignment editing dialog: the number of objects
// (read-only), then the flows, distances and costs of assignment in three
// stacked square grids.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class EditDataQAPDialogBase : public wxDialog {
public:
    EditDataQAPDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                          const wxPoint& pos, const wxSize& size, long style);
    ~EditDataQAPDialogBase() override;

protected:
    wxStaticText* numberOfObjectsLabel;
    wxTextCtrl* numberOfObjectsText;
    wxStaticLine* topLine;
    wxStaticText* flowsLabel;
    wxGrid* flowsGrid;
    wxStaticText* distancesLabel;
    wxGrid* distancesGrid;
    wxStaticText* costsLabel;
    wxGrid* costsGrid;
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
