/*
 * Builds the linear assignment editing dialog's controls through DataDialogLayout and wires its
 * buttons to the virtual handlers that derived dialogs override.
 */
#include "EditDataLAPDialogBase.h"

#include <wx/intl.h>

#include "DataDialogLayout.h"
#include "EventWiring.h"

EditDataLAPDialogBase::EditDataLAPDialogBase(wxWindow* parent, wxWindowID id,
                                             const wxString& title, const wxPoint& pos,
                                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    DataDialogLayout layout(this);
    // The count is read-only, so the grid keeps the instance's size.
    layout.AddTopRow(_("Number of objects:"), 110, numberOfObjectsLabel, numberOfObjectsText,
                     wxTE_READONLY);
    topLine = layout.AddTopLine();
    // No columns yet: ShowMatrix appends a row and a column per object and numbers the columns.
    layout.AddGrid(_("Costs of assignment:"), costsLabel, costsGrid, 0);
    bottomLine = layout.AddBottomLine();
    layout.AddButtons(_("Done"), doneButton, backButton);

    ConnectEvents(true);
}

EditDataLAPDialogBase::~EditDataLAPDialogBase()
{
    // Undoes the wiring done by the constructor.
    ConnectEvents(false);
}

void EditDataLAPDialogBase::ConnectEvents(bool connect)
{
    using Self = EditDataLAPDialogBase;
    Wire(connect, doneButton, wxEVT_BUTTON, &Self::OnDone, this);
    Wire(connect, doneButton, wxEVT_UPDATE_UI, &Self::OnUpdateDone, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
