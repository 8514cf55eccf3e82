/*
 * Declares the vehicle routing editing dialog's widgets as protected pointers for
 * EditDataCVRPDialog to fill and read. It also declares virtual handlers for Done, its enabling
 * and Back, each of which only skips its event by default. The private ConnectEvents wires the
 * handlers on true and unwires them on false.
 */
#ifndef VELMORA_GUI_EDITDATACVRPDIALOGBASE_H
#define VELMORA_GUI_EDITDATACVRPDIALOGBASE_H

// Layout of the vehicle routing editing dialog: the number of customers
// (read-only) and the vehicle capacity, the depot's position above the
// customers' positions and demands.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class EditDataCVRPDialogBase : public wxDialog {
public:
    EditDataCVRPDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style);
    ~EditDataCVRPDialogBase() override;

protected:
    wxStaticText* numberOfCustomersLabel;
    wxTextCtrl* numberOfCustomersText;
    wxStaticText* vehicleCapacityLabel;
    wxTextCtrl* vehicleCapacityText;
    wxStaticLine* topLine;
    wxStaticText* depotLabel;
    wxStaticText* depotXLabel;
    // depotXText and depotYText hold coordinate 0 of the instance.
    wxTextCtrl* depotXText;
    wxStaticText* depotYLabel;
    wxTextCtrl* depotYText;
    wxStaticText* customersLabel;
    // One row per customer: x, y and demand.
    wxGrid* customersGrid;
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
