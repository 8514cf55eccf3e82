/*
 * Declares the travelling salesman creation dialog's widgets as protected pointers, set by the
 * constructor and used by CreateDataTSPDialog, plus one virtual handler per action. Each default
 * handler only skips its event, so the event propagates until the handler is overridden;
 * CreationDialog supplies the generator-type and Back handlers. The private ConnectEvents wires
 * the handlers on true and unwires them on false.
 */
#ifndef VELMORA_GUI_CREATEDATATSPDIALOGBASE_H
#define VELMORA_GUI_CREATEDATATSPDIALOGBASE_H

// Layout of the travelling salesman creation dialog: the number of cities on
// top, the cities' coordinates, the generator's bounds for every coordinate.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class CreateDataTSPDialogBase : public wxDialog {
public:
    CreateDataTSPDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos, const wxSize& size, long style);
    ~CreateDataTSPDialogBase() override;

protected:
    wxStaticText* numberOfCitiesLabel;
    wxTextCtrl* numberOfCitiesText;
    wxStaticLine* topLine;
    wxStaticText* citiesLabel;
    // Two columns, x and y, with one row per city.
    wxGrid* citiesGrid;
    wxStaticLine* verticalLine;
    wxRadioBox* generatorRadioBox;
    wxStaticText* minCoordinateLabel;
    wxTextCtrl* minCoordinateText;
    wxStaticText* maxCoordinateLabel;
    wxTextCtrl* maxCoordinateText;
    wxButton* generateButton;
    wxStaticLine* bottomLine;
    wxButton* createButton;
    wxButton* backButton;

    virtual void OnNumberChanged(wxCommandEvent& event) { event.Skip(); }
    // Receives the cities grid's cell-changed events.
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
