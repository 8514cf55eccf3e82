/*
 * Builds the flow shop window from top to bottom through DataDialogLayout, then binds its controls
 * to the virtual handlers. Layout calls either return a control kept in a member or receive the
 * member pointers they set, so ConnectEvents comes last.
 */
#include "CreateDataFSSPDialogBase.h"

#include <wx/intl.h>

#include "DataDialogLayout.h"
#include "EventWiring.h"

CreateDataFSSPDialogBase::CreateDataFSSPDialogBase(wxWindow* parent, wxWindowID id,
                                                   const wxString& title, const wxPoint& pos,
                                                   const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    DataDialogLayout layout(this);
    // Each count gets its own top row and, in ConnectEvents, its own text handler.
    layout.AddTopRow(_("Number of jobs:"), 120, numberOfJobsLabel, numberOfJobsText);
    layout.AddTopRow(_("Number of machines:"), 120, numberOfMachinesLabel, numberOfMachinesText);
    topLine = layout.AddTopLine();
    // No columns and no headers at the start: the job count's handler creates the columns, one per
    // job.
    layout.AddGrid(_("Processing times:"), processingTimesLabel, processingTimesGrid, 0);
    verticalLine = layout.AddVerticalLine();
    generatorRadioBox = layout.AddGeneratorRadioBox();
    layout.AddBound(_("Min processing time:"), minProcessingTimeLabel, minProcessingTimeText);
    layout.AddBound(_("Max processing time:"), maxProcessingTimeLabel, maxProcessingTimeText);
    generateButton = layout.AddGenerateButton();
    bottomLine = layout.AddBottomLine();
    layout.AddButtons(_("Create"), createButton, backButton);

    // Must follow the layout, since Wire uses the pointers it set.
    ConnectEvents(true);
}

CreateDataFSSPDialogBase::~CreateDataFSSPDialogBase()
{
    ConnectEvents(false);
}

void CreateDataFSSPDialogBase::ConnectEvents(bool connect)
{
    using Self = CreateDataFSSPDialogBase;
    // Two text bindings instead of one, so each count reshapes only its own dimension of the grid.
    Wire(connect, numberOfJobsText, wxEVT_TEXT, &Self::OnNumberOfJobsChanged, this);
    Wire(connect, numberOfMachinesText, wxEVT_TEXT, &Self::OnNumberOfMachinesChanged, this);
    Wire(connect, processingTimesGrid, wxEVT_GRID_CELL_CHANGED, &Self::OnGridCellChanged, this);
    Wire(connect, generatorRadioBox, wxEVT_RADIOBOX, &Self::OnGeneratorTypeChanged, this);
    Wire(connect, generateButton, wxEVT_BUTTON, &Self::OnGenerate, this);
    Wire(connect, generateButton, wxEVT_UPDATE_UI, &Self::OnUpdateGenerate, this);
    Wire(connect, createButton, wxEVT_BUTTON, &Self::OnCreate, this);
    Wire(connect, createButton, wxEVT_UPDATE_UI, &Self::OnUpdateCreate, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
