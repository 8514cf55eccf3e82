/*
 * Declares the controls of the knapsack editing dialog, which its constructor sets, and the three
 * virtual button handlers that a derived dialog overrides.
 */
#ifndef VELMORA_GUI_EDITDATAKPDIALOGBASE_H
#define VELMORA_GUI_EDITDATAKPDIALOGBASE_H

// Layout of the knapsack editing dialog: the number of objects (read-only),
// the capacity, and the objects' weights and profits.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class EditDataKPDialogBase : public wxDialog {
public:
    EditDataKPDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos, const wxSize& size, long style);
    ~EditDataKPDialogBase() override;

protected:
    wxStaticText* numberOfObjectsLabel;
    // Read-only; the derived dialog writes the count here and reads it back on Done.
    wxTextCtrl* numberOfObjectsText;
    wxStaticText* knapsackCapacityLabel;
    wxTextCtrl* knapsackCapacityText;
    wxStaticLine* topLine;
    wxStaticText* objectsLabel;
    wxGrid* objectsGrid;
    wxStaticLine* bottomLine;
    wxButton* doneButton;
    wxButton* backButton;

    // Each default skips the event, letting it go on to other handlers; the derived dialogs
    // override all three.
    virtual void OnDone(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateDone(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnBack(wxCommandEvent& event) { event.Skip(); }

private:
    void ConnectEvents(bool connect);
};

#endif
