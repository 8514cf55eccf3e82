/*
 * Builds the quadratic assignment creation dialog's widgets top to bottom through
 * DataDialogLayout. The layout's Add calls fill the label, field and grid pointers passed to them;
 * the lines, radio box and Generate button are assigned from return values. The three grids start
 * with no columns and no headers, and their shape comes later from the count. The constructor
 * connects the handlers once every widget exists, and the destructor disconnects the same list
 * through ConnectEvents.
 */
#include "CreateDataQAPDialogBase.h"

#include <wx/intl.h>

#include "DataDialogLayout.h"
#include "EventWiring.h"

CreateDataQAPDialogBase::CreateDataQAPDialogBase(wxWindow* parent, wxWindowID id,
                                                 const wxString& title, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    // Uses the generatorInnerBox variant of the layout; the travelling salesman dialog uses the
    // default one.
    DataDialogLayout layout(this, DataDialogLayout::generatorInnerBox);
    layout.AddTopRow(_("Number of objects:"), -1, numberOfObjectsLabel, numberOfObjectsText);
    topLine = layout.AddTopLine();
    // Three grids share the column: each keeps the minimum size it has while
    // empty, whatever its rows and columns would later ask for.
    const int gridFlags = wxALL | wxEXPAND | wxFIXED_MINSIZE;
    // Zero columns and no headers: RebuildSquares adds and numbers the columns once a count is
    // typed.
    layout.AddGrid(_("Flows:"), flowsLabel, flowsGrid, 0, {}, gridFlags);
    layout.AddGrid(_("Distances:"), distancesLabel, distancesGrid, 0, {}, gridFlags);
    layout.AddGrid(_("Costs of assignment:"), costsLabel, costsGrid, 0, {}, gridFlags);
    verticalLine = layout.AddVerticalLine();
    generatorRadioBox = layout.AddGeneratorRadioBox();
    layout.AddBound(_("Min flow:"), minFlowLabel, minFlowText);
    layout.AddBound(_("Max flow:"), maxFlowLabel, maxFlowText);
    layout.AddBound(_("Min distance:"), minDistanceLabel, minDistanceText);
    layout.AddBound(_("Max distance:"), maxDistanceLabel, maxDistanceText);
    layout.AddBound(_("Min cost:"), minCostLabel, minCostText);
    layout.AddBound(_("Max cost:"), maxCostLabel, maxCostText);
    generateButton = layout.AddGenerateButton();
    // No bottom line precedes the buttons here, so there is no bottomLine member.
    layout.AddButtons(_("Create"), createButton, backButton);

    // Must come after every widget above exists, because each Wire call uses those pointers.
    ConnectEvents(true);
}

CreateDataQAPDialogBase::~CreateDataQAPDialogBase()
{
    ConnectEvents(false);
}

void CreateDataQAPDialogBase::ConnectEvents(bool connect)
{
    using Self = CreateDataQAPDialogBase;
    // wxEVT_TEXT fires on every edit of the count, so the grids are reshaped while the user types.
    Wire(connect, numberOfObjectsText, wxEVT_TEXT, &Self::OnNumberChanged, this);
    Wire(connect, flowsGrid, wxEVT_GRID_CELL_CHANGED, &Self::OnFlowsCellChanged, this);
    // Changing which event a grid is wired to also changes when the derived dialog refits its
    // column.
    Wire(connect, distancesGrid, wxEVT_GRID_EDITOR_HIDDEN, &Self::OnDistancesEditorHidden, this);
    Wire(connect, costsGrid, wxEVT_GRID_EDITOR_HIDDEN, &Self::OnCostsEditorHidden, this);
    Wire(connect, generatorRadioBox, wxEVT_RADIOBOX, &Self::OnGeneratorTypeChanged, this);
    Wire(connect, generateButton, wxEVT_BUTTON, &Self::OnGenerate, this);
    Wire(connect, generateButton, wxEVT_UPDATE_UI, &Self::OnUpdateGenerate, this);
    Wire(connect, createButton, wxEVT_BUTTON, &Self::OnCreate, this);
    Wire(connect, createButton, wxEVT_UPDATE_UI, &Self::OnUpdateCreate, this);
    Wire(connect, backButton, wxEVT_BUTTON, &Self::OnBack, this);
}
