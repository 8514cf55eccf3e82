/*
 * Builds the vehicle routing window from top to bottom through DataDialogLayout, then binds its
 * controls to the virtual handlers. Layout calls either return a control kept in a member or
 * receive the member pointers they set, so ConnectEvents, which uses them, comes last.
 */
#include "CreateDataCVRPDialogBase.h"

#include <wx/intl.h>

#include "DataDialogLayout.h"
#include "EventWiring.h"

CreateDataCVRPDialogBase::CreateDataCVRPDialogBase(wxWindow* parent, wxWindowID id,
                                                   const wxString& title, const wxPoint& pos,
                                                   const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    DataDialogLayout layout(this);
    layout.AddTopRow(_("Number of customers:"), 120, numberOfCustomersLabel,
                     numberOfCustomersText);
    layout.AddTopRow(_("Vehicle capacity:"), 120, vehicleCapacityLabel, vehicleCapacityText);
    topLine = layout.AddTopLine();
    // The depot sits in its own labelled pair of fields above the grid, not in a grid row, so grid
    // row i stays customer i + 1.
    depotLabel = layout.AddDataLabel(_("Depot:"));
    layout.AddDataRow(_("x-coordinate:"), -1, depotXLabel, depotXText);
    layout.AddDataRow(_("y-coordinate:"), -1, depotYLabel, depotYText);
    // Three columns, one per header; OnGenerate and OnCreate address them as 0, 1 and 2.
    layout.AddGrid(_("Customers:"), customersLabel, customersGrid, 3,
                   {_("x-coordinate"), _("y-coordinate"), _("Demand")});
    verticalLine = layout.AddVerticalLine();
    generatorRadioBox = layout.AddGeneratorRadioBox();
    layout.AddBound(_("Min coordinate:"), minCoordinateLabel, minCoordinateText, 0);
    layout.AddBound(_("Max coordinate:"), maxCoordinateLabel, maxCoordinateText, 0);
    layout.AddBound(_("Min demand:"), minDemandLabel, minDemandText, 0);
    layout.AddBound(_("Max demand:"), maxDemandLabel, maxDemandText, 0);
    generateButton = layout.AddGenerateButton();
    bottomLine = layout.AddBottomLine();
    layout.AddButtons(_("Create"), createButton, backButton);

    // Must follow the layout, since Wire reads the control pointers the layout set.
    ConnectEvents(true);
}

CreateDataCVRPDialogBase::~CreateDataCVRPDialogBase()
{
    // One function binds and unbinds, so the destructor undoes exactly the bindings the
    // constructor made.
    ConnectEvents(false);
}

void CreateDataCVRPDialogBase::ConnectEvents(bool connect)
{
    using Self = CreateDataCVRPDialogBase;
    Wire(connect, numberOfCustomersText, wxEVT_TEXT, &Self::OnNumberChanged, this);
    Wire(connect, customersGrid, wxEVT_GRID_CELL_CHANGED, &Self::OnGridCellChanged, this);
    Wire(connect, generatorRadioBox, wxEVT_RADIOBOX, &Self::OnGeneratorTypeChanged, this);
    Wire(connect, generateButton, wxEVT_BUTTON, &Self::OnGenerate, this);
    Wire(connect, generateButton, wxEVT_UPDATE_UI, &Self::OnUpdateGenerate, this);
    Wire(connect, createButton, wxEVT_BUTTON, &Self::OnCreate, this);
    Wire(connect, createButton, wxEVT_UPDATE_UI, &Self::OnUpdateCreate, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
