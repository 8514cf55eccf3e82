/*
 * Builds a vehicle routing instance from the window, where the instance's coordinate list has the
 * depot at index 0 and the customers after it while the grid holds only customers. Generate splits
 * a drawn instance across the depot fields and the grid; Create joins them back, so the one-slot
 * offset must match in both directions.
 */
#include "CreateDataCVRPDialog.h"

#include <wx/intl.h>

#include "CapacitatedVehicleRoutingProblem.h"
#include "GridSupport.h"
#include "Numbers.h"
#include "PointSupport.h"

using velmora::CapacitatedVehicleRoutingProblem;

CreateDataCVRPDialog::CreateDataCVRPDialog(wxWindow* parent)
    : CreationDialog(parent, _("Create Data Capacitated Vehicle Routing Problem"))
{
    numberOfCustomersText->SetValidator(CountValidator());
    const wxFloatingPointValidator<double> real = NonNegativeRealValidator();
    for (wxTextCtrl* field : {vehicleCapacityText, minDemandText, maxDemandText})
        field->SetValidator(real);
    // Coordinates get their own validator, distinct from the non-negative one on capacity and
    // demands.
    const wxFloatingPointValidator<double> coordinate = CoordinateValidator();
    for (wxTextCtrl* field : {depotXText, depotYText, minCoordinateText, maxCoordinateText})
        field->SetValidator(coordinate);
}

void CreateDataCVRPDialog::OnNumberChanged(wxCommandEvent&)
{
    RebuildRows(customersGrid, numberOfCustomersText);
}

void CreateDataCVRPDialog::OnGridCellChanged(wxGridEvent& event)
{
    FitColumn(customersGrid, event.GetCol());
}

void CreateDataCVRPDialog::OnGenerate(wxCommandEvent&)
{
    ReportingFailures(this, [&] {
        // The window lists the coordinate bounds first, the library takes the
        // demand bounds first.
        const unsigned int n = ReadCount(numberOfCustomersText);
        const double capacity = ReadReal(vehicleCapacityText);
        const double minCoordinate = ReadReal(minCoordinateText);
        const double maxCoordinate = ReadReal(maxCoordinateText);
        const CapacitatedVehicleRoutingProblem drawn(n, capacity, ReadReal(minDemandText),
                                                     ReadReal(maxDemandText), minCoordinate,
                                                     maxCoordinate, IntegerMode());
        ShowPoint(depotXText, depotYText, drawn.GetCoordinates()[0]);
        // The 1 skips coordinate 0, the depot: with n = 2, grid rows 0 and 1 get coordinates 1 and
        // 2.
        FillPoints(customersGrid, drawn.GetCoordinates(), 1);
        // Demands carry no depot entry, so demand i goes to row i with no offset.
        FillColumn(customersGrid, 2, drawn.GetDemands());
        FitColumns(customersGrid);
    });
}

void CreateDataCVRPDialog::OnUpdateGenerate(wxUpdateUIEvent& event)
{
    // Not the depot: Generate fills it.
    event.Enable(AllFilled({numberOfCustomersText, vehicleCapacityText, minCoordinateText,
                            maxCoordinateText, minDemandText, maxDemandText}));
}

void CreateDataCVRPDialog::OnCreate(wxCommandEvent&)
{
    ReportingFailures(this, [&] {
        const unsigned int n = ReadCount(numberOfCustomersText);
        // With offset 1, slot 0 is left for the depot, filled on the next line: n = 2 gives
        // {depot, row 0, row 1}.
        std::vector<velmora::Point> coordinates = ReadPoints(customersGrid, n, 1);
        coordinates[0] = ReadPoint(depotXText, depotYText);
        StoreAndClose(new CapacitatedVehicleRoutingProblem(
            n, ReadColumn(customersGrid, 2, n), coordinates, ReadReal(vehicleCapacityText)));
    });
}

void CreateDataCVRPDialog::OnUpdateCreate(wxUpdateUIEvent& event)
{
    // Unlike Generate, Create needs the depot fields and skips the bounds, which it never reads.
    event.Enable(AllFilled({numberOfCustomersText, vehicleCapacityText, depotXText, depotYText})
                 && AllCellsFilled(customersGrid));
}
