/*
 * Builds a linear assignment instance from a square cost grid whose side follows the one count.
 * Generate fills the whole matrix from a drawn instance; Create reads it back as n x n, so the
 * instance gets the costs as edited.
 */
#include "CreateDataLAPDialog.h"

#include <wx/intl.h>

#include "GridSupport.h"
#include "LinearAssignmentProblem.h"
#include "Numbers.h"

using velmora::LinearAssignmentProblem;

CreateDataLAPDialog::CreateDataLAPDialog(wxWindow* parent)
    : CreationDialog(parent, _("Create Data Linear Assignment Problem"))
{
    numberOfObjectsText->SetValidator(CountValidator());
    const wxFloatingPointValidator<double> real = NonNegativeRealValidator();
    for (wxTextCtrl* field : {minCostText, maxCostText})
        field->SetValidator(real);
}

void CreateDataLAPDialog::OnNumberChanged(wxCommandEvent&)
{
    // One count sets both dimensions: typing 3 gives a 3 x 3 grid.
    RebuildSquare(costsGrid, numberOfObjectsText);
}

void CreateDataLAPDialog::OnGridCellChanged(wxGridEvent& event)
{
    FitColumn(costsGrid, event.GetCol());
}

void CreateDataLAPDialog::OnGenerate(wxCommandEvent&)
{
    ReportingFailures(this, [&] {
        const LinearAssignmentProblem drawn(ReadCount(numberOfObjectsText), ReadReal(minCostText),
                                            ReadReal(maxCostText), IntegerMode());
        FillMatrix(costsGrid, drawn.GetCosts());
        FitColumns(costsGrid);
    });
}

void CreateDataLAPDialog::OnUpdateGenerate(wxUpdateUIEvent& event)
{
    event.Enable(AllFilled({numberOfObjectsText, minCostText, maxCostText}));
}

void CreateDataLAPDialog::OnCreate(wxCommandEvent&)
{
    ReportingFailures(this, [&] {
        const unsigned int n = ReadCount(numberOfObjectsText);
        // Only the count and the grid are read: the cost bounds serve Generate alone, which is
        // also why OnUpdateCreate ignores them.
        StoreAndClose(new LinearAssignmentProblem(n, ReadMatrix(costsGrid, n, n)));
    });
}

void CreateDataLAPDialog::OnUpdateCreate(wxUpdateUIEvent& event)
{
    event.Enable(AllFilled({numberOfObjectsText}) && AllCellsFilled(costsGrid));
}
