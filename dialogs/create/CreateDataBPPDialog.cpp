/*
 * Wires the bin packing window's fields to validators, keeps the objects grid at one row per
 * object, and builds an instance either by drawing random weights into the grid or from the grid
 * as it stands. Generate only writes the grid, so drawn weights can be edited before Create reads
 * them back.
 */
#include "CreateDataBPPDialog.h"

#include <wx/intl.h>

#include "BinPackingProblem.h"
#include "GridSupport.h"
#include "Numbers.h"

CreateDataBPPDialog::CreateDataBPPDialog(wxWindow* parent)
    : CreationDialog(parent, _("Create Data Bin Packing Problem"))
{
    numberOfObjectsText->SetValidator(CountValidator());
    // wxWidgets stores a clone of each validator set, so one local serves all three fields.
    const wxFloatingPointValidator<double> real = NonNegativeRealValidator();
    for (wxTextCtrl* field : {binCapacityText, minWeightText, maxWeightText})
        field->SetValidator(real);
}

void CreateDataBPPDialog::OnNumberChanged(wxCommandEvent&)
{
    RebuildRows(objectsGrid, numberOfObjectsText);
}

void CreateDataBPPDialog::OnGridCellChanged(wxGridEvent& event)
{
    FitColumn(objectsGrid, event.GetCol());
}

// In integer mode the library truncates the capacity for the draw only: the
// field keeps its text, and Create reads it as typed.
void CreateDataBPPDialog::OnGenerate(wxCommandEvent&)
{
    ReportingFailures(this, [&] {
        const velmora::BinPackingProblem drawn(ReadCount(numberOfObjectsText),
                                               ReadReal(binCapacityText), ReadReal(minWeightText),
                                               ReadReal(maxWeightText), IntegerMode());
        FillColumn(objectsGrid, 0, drawn.GetWeights());
        FitColumns(objectsGrid);
    });
}

void CreateDataBPPDialog::OnUpdateGenerate(wxUpdateUIEvent& event)
{
    event.Enable(AllFilled({numberOfObjectsText, binCapacityText, minWeightText, maxWeightText}));
}

// The data constructor takes the capacity last.
void CreateDataBPPDialog::OnCreate(wxCommandEvent&)
{
    ReportingFailures(this, [&] {
        // Read once, so the column read spans rows 0 to n - 1, the rows OnNumberChanged built for
        // this count.
        const unsigned int n = ReadCount(numberOfObjectsText);
        StoreAndClose(new velmora::BinPackingProblem(n, ReadColumn(objectsGrid, 0, n),
                                                     ReadReal(binCapacityText)));
    });
}

void CreateDataBPPDialog::OnUpdateCreate(wxUpdateUIEvent& event)
{
    // The weight bounds are not needed here: Create reads only the count, the capacity and the
    // cells.
    event.Enable(AllFilled({numberOfObjectsText, binCapacityText}) && AllCellsFilled(objectsGrid));
}
