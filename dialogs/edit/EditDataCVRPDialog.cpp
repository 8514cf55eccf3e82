/*
 * Loads the main window's current vehicle routing instance into the editing dialog, splitting its
 * coordinates between the depot fields and the customers grid. On Done, it rebuilds the count,
 * demands, coordinates and capacity and writes them back to that instance through ApplyAndClose.
 * Done is enabled through CanFinish over the capacity and depot fields and the grid.
 */
#include "EditDataCVRPDialog.h"

#include <wx/intl.h>

#include "CapacitatedVehicleRoutingProblem.h"
#include "Numbers.h"
#include "PointSupport.h"

using velmora::CapacitatedVehicleRoutingProblem;

EditDataCVRPDialog::EditDataCVRPDialog(wxWindow* parent)
    : EditingDialog(parent, _("Edit Data Capacitated Vehicle Routing Problem"))
{
    vehicleCapacityText->SetValidator(EditingValueValidator());
    const wxFloatingPointValidator<double> coordinate = EditingCoordinateValidator();
    depotXText->SetValidator(coordinate);
    depotYText->SetValidator(coordinate);
    // Without a current instance, every field and the grid stay empty.
    if (const CapacitatedVehicleRoutingProblem* instance = MainFrame::Get()->cvrpData) {
        numberOfCustomersText->ChangeValue(FormatCount(instance->GetNumberOfCustomers()));
        vehicleCapacityText->ChangeValue(FormatReal(instance->GetVehicleCapacity()));
        ShowPoint(depotXText, depotYText, instance->GetCoordinates()[0]);
        customersGrid->AppendRows(instance->GetNumberOfCustomers());
        // The offset 1 skips the depot, so grid row 0 shows coordinate 1.
        FillPoints(customersGrid, instance->GetCoordinates(), 1);
        // Demand i goes to row i, next to the position of customer i + 1.
        FillColumn(customersGrid, 2, instance->GetDemands());
        SetAllColumnsReal(customersGrid);
        FitColumns(customersGrid);
    }
    WatchChanges({customersGrid}, {vehicleCapacityText, depotXText, depotYText});
}

void EditDataCVRPDialog::OnDone(wxCommandEvent&)
{
    ApplyAndClose<CapacitatedVehicleRoutingProblem>(
        [&](CapacitatedVehicleRoutingProblem& instance) {
            const unsigned int n = ReadCount(numberOfCustomersText);
            const double capacity = ReadReal(vehicleCapacityText);
            // Grid rows fill the points from slot 1 on, and the next line sets slot 0 to the
            // depot. For example, with 2 customers, rows 0 and 1 become coordinates 1 and 2.
            std::vector<velmora::Point> coordinates = ReadPoints(customersGrid, n, 1);
            coordinates[0] = ReadPoint(depotXText, depotYText);
            // SetData takes the count, the demands, the coordinates, then the capacity.
            instance.SetData(n, ReadColumn(customersGrid, 2, n), coordinates, capacity);
        });
}

void EditDataCVRPDialog::OnUpdateDone(wxUpdateUIEvent& event)
{
    event.Enable(CanFinish({vehicleCapacityText, depotXText, depotYText}, {customersGrid}));
}
