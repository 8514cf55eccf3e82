/*
 * Builds the vehicle routing editing dialog with the dataColumnInRow variant of DataDialogLayout.
 * In order it adds two top rows, a line, the depot label over its two coordinate rows, the
 * three-column customers grid, a line and the buttons. The constructor connects Done, its enabling
 * and Back once every widget exists, and the destructor disconnects them.
 */
#include "EditDataCVRPDialogBase.h"

#include <wx/intl.h>

#include "DataDialogLayout.h"
#include "EventWiring.h"

EditDataCVRPDialogBase::EditDataCVRPDialogBase(wxWindow* parent, wxWindowID id,
                                               const wxString& title, const wxPoint& pos,
                                               const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    DataDialogLayout layout(this, DataDialogLayout::dataColumnInRow);
    // Read-only, so the count always matches the rows loaded from the instance.
    layout.AddTopRow(_("Number of customers:"), 120, numberOfCustomersLabel,
                     numberOfCustomersText, wxTE_READONLY);
    layout.AddTopRow(_("Vehicle capacity:"), 120, vehicleCapacityLabel, vehicleCapacityText);
    topLine = layout.AddTopLine();
    // The depot gets its own fields because its position, coordinate 0, lies outside the customers
    // grid.
    depotLabel = layout.AddDataLabel(_("Depot:"));
    layout.AddDataRow(_("x-coordinate:"), -1, depotXLabel, depotXText);
    layout.AddDataRow(_("y-coordinate:"), -1, depotYLabel, depotYText);
    // Columns 0 and 1 hold a customer's position and column 2 its demand.
    layout.AddGrid(_("Customers:"), customersLabel, customersGrid, 3,
                   {_("x-coordinate"), _("y-coordinate"), _("Demand")});
    bottomLine = layout.AddBottomLine();
    layout.AddButtons(_("Done"), doneButton, backButton);

    ConnectEvents(true);
}

EditDataCVRPDialogBase::~EditDataCVRPDialogBase()
{
    ConnectEvents(false);
}

void EditDataCVRPDialogBase::ConnectEvents(bool connect)
{
    using Self = EditDataCVRPDialogBase;
    Wire(connect, doneButton, wxEVT_BUTTON, &Self::OnDone, this);
    Wire(connect, doneButton, wxEVT_UPDATE_UI, &Self::OnUpdateDone, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
