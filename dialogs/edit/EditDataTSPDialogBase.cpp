/*
 * Builds the travelling salesman editing dialog's controls through DataDialogLayout and wires its
 * buttons to the virtual handlers that derived dialogs override.
 */
#include "EditDataTSPDialogBase.h"

#include <wx/intl.h>

#include "DataDialogLayout.h"
#include "EventWiring.h"

EditDataTSPDialogBase::EditDataTSPDialogBase(wxWindow* parent, wxWindowID id,
                                             const wxString& title, const wxPoint& pos,
                                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    DataDialogLayout layout(this);
    // Read-only: the number of cities cannot change here.
    layout.AddTopRow(_("Number of cities:"), 120, numberOfCitiesLabel, numberOfCitiesText,
                     wxTE_READONLY);
    topLine = layout.AddTopLine();
    // Two labelled columns, x then y, which FillPoints fills and ReadPoints reads.
    layout.AddGrid(_("Cities:"), citiesLabel, citiesGrid, 2,
                   {_("x-coordinate"), _("y-coordinate")});
    bottomLine = layout.AddBottomLine();
    layout.AddButtons(_("Done"), doneButton, backButton);

    ConnectEvents(true);
}

EditDataTSPDialogBase::~EditDataTSPDialogBase()
{
    // Undoes the wiring done by the constructor.
    ConnectEvents(false);
}

void EditDataTSPDialogBase::ConnectEvents(bool connect)
{
    using Self = EditDataTSPDialogBase;
    // Done's update-UI event is where the derived dialog enables or disables the button.
    Wire(connect, doneButton, wxEVT_BUTTON, &Self::OnDone, this);
    Wire(connect, doneButton, wxEVT_UPDATE_UI, &Self::OnUpdateDone, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
