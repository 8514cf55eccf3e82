/*
 * Builds the quadratic assignment editing dialog's controls through DataDialogLayout, with three
 * square grids stacked in one column, and wires its buttons to the virtual handlers that derived
 * dialogs override.
 */
#include "EditDataQAPDialogBase.h"

#include <wx/intl.h>

#include "DataDialogLayout.h"
#include "EventWiring.h"

EditDataQAPDialogBase::EditDataQAPDialogBase(wxWindow* parent, wxWindowID id,
                                             const wxString& title, const wxPoint& pos,
                                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    DataDialogLayout layout(this);
    layout.AddTopRow(_("Number of objects:"), -1, numberOfObjectsLabel, numberOfObjectsText,
                     wxTE_READONLY);
    topLine = layout.AddTopLine();
    // Three grids share the column: each keeps the minimum size it has while
    // empty, whatever its rows and columns would later ask for.
    const int gridFlags = wxEXPAND | wxALL | wxFIXED_MINSIZE;
    // Each grid starts with no columns; ShowMatrix appends them from the instance's matrix of the
    // same name.
    layout.AddGrid(_("Flows:"), flowsLabel, flowsGrid, 0, {}, gridFlags);
    layout.AddGrid(_("Distances:"), distancesLabel, distancesGrid, 0, {}, gridFlags);
    layout.AddGrid(_("Costs of assignment:"), costsLabel, costsGrid, 0, {}, gridFlags);
    bottomLine = layout.AddBottomLine();
    layout.AddButtons(_("Done"), doneButton, backButton);

    ConnectEvents(true);
}

EditDataQAPDialogBase::~EditDataQAPDialogBase()
{
    // Undoes the wiring done by the constructor.
    ConnectEvents(false);
}

void EditDataQAPDialogBase::ConnectEvents(bool connect)
{
    using Self = EditDataQAPDialogBase;
    // Cell handlers are not wired here; the derived dialog connects them once it has filled its
    // grids.
    Wire(connect, doneButton, wxEVT_BUTTON, &Self::OnDone, this);
    Wire(connect, doneButton, wxEVT_UPDATE_UI, &Self::OnUpdateDone, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
