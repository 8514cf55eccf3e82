/*
 * Declares the controls of the travelling salesman editing dialog, which its constructor sets, and
 * the three virtual button handlers that a derived dialog overrides.
 */
#ifndef VELMORA_GUI_EDITDATATSPDIALOGBASE_H
#define VELMORA_GUI_EDITDATATSPDIALOGBASE_H

// Layout of the travelling salesman editing dialog: the number of cities
// (read-only) and the cities' coordinates.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class EditDataTSPDialogBase : public wxDialog {
public:
    EditDataTSPDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                          const wxPoint& pos, const wxSize& size, long style);
    ~EditDataTSPDialogBase() override;

protected:
    wxStaticText* numberOfCitiesLabel;
    // Read-only; it gives the number of rows read back on Done.
    wxTextCtrl* numberOfCitiesText;
    wxStaticLine* topLine;
    wxStaticText* citiesLabel;
    // A row per city, appended by the derived dialog.
    wxGrid* citiesGrid;
    wxStaticLine* bottomLine;
    wxButton* doneButton;
    wxButton* backButton;

    // Each default skips the event; the derived dialogs override all three.
    virtual void OnDone(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateDone(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnBack(wxCommandEvent& event) { event.Skip(); }

private:
    void ConnectEvents(bool connect);
};

#endif
