/*
 * Fills the travelling salesman editing dialog from the main window's instance and hands the
 * edited coordinates back. The count is read-only, so only the grid is watched and checked.
 */
#include "EditDataTSPDialog.h"

#include <wx/intl.h>

#include "Numbers.h"
#include "PointSupport.h"
#include "TravellingSalesmanProblem.h"

using velmora::TravellingSalesmanProblem;

EditDataTSPDialog::EditDataTSPDialog(wxWindow* parent)
    : EditingDialog(parent, _("Edit Data Travelling Salesman Problem"))
{
    if (const TravellingSalesmanProblem* instance = MainFrame::Get()->tspData) {
        numberOfCitiesText->ChangeValue(FormatCount(instance->GetNumberOfCities()));
        // A row per city is appended to the two-column grid before FillPoints writes x and y.
        citiesGrid->AppendRows(instance->GetNumberOfCities());
        FillPoints(citiesGrid, instance->GetCoordinates());
        SetAllColumnsReal(citiesGrid);
        FitColumns(citiesGrid);
    }
    WatchChanges({citiesGrid});
}

void EditDataTSPDialog::OnDone(wxCommandEvent&)
{
    ApplyAndClose<TravellingSalesmanProblem>([&](TravellingSalesmanProblem& instance) {
        const unsigned int n = ReadCount(numberOfCitiesText);
        instance.SetData(n, ReadPoints(citiesGrid, n));
    });
}

void EditDataTSPDialog::OnUpdateDone(wxUpdateUIEvent& event)
{
    event.Enable(CanFinish({}, {citiesGrid}));
}
