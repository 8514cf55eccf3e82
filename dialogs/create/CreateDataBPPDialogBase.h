/*
 * Declares the bin packing window's control pointers, set by the layout in the constructor, and
 * the handlers ConnectEvents binds them to. Each handler is virtual and by default skips the
 * event, so wxWidgets keeps looking for another handler until a derived dialog overrides it.
 */
#ifndef VELMORA_GUI_CREATEDATABPPDIALOGBASE_H
#define VELMORA_GUI_CREATEDATABPPDIALOGBASE_H

// Layout of the bin packing creation dialog: number of objects and bin
// capacity on top, the objects' weights, the generator's weight bounds.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class CreateDataBPPDialogBase : public wxDialog {
public:
    CreateDataBPPDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos, const wxSize& size, long style);
    ~CreateDataBPPDialogBase() override;

protected:
    wxStaticText* numberOfObjectsLabel;
    wxTextCtrl* numberOfObjectsText;
    wxStaticText* binCapacityLabel;
    wxTextCtrl* binCapacityText;
    wxStaticLine* topLine;
    wxStaticText* objectsLabel;
    wxGrid* objectsGrid;
    wxStaticLine* verticalLine;
    wxRadioBox* generatorRadioBox;
    wxStaticText* minWeightLabel;
    wxTextCtrl* minWeightText;
    wxStaticText* maxWeightLabel;
    wxTextCtrl* maxWeightText;
    wxButton* generateButton;
    wxStaticLine* bottomLine;
    wxButton* createButton;
    wxButton* backButton;

    // CreateDataBPPDialog overrides every handler here but OnGeneratorTypeChanged and OnBack.
    virtual void OnNumberChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnGridCellChanged(wxGridEvent& event) { event.Skip(); }
    virtual void OnGeneratorTypeChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnGenerate(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateGenerate(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnCreate(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateCreate(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnBack(wxCommandEvent& event) { event.Skip(); }

private:
    // Private and called only by the constructor and destructor, with true and false, so both walk
    // one list of bindings.
    void ConnectEvents(bool connect);
};

#endif
