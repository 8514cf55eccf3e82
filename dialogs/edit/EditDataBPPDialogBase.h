/*
 * Declares the bin packing editing dialog's widgets as protected pointers for EditDataBPPDialog to
 * fill and read, and three virtual handlers for Done, its enabling and Back. Each default handler
 * only skips its event. The private ConnectEvents wires the handlers on true and unwires them on
 * false.
 */
#ifndef VELMORA_GUI_EDITDATABPPDIALOGBASE_H
#define VELMORA_GUI_EDITDATABPPDIALOGBASE_H

// Layout of the bin packing editing dialog: the number of objects
// (read-only), the bin capacity, and the objects' weights.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class EditDataBPPDialogBase : public wxDialog {
public:
    EditDataBPPDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                          const wxPoint& pos, const wxSize& size, long style);
    ~EditDataBPPDialogBase() override;

protected:
    wxStaticText* numberOfObjectsLabel;
    wxTextCtrl* numberOfObjectsText;
    wxStaticText* binCapacityLabel;
    wxTextCtrl* binCapacityText;
    wxStaticLine* topLine;
    wxStaticText* objectsLabel;
    // One weight column, with one row per object.
    wxGrid* objectsGrid;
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
