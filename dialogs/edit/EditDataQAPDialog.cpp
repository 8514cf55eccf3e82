/*
 * Fills the quadratic assignment editing dialog from the main window's instance and hands the
 * edited flows, distances and costs back. Instead of calling WatchChanges, it connects a cell
 * handler for each grid. Each handler passes its own grid to CellChanged, which marks the dialog
 * modified and fits the edited column. The destructor disconnects these handlers again.
 */
#include "EditDataQAPDialog.h"

#include <wx/intl.h>

#include "EventWiring.h"
#include "Numbers.h"
#include "QuadraticAssignmentProblem.h"

using velmora::QuadraticAssignmentProblem;

EditDataQAPDialog::EditDataQAPDialog(wxWindow* parent)
    : EditingDialog(parent, _("Edit Data Quadratic Assignment Problem"))
{
    if (const QuadraticAssignmentProblem* instance = MainFrame::Get()->qapData) {
        numberOfObjectsText->ChangeValue(FormatCount(instance->GetNumberOfObjects()));
        ShowMatrix(flowsGrid, instance->GetFlows());
        ShowMatrix(distancesGrid, instance->GetDistances());
        ShowMatrix(costsGrid, instance->GetCosts());
    }
    // Connected once the grids are filled, so that filling is no change.
    ConnectCellHandlers(true);
}

EditDataQAPDialog::~EditDataQAPDialog()
{
    ConnectCellHandlers(false);
}

void EditDataQAPDialog::ConnectCellHandlers(bool connect)
{
    using Self = EditDataQAPDialog;
    Wire(connect, flowsGrid, wxEVT_GRID_CELL_CHANGED, &Self::OnFlowsCellChanged, this);
    Wire(connect, distancesGrid, wxEVT_GRID_CELL_CHANGED, &Self::OnDistancesCellChanged, this);
    Wire(connect, costsGrid, wxEVT_GRID_CELL_CHANGED, &Self::OnCostsCellChanged, this);
}

// Each handler names its own grid, where OnGridCellChanged takes the grid from the event's object.
void EditDataQAPDialog::OnFlowsCellChanged(wxGridEvent& event)
{
    CellChanged(flowsGrid, event.GetCol());
}

void EditDataQAPDialog::OnDistancesCellChanged(wxGridEvent& event)
{
    CellChanged(distancesGrid, event.GetCol());
}

void EditDataQAPDialog::OnCostsCellChanged(wxGridEvent& event)
{
    CellChanged(costsGrid, event.GetCol());
}

// SetData checks the flows completely, then the distances, then the costs:
// its first failure is the message shown.
void EditDataQAPDialog::OnDone(wxCommandEvent&)
{
    ApplyAndClose<QuadraticAssignmentProblem>([&](QuadraticAssignmentProblem& instance) {
        const unsigned int n = ReadCount(numberOfObjectsText);
        // All three matrices are read as n x n, using the one read-only count.
        instance.SetData(n, ReadMatrix(flowsGrid, n, n), ReadMatrix(distancesGrid, n, n),
                         ReadMatrix(costsGrid, n, n));
    });
}

void EditDataQAPDialog::OnUpdateDone(wxUpdateUIEvent& event)
{
    // There is no editable field, and each of the three grids must be filled.
    event.Enable(CanFinish({}, {flowsGrid, distancesGrid, costsGrid}));
}
