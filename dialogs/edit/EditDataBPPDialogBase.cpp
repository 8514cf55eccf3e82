/*
 * Builds the bin packing editing dialog with the default DataDialogLayout: two top rows, a line,
 * the one-column weights grid, a line and the buttons. Only Done, its enabling and Back are
 * connected in the constructor, and they are disconnected in the destructor.
 */
#include "EditDataBPPDialogBase.h"

#include <wx/intl.h>

#include "DataDialogLayout.h"
#include "EventWiring.h"

EditDataBPPDialogBase::EditDataBPPDialogBase(wxWindow* parent, wxWindowID id,
                                             const wxString& title, const wxPoint& pos,
                                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    DataDialogLayout layout(this);
    // The only editing window whose top fields also stretch in height.
    layout.AddTopRow(_("Number of objects:"), 110, numberOfObjectsLabel, numberOfObjectsText,
                     wxTE_READONLY, wxALL | wxEXPAND);
    layout.AddTopRow(_("Bin capacity:"), 110, binCapacityLabel, binCapacityText, 0,
                     wxALL | wxEXPAND);
    topLine = layout.AddTopLine();
    // A single column headed Weight; the editing dialog adds one row per object of the instance.
    layout.AddGrid(_("Objects:"), objectsLabel, objectsGrid, 1, {_("Weight")});
    bottomLine = layout.AddBottomLine();
    layout.AddButtons(_("Done"), doneButton, backButton);

    ConnectEvents(true);
}

EditDataBPPDialogBase::~EditDataBPPDialogBase()
{
    ConnectEvents(false);
}

void EditDataBPPDialogBase::ConnectEvents(bool connect)
{
    using Self = EditDataBPPDialogBase;
    // There is no count handler, because the number of objects cannot be edited here.
    Wire(connect, doneButton, wxEVT_BUTTON, &Self::OnDone, this);
    Wire(connect, doneButton, wxEVT_UPDATE_UI, &Self::OnUpdateDone, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
