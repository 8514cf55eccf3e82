/*
 * Builds the flow shop editing dialog's controls top to bottom through DataDialogLayout, then
 * wires its buttons to the virtual handlers that derived dialogs override.
 */
#include "EditDataFSSPDialogBase.h"

#include <wx/intl.h>

#include "DataDialogLayout.h"
#include "EventWiring.h"

EditDataFSSPDialogBase::EditDataFSSPDialogBase(wxWindow* parent, wxWindowID id,
                                               const wxString& title, const wxPoint& pos,
                                               const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    DataDialogLayout layout(this);
    // Both counts are read-only, so the size of the instance cannot change in this dialog.
    layout.AddTopRow(_("Number of jobs:"), 120, numberOfJobsLabel, numberOfJobsText,
                     wxTE_READONLY);
    layout.AddTopRow(_("Number of machines:"), 120, numberOfMachinesLabel, numberOfMachinesText,
                     wxTE_READONLY);
    topLine = layout.AddTopLine();
    // The grid starts with no columns; ShowMatrix appends them from the instance's matrix.
    layout.AddGrid(_("Processing times:"), processingTimesLabel, processingTimesGrid, 0);
    bottomLine = layout.AddBottomLine();
    layout.AddButtons(_("Done"), doneButton, backButton);

    ConnectEvents(true);
}

EditDataFSSPDialogBase::~EditDataFSSPDialogBase()
{
    // Disconnects the same three handlers that the constructor connected.
    ConnectEvents(false);
}

void EditDataFSSPDialogBase::ConnectEvents(bool connect)
{
    using Self = EditDataFSSPDialogBase;
    // Done's update-UI event is where the derived dialog enables or disables the button.
    Wire(connect, doneButton, wxEVT_BUTTON, &Self::OnDone, this);
    Wire(connect, doneButton, wxEVT_UPDATE_UI, &Self::OnUpdateDone, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
