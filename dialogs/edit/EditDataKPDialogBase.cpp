/*
 * Builds the knapsack editing dialog's controls through DataDialogLayout and wires its buttons to
 * the virtual handlers that the derived dialog overrides.
 */
#include "EditDataKPDialogBase.h"

#include <wx/intl.h>

#include "DataDialogLayout.h"
#include "EventWiring.h"

EditDataKPDialogBase::EditDataKPDialogBase(wxWindow* parent, wxWindowID id,
                                           const wxString& title, const wxPoint& pos,
                                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    DataDialogLayout layout(this);
    // Only the count is read-only; the capacity row below it is editable.
    layout.AddTopRow(_("Number of objects:"), 110, numberOfObjectsLabel, numberOfObjectsText,
                     wxTE_READONLY);
    layout.AddTopRow(_("Knapsack capacity:"), 110, knapsackCapacityLabel, knapsackCapacityText);
    topLine = layout.AddTopLine();
    // Two labelled columns, Weight then Profit, which the derived dialog fills and reads by index
    // 0 and 1.
    layout.AddGrid(_("Objects:"), objectsLabel, objectsGrid, 2, {_("Weight"), _("Profit")});
    bottomLine = layout.AddBottomLine();
    layout.AddButtons(_("Done"), doneButton, backButton);

    ConnectEvents(true);
}

EditDataKPDialogBase::~EditDataKPDialogBase()
{
    // Undoes the wiring done by the constructor.
    ConnectEvents(false);
}

void EditDataKPDialogBase::ConnectEvents(bool connect)
{
    using Self = EditDataKPDialogBase;
    Wire(connect, doneButton, wxEVT_BUTTON, &Self::OnDone, this);
    Wire(connect, doneButton, wxEVT_UPDATE_UI, &Self::OnUpdateDone, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
