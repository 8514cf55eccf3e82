/*
 * Declares the controls of the linear assignment editing dialog, which its constructor sets, and
 * the three virtual button handlers that a derived dialog overrides.
 */
#ifndef VELMORA_GUI_EDITDATALAPDIALOGBASE_H
#define VELMORA_GUI_EDITDATALAPDIALOGBASE_H

// Layout of the linear assignment editing dialog: the number of objects
// (read-only) and the square grid of costs.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class EditDataLAPDialogBase : public wxDialog {
public:
    EditDataLAPDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                          const wxPoint& pos, const wxSize& size, long style);
    ~EditDataLAPDialogBase() override;

protected:
    wxStaticText* numberOfObjectsLabel;
    // Read-only; it gives the size n of the n x n cost grid read on Done.
    wxTextCtrl* numberOfObjectsText;
    wxStaticLine* topLine;
    wxStaticText* costsLabel;
    wxGrid* costsGrid;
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
