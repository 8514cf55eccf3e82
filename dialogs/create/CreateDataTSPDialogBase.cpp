/*
 * Builds the travelling salesman creation dialog with the default DataDialogLayout. In order it
 * adds the count row, a line, the two-column cities grid, a vertical line, the generator choice
 * with its two coordinate bounds, the Generate button, a bottom line and the buttons. The
 * constructor connects the handlers after every widget exists, and the destructor disconnects the
 * same list.
 */
#include "CreateDataTSPDialogBase.h"

#include <wx/intl.h>

#include "DataDialogLayout.h"
#include "EventWiring.h"

CreateDataTSPDialogBase::CreateDataTSPDialogBase(wxWindow* parent, wxWindowID id,
                                                 const wxString& title, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    DataDialogLayout layout(this);
    layout.AddTopRow(_("Number of cities:"), 120, numberOfCitiesLabel, numberOfCitiesText);
    topLine = layout.AddTopLine();
    // Two fixed, headed columns. The count handler adds only rows, so these headers survive every
    // count change.
    layout.AddGrid(_("Cities:"), citiesLabel, citiesGrid, 2,
                   {_("x-coordinate"), _("y-coordinate")});
    verticalLine = layout.AddVerticalLine();
    generatorRadioBox = layout.AddGeneratorRadioBox();
    layout.AddBound(_("Min coordinate:"), minCoordinateLabel, minCoordinateText);
    layout.AddBound(_("Max coordinate:"), maxCoordinateLabel, maxCoordinateText);
    generateButton = layout.AddGenerateButton();
    // Unlike the quadratic assignment layout, a line sits above the buttons and is kept in
    // bottomLine.
    bottomLine = layout.AddBottomLine();
    layout.AddButtons(_("Create"), createButton, backButton);

    ConnectEvents(true);
}

CreateDataTSPDialogBase::~CreateDataTSPDialogBase()
{
    ConnectEvents(false);
}

void CreateDataTSPDialogBase::ConnectEvents(bool connect)
{
    using Self = CreateDataTSPDialogBase;
    Wire(connect, numberOfCitiesText, wxEVT_TEXT, &Self::OnNumberChanged, this);
    // Cell-changed fires only when a value actually changes, so the column is refitted only then.
    Wire(connect, citiesGrid, wxEVT_GRID_CELL_CHANGED, &Self::OnGridCellChanged, this);
    Wire(connect, generatorRadioBox, wxEVT_RADIOBOX, &Self::OnGeneratorTypeChanged, this);
    Wire(connect, generateButton, wxEVT_BUTTON, &Self::OnGenerate, this);
    Wire(connect, generateButton, wxEVT_UPDATE_UI, &Self::OnUpdateGenerate, this);
    Wire(connect, createButton, wxEVT_BUTTON, &Self::OnCreate, this);
    Wire(connect, createButton, wxEVT_UPDATE_UI, &Self::OnUpdateCreate, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
