/*
 * Maps the quadratic assignment creation dialog's fields and grids to the library's
 * QuadraticAssignmentProblem. A count change reshapes all three grids at once. Generate builds an
 * instance from the count, the six bounds and the integer choice, then copies its matrices into
 * the grids. Create reads three n by n matrices and passes a new instance to StoreAndClose. The
 * update handlers enable each button only once its inputs are filled, and failures go through
 * ReportingFailures.
 */
#include "CreateDataQAPDialog.h"

#include <wx/intl.h>

#include "GridSupport.h"
#include "Numbers.h"
#include "QuadraticAssignmentProblem.h"

using velmora::QuadraticAssignmentProblem;

CreateDataQAPDialog::CreateDataQAPDialog(wxWindow* parent)
    : CreationDialog(parent, _("Create Data Quadratic Assignment Problem"))
{
    // The count field accepts only counts. All six bounds share one non-negative real validator,
    // which SetValidator copies into each field.
    numberOfObjectsText->SetValidator(CountValidator());
    const wxFloatingPointValidator<double> real = NonNegativeRealValidator();
    for (wxTextCtrl* field : {minFlowText, maxFlowText, minDistanceText, maxDistanceText,
                              minCostText, maxCostText})
        field->SetValidator(real);
}

void CreateDataQAPDialog::OnNumberChanged(wxCommandEvent&)
{
    // One count shapes all three grids, so typing a new number of objects clears the flows,
    // distances and costs together.
    RebuildSquares({flowsGrid, distancesGrid, costsGrid}, numberOfObjectsText);
}

// The flows grid fits a column when a value was changed; the other two
// whenever their editor closes, also on an unchanged value.
void CreateDataQAPDialog::OnFlowsCellChanged(wxGridEvent& event)
{
    FitColumn(flowsGrid, event.GetCol());
}

void CreateDataQAPDialog::OnDistancesEditorHidden(wxGridEvent& event)
{
    FitColumn(distancesGrid, event.GetCol());
}

void CreateDataQAPDialog::OnCostsEditorHidden(wxGridEvent& event)
{
    FitColumn(costsGrid, event.GetCol());
}

void CreateDataQAPDialog::OnGenerate(wxCommandEvent&)
{
    // The grids are filled only after the instance is built. A failed read or construction
    // therefore leaves them untouched.
    ReportingFailures(this, [&] {
        const QuadraticAssignmentProblem drawn(
            ReadCount(numberOfObjectsText), ReadReal(minFlowText), ReadReal(maxFlowText),
            ReadReal(minDistanceText), ReadReal(maxDistanceText), ReadReal(minCostText),
            ReadReal(maxCostText), IntegerMode());
        FillMatrix(flowsGrid, drawn.GetFlows());
        FillMatrix(distancesGrid, drawn.GetDistances());
        FillMatrix(costsGrid, drawn.GetCosts());
        // Fit after filling, so the column widths follow the generated values.
        for (wxGrid* grid : {flowsGrid, distancesGrid, costsGrid})
            FitColumns(grid);
    });
}

void CreateDataQAPDialog::OnUpdateGenerate(wxUpdateUIEvent& event)
{
    event.Enable(AllFilled({numberOfObjectsText, minFlowText, maxFlowText, minDistanceText,
                            maxDistanceText, minCostText, maxCostText}));
}

void CreateDataQAPDialog::OnCreate(wxCommandEvent&)
{
    ReportingFailures(this, [&] {
        // The count is read once and used for all three matrices, so each grid is read as n by n.
        const unsigned int n = ReadCount(numberOfObjectsText);
        // If any matrix read fails, nothing reaches StoreAndClose, and the main window keeps its
        // instance.
        StoreAndClose(new QuadraticAssignmentProblem(n, ReadMatrix(flowsGrid, n, n),
                                                     ReadMatrix(distancesGrid, n, n),
                                                     ReadMatrix(costsGrid, n, n)));
    });
}

void CreateDataQAPDialog::OnUpdateCreate(wxUpdateUIEvent& event)
{
    // Create needs only the count and every cell of the three grids; the generator's bounds play
    // no part here.
    event.Enable(AllFilled({numberOfObjectsText}) && AllCellsFilled(flowsGrid)
                 && AllCellsFilled(distancesGrid) && AllCellsFilled(costsGrid));
}
