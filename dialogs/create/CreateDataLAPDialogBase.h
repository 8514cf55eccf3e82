/*
 * Declares the linear assignment creation dialog's widgets as protected pointers, so a derived
 * dialog can read and fill them directly, and one virtual handler per user action. Each default
 * handler only skips its event, so the event keeps propagating until a derived class overrides the
 * handler. The private ConnectEvents takes a flag: in the quadratic assignment and travelling
 * salesman bases, true wires the handlers and false unwires them.
 */
#ifndef VELMORA_GUI_CREATEDATALAPDIALOGBASE_H
#define VELMORA_GUI_CREATEDATALAPDIALOGBASE_H

// Layout of the linear assignment creation dialog: the number of objects on
// top, the square grid of costs, the generator's bounds for a cost.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class CreateDataLAPDialogBase : public wxDialog {
public:
    CreateDataLAPDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos, const wxSize& size, long style);
    ~CreateDataLAPDialogBase() override;

protected:
    wxStaticText* numberOfObjectsLabel;
    wxTextCtrl* numberOfObjectsText;
    wxStaticLine* topLine;
    wxStaticText* costsLabel;
    // The square cost grid; Create reads it back as an n by n matrix for the number of objects.
    wxGrid* costsGrid;
    wxStaticLine* verticalLine;
    wxRadioBox* generatorRadioBox;
    wxStaticText* minCostLabel;
    wxTextCtrl* minCostText;
    wxStaticText* maxCostLabel;
    wxTextCtrl* maxCostText;
    wxButton* generateButton;
    // The line above the buttons; the quadratic assignment layout has none.
    wxStaticLine* bottomLine;
    wxButton* createButton;
    wxButton* backButton;

    // CreationDialog overrides OnGeneratorTypeChanged and OnBack for every creation dialog, so
    // only the remaining handlers are left to the concrete dialog.
    virtual void OnNumberChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnGridCellChanged(wxGridEvent& event) { event.Skip(); }
    virtual void OnGeneratorTypeChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnGenerate(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateGenerate(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnCreate(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateCreate(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnBack(wxCommandEvent& event) { event.Skip(); }

private:
    void ConnectEvents(bool connect);
};

#endif
