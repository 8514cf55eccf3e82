/*
 * Builds the linear assignment window from top to bottom through DataDialogLayout, then binds its
 * controls to the virtual handlers. It has a single count row, and layout calls either return a
 * control kept in a member or receive the member pointers they set, so ConnectEvents comes last.
 */
#include "CreateDataLAPDialogBase.h"

#include <wx/intl.h>

#include "DataDialogLayout.h"
#include "EventWiring.h"

CreateDataLAPDialogBase::CreateDataLAPDialogBase(wxWindow* parent, wxWindowID id,
                                                 const wxString& title, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    DataDialogLayout layout(this);
    layout.AddTopRow(_("Number of objects:"), 110, numberOfObjectsLabel, numberOfObjectsText);
    topLine = layout.AddTopLine();
    // The one creation grid whose cells are aligned to the left.
    layout.AddGrid(_("Costs of assignment:"), costsLabel, costsGrid, 0, {}, wxALL | wxEXPAND,
                   wxALIGN_LEFT);
    verticalLine = layout.AddVerticalLine();
    generatorRadioBox = layout.AddGeneratorRadioBox();
    layout.AddBound(_("Min cost:"), minCostLabel, minCostText);
    layout.AddBound(_("Max cost:"), maxCostLabel, maxCostText);
    generateButton = layout.AddGenerateButton();
    bottomLine = layout.AddBottomLine();
    layout.AddButtons(_("Create"), createButton, backButton);

    // Must follow the layout, since Wire uses the pointers it set.
    ConnectEvents(true);
}

CreateDataLAPDialogBase::~CreateDataLAPDialogBase()
{
    ConnectEvents(false);
}

void CreateDataLAPDialogBase::ConnectEvents(bool connect)
{
    using Self = CreateDataLAPDialogBase;
    // wxEVT_TEXT fires on each edit of the count, so the grid is reshaped as the number is typed.
    Wire(connect, numberOfObjectsText, wxEVT_TEXT, &Self::OnNumberChanged, this);
    Wire(connect, costsGrid, wxEVT_GRID_CELL_CHANGED, &Self::OnGridCellChanged, this);
    Wire(connect, generatorRadioBox, wxEVT_RADIOBOX, &Self::OnGeneratorTypeChanged, this);
    Wire(connect, generateButton, wxEVT_BUTTON, &Self::OnGenerate, this);
    Wire(connect, generateButton, wxEVT_UPDATE_UI, &Self::OnUpdateGenerate, this);
    Wire(connect, createButton, wxEVT_BUTTON, &Self::OnCreate, this);
    Wire(connect, createButton, wxEVT_UPDATE_UI, &Self::OnUpdateCreate, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
