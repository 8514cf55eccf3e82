/*
 * Builds the knapsack window from top to bottom through DataDialogLayout, then binds its controls
 * to the virtual handlers. Layout calls either return a control kept in a member or receive the
 * member pointers they set, so ConnectEvents comes last.
 */
#include "CreateDataKPDialogBase.h"

#include <wx/intl.h>

#include "DataDialogLayout.h"
#include "EventWiring.h"

CreateDataKPDialogBase::CreateDataKPDialogBase(wxWindow* parent, wxWindowID id,
                                               const wxString& title, const wxPoint& pos,
                                               const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    DataDialogLayout layout(this);
    layout.AddTopRow(_("Number of objects:"), 110, numberOfObjectsLabel, numberOfObjectsText);
    layout.AddTopRow(_("Knapsack capacity:"), 110, knapsackCapacityLabel, knapsackCapacityText);
    topLine = layout.AddTopLine();
    // Two columns, one per header; OnGenerate and OnCreate use 0 for weights and 1 for profits.
    layout.AddGrid(_("Objects:"), objectsLabel, objectsGrid, 2, {_("Weight"), _("Profit")});
    verticalLine = layout.AddVerticalLine();
    generatorRadioBox = layout.AddGeneratorRadioBox();
    // Four bounds, the weight pair and then the profit pair, all of which OnUpdateGenerate
    // requires before Generate is enabled.
    layout.AddBound(_("Min weight:"), minWeightLabel, minWeightText);
    layout.AddBound(_("Max weight:"), maxWeightLabel, maxWeightText);
    layout.AddBound(_("Min profit:"), minProfitLabel, minProfitText);
    layout.AddBound(_("Max profit:"), maxProfitLabel, maxProfitText);
    generateButton = layout.AddGenerateButton();
    bottomLine = layout.AddBottomLine();
    layout.AddButtons(_("Create"), createButton, backButton);

    // Must follow the layout, since Wire uses the pointers it set.
    ConnectEvents(true);
}

CreateDataKPDialogBase::~CreateDataKPDialogBase()
{
    // One function binds and unbinds, so the destructor undoes exactly what the constructor bound.
    ConnectEvents(false);
}

void CreateDataKPDialogBase::ConnectEvents(bool connect)
{
    using Self = CreateDataKPDialogBase;
    Wire(connect, numberOfObjectsText, wxEVT_TEXT, &Self::OnNumberChanged, this);
    Wire(connect, objectsGrid, wxEVT_GRID_CELL_CHANGED, &Self::OnGridCellChanged, this);
    Wire(connect, generatorRadioBox, wxEVT_RADIOBOX, &Self::OnGeneratorTypeChanged, this);
    Wire(connect, generateButton, wxEVT_BUTTON, &Self::OnGenerate, this);
    Wire(connect, generateButton, wxEVT_UPDATE_UI, &Self::OnUpdateGenerate, this);
    Wire(connect, createButton, wxEVT_BUTTON, &Self::OnCreate, this);
    Wire(connect, createButton, wxEVT_UPDATE_UI, &Self::OnUpdateCreate, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
