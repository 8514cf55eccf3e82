/*
 * Declares the vehicle routing window's control pointers, set by the layout in the constructor,
 * and the virtual handlers ConnectEvents binds them to. Each handler by default skips the event,
 * so wxWidgets goes on looking for another handler; CreateDataCVRPDialog overrides all but
 * OnGeneratorTypeChanged and OnBack.
 */
#ifndef VELMORA_GUI_CREATEDATACVRPDIALOGBASE_H
#define VELMORA_GUI_CREATEDATACVRPDIALOGBASE_H

// Layout of the vehicle routing creation dialog: number of customers and
// vehicle capacity on top, the depot's position above the customers' grid,
// the generator's bounds for coordinates and demands.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class CreateDataCVRPDialogBase : public wxDialog {
public:
    CreateDataCVRPDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style);
    ~CreateDataCVRPDialogBase() override;

protected:
    wxStaticText* numberOfCustomersLabel;
    wxTextCtrl* numberOfCustomersText;
    wxStaticText* vehicleCapacityLabel;
    wxTextCtrl* vehicleCapacityText;
    wxStaticLine* topLine;
    wxStaticText* depotLabel;
    wxStaticText* depotXLabel;
    // The depot's x and y fields are read together as coordinate 0 by OnCreate and filled by
    // OnGenerate, outside the grid.
    wxTextCtrl* depotXText;
    wxStaticText* depotYLabel;
    wxTextCtrl* depotYText;
    wxStaticText* customersLabel;
    // Customers only: its rows follow the customer count, with position in columns 0 and 1 and
    // demand in column 2.
    wxGrid* customersGrid;
    wxStaticLine* verticalLine;
    wxRadioBox* generatorRadioBox;
    wxStaticText* minCoordinateLabel;
    wxTextCtrl* minCoordinateText;
    wxStaticText* maxCoordinateLabel;
    wxTextCtrl* maxCoordinateText;
    wxStaticText* minDemandLabel;
    wxTextCtrl* minDemandText;
    wxStaticText* maxDemandLabel;
    wxTextCtrl* maxDemandText;
    wxButton* generateButton;
    wxStaticLine* bottomLine;
    wxButton* createButton;
    wxButton* backButton;

    virtual void OnNumberChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnGridCellChanged(wxGridEvent& event) { event.Skip(); }
    virtual void OnGeneratorTypeChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnGenerate(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateGenerate(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnCreate(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateCreate(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnBack(wxCommandEvent& event) { event.Skip(); }

private:
    // Private; the constructor passes true and the destructor false, so both use one list.
    void ConnectEvents(bool connect);
};

#endif
