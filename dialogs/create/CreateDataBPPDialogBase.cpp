/*
 * Builds the bin packing window from top to bottom through DataDialogLayout, then binds its
 * controls to the virtual handlers. Each layout call either returns a control that is kept in a
 * member or receives the member pointers it sets, so every control pointer is set before
 * ConnectEvents runs.
 */
#include "CreateDataBPPDialogBase.h"

#include <wx/intl.h>

#include "DataDialogLayout.h"
#include "EventWiring.h"

CreateDataBPPDialogBase::CreateDataBPPDialogBase(wxWindow* parent, wxWindowID id,
                                                 const wxString& title, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    DataDialogLayout layout(this);
    // The only creation window whose top fields also stretch in height.
    layout.AddTopRow(_("Number of objects:"), 110, numberOfObjectsLabel, numberOfObjectsText, 0,
                     wxALL | wxEXPAND);
    layout.AddTopRow(_("Bin capacity:"), 110, binCapacityLabel, binCapacityText, 0,
                     wxALL | wxEXPAND);
    topLine = layout.AddTopLine();
    // The grid starts with a single Weight column; column 0 is what OnGenerate fills and OnCreate
    // reads.
    layout.AddGrid(_("Objects:"), objectsLabel, objectsGrid, 1, {_("Weight")});
    verticalLine = layout.AddVerticalLine();
    generatorRadioBox = layout.AddGeneratorRadioBox();
    layout.AddBound(_("Min weight:"), minWeightLabel, minWeightText);
    layout.AddBound(_("Max weight:"), maxWeightLabel, maxWeightText);
    generateButton = layout.AddGenerateButton();
    bottomLine = layout.AddBottomLine();
    layout.AddButtons(_("Create"), createButton, backButton);

    // Must follow the layout, since Wire uses the control pointers the layout set.
    ConnectEvents(true);
}

CreateDataBPPDialogBase::~CreateDataBPPDialogBase()
{
    // One function binds and unbinds, so a binding added to ConnectEvents is undone here without a
    // second list.
    ConnectEvents(false);
}

void CreateDataBPPDialogBase::ConnectEvents(bool connect)
{
    using Self = CreateDataBPPDialogBase;
    // wxEVT_TEXT fires on each change of the count field, so the rows are rebuilt as the number is
    // typed.
    Wire(connect, numberOfObjectsText, wxEVT_TEXT, &Self::OnNumberChanged, this);
    Wire(connect, objectsGrid, wxEVT_GRID_CELL_CHANGED, &Self::OnGridCellChanged, this);
    Wire(connect, generatorRadioBox, wxEVT_RADIOBOX, &Self::OnGeneratorTypeChanged, this);
    Wire(connect, generateButton, wxEVT_BUTTON, &Self::OnGenerate, this);
    Wire(connect, generateButton, wxEVT_UPDATE_UI, &Self::OnUpdateGenerate, this);
    Wire(connect, createButton, wxEVT_BUTTON, &Self::OnCreate, this);
    Wire(connect, createButton, wxEVT_UPDATE_UI, &Self::OnUpdateCreate, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
