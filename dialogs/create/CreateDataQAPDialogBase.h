/*
 * Declares the quadratic assignment creation dialog's widgets as protected pointers, which the
 * constructor sets and CreateDataQAPDialog reads and fills, and one virtual handler per action.
 * Each default handler only skips its event, so the event travels on until CreateDataQAPDialog or
 * CreationDialog overrides the handler. The private ConnectEvents wires the handlers when its flag
 * is true and unwires them when it is false.
 */
#ifndef VELMORA_GUI_CREATEDATAQAPDIALOGBASE_H
#define VELMORA_GUI_CREATEDATAQAPDIALOGBASE_H

// Layout of the quadratic assignment creation dialog: the number of objects on
// top, the flows, distances and costs of assignment in three stacked square
// grids, the generator's bounds for each; no line above the buttons.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class CreateDataQAPDialogBase : public wxDialog {
public:
    CreateDataQAPDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos, const wxSize& size, long style);
    ~CreateDataQAPDialogBase() override;

protected:
    wxStaticText* numberOfObjectsLabel;
    wxTextCtrl* numberOfObjectsText;
    wxStaticLine* topLine;
    wxStaticText* flowsLabel;
    // The flows, distances and costs grids always share one shape, n by n for the number of
    // objects.
    wxGrid* flowsGrid;
    wxStaticText* distancesLabel;
    wxGrid* distancesGrid;
    wxStaticText* costsLabel;
    wxGrid* costsGrid;
    wxStaticLine* verticalLine;
    wxRadioBox* generatorRadioBox;
    wxStaticText* minFlowLabel;
    wxTextCtrl* minFlowText;
    wxStaticText* maxFlowLabel;
    wxTextCtrl* maxFlowText;
    wxStaticText* minDistanceLabel;
    wxTextCtrl* minDistanceText;
    wxStaticText* maxDistanceLabel;
    wxTextCtrl* maxDistanceText;
    wxStaticText* minCostLabel;
    wxTextCtrl* minCostText;
    wxStaticText* maxCostLabel;
    wxTextCtrl* maxCostText;
    wxButton* generateButton;
    wxButton* createButton;
    wxButton* backButton;

    virtual void OnNumberChanged(wxCommandEvent& event) { event.Skip(); }
    // The flows grid reports changed cells, while the distances and costs grids report a closed
    // editor.
    virtual void OnFlowsCellChanged(wxGridEvent& event) { event.Skip(); }
    virtual void OnDistancesEditorHidden(wxGridEvent& event) { event.Skip(); }
    virtual void OnCostsEditorHidden(wxGridEvent& event) { event.Skip(); }
    virtual void OnGeneratorTypeChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnGenerate(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateGenerate(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnCreate(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateCreate(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnBack(wxCommandEvent& event) { event.Skip(); }

private:
    // The constructor calls it with true and the destructor with false.
    void ConnectEvents(bool connect);
};

#endif
