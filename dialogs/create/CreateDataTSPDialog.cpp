/*
 * Maps the travelling salesman creation dialog to the library's TravellingSalesmanProblem. A count
 * change rebuilds the grid's rows. Generate builds an instance from the count, the two coordinate
 * bounds and the integer choice, then copies its coordinates into the grid. Create reads n points
 * and passes a new instance to StoreAndClose. The update handlers enable each button only once its
 * inputs are filled.
 */
#include "CreateDataTSPDialog.h"

#include <wx/intl.h>

#include "GridSupport.h"
#include "Numbers.h"
#include "PointSupport.h"
#include "TravellingSalesmanProblem.h"

CreateDataTSPDialog::CreateDataTSPDialog(wxWindow* parent)
    : CreationDialog(parent, _("Create Data Travelling Salesman Problem"))
{
    numberOfCitiesText->SetValidator(CountValidator());
    const wxFloatingPointValidator<double> coordinate = CoordinateValidator();
    minCoordinateText->SetValidator(coordinate);
    maxCoordinateText->SetValidator(coordinate);
}

void CreateDataTSPDialog::OnNumberChanged(wxCommandEvent&)
{
    // Only the rows follow the count; the two coordinate columns stay.
    RebuildRows(citiesGrid, numberOfCitiesText);
}

void CreateDataTSPDialog::OnGridCellChanged(wxGridEvent& event)
{
    FitColumn(citiesGrid, event.GetCol());
}

void CreateDataTSPDialog::OnGenerate(wxCommandEvent&)
{
    ReportingFailures(this, [&] {
        // The fields are read and the instance built before the grid is touched, so a failure
        // leaves the grid as it was.
        const velmora::TravellingSalesmanProblem drawn(
            ReadCount(numberOfCitiesText), ReadReal(minCoordinateText),
            ReadReal(maxCoordinateText), IntegerMode());
        FillPoints(citiesGrid, drawn.GetCoordinates());
        FitColumns(citiesGrid);
    });
}

void CreateDataTSPDialog::OnUpdateGenerate(wxUpdateUIEvent& event)
{
    event.Enable(AllFilled({numberOfCitiesText, minCoordinateText, maxCoordinateText}));
}

void CreateDataTSPDialog::OnCreate(wxCommandEvent&)
{
    ReportingFailures(this, [&] {
        const unsigned int n = ReadCount(numberOfCitiesText);
        // n comes from the count field, so exactly n rows of points are read.
        StoreAndClose(new velmora::TravellingSalesmanProblem(n, ReadPoints(citiesGrid, n)));
    });
}

void CreateDataTSPDialog::OnUpdateCreate(wxUpdateUIEvent& event)
{
    event.Enable(AllFilled({numberOfCitiesText}) && AllCellsFilled(citiesGrid));
}
