/*
 * Builds a knapsack instance from the window: the objects grid holds one row per object, with
 * weights in column 0 and profits in column 1. Generate draws both columns from the bounds and the
 * capacity; Create reads them back along with the capacity field, so drawn values can be edited
 * before creating.
 */
#include "CreateDataKPDialog.h"

#include <wx/intl.h>

#include "GridSupport.h"
#include "KnapsackProblem.h"
#include "Numbers.h"

CreateDataKPDialog::CreateDataKPDialog(wxWindow* parent)
    : CreationDialog(parent, _("Create Data Knapsack Problem"))
{
    numberOfObjectsText->SetValidator(CountValidator());
    const wxFloatingPointValidator<double> real = NonNegativeRealValidator();
    // wxWidgets stores a clone of each validator set, so one local serves all five fields.
    for (wxTextCtrl* field : {knapsackCapacityText, minWeightText, maxWeightText, minProfitText,
                              maxProfitText})
        field->SetValidator(real);
}

void CreateDataKPDialog::OnNumberChanged(wxCommandEvent&)
{
    RebuildRows(objectsGrid, numberOfObjectsText);
}

void CreateDataKPDialog::OnGridCellChanged(wxGridEvent& event)
{
    FitColumn(objectsGrid, event.GetCol());
}

void CreateDataKPDialog::OnGenerate(wxCommandEvent&)
{
    ReportingFailures(this, [&] {
        const velmora::KnapsackProblem drawn(
            ReadCount(numberOfObjectsText), ReadReal(knapsackCapacityText),
            ReadReal(minWeightText), ReadReal(maxWeightText), ReadReal(minProfitText),
            ReadReal(maxProfitText), IntegerMode());
        FillColumn(objectsGrid, 0, drawn.GetWeights());
        // Both columns come from the same draw, so weight i and profit i stay on the same row.
        FillColumn(objectsGrid, 1, drawn.GetProfits());
        FitColumns(objectsGrid);
    });
}

void CreateDataKPDialog::OnUpdateGenerate(wxUpdateUIEvent& event)
{
    event.Enable(AllFilled({numberOfObjectsText, knapsackCapacityText, minWeightText,
                            maxWeightText, minProfitText, maxProfitText}));
}

void CreateDataKPDialog::OnCreate(wxCommandEvent&)
{
    ReportingFailures(this, [&] {
        const unsigned int n = ReadCount(numberOfObjectsText);
        // Weights, then profits, then capacity, in the order the constructor takes them; n bounds
        // both column reads.
        StoreAndClose(new velmora::KnapsackProblem(n, ReadColumn(objectsGrid, 0, n),
                                                   ReadColumn(objectsGrid, 1, n),
                                                   ReadReal(knapsackCapacityText)));
    });
}

void CreateDataKPDialog::OnUpdateCreate(wxUpdateUIEvent& event)
{
    event.Enable(AllFilled({numberOfObjectsText, knapsackCapacityText})
                 && AllCellsFilled(objectsGrid));
}
