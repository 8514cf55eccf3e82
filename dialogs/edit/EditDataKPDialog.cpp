/*
 * Fills the knapsack editing dialog from the main window's instance and hands the edited weights,
 * profits and capacity back. The dialogs that show a matrix have no editable field, but this one
 * does: the capacity gets a validator and is watched and checked along with the grid.
 */
#include "EditDataKPDialog.h"

#include <wx/intl.h>

#include "KnapsackProblem.h"
#include "Numbers.h"

using velmora::KnapsackProblem;

EditDataKPDialog::EditDataKPDialog(wxWindow* parent)
    : EditingDialog(parent, _("Edit Data Knapsack Problem"))
{
    knapsackCapacityText->SetValidator(EditingValueValidator());
    if (const KnapsackProblem* instance = MainFrame::Get()->kpData) {
        numberOfObjectsText->ChangeValue(FormatCount(instance->GetNumberOfObjects()));
        knapsackCapacityText->ChangeValue(FormatReal(instance->GetKnapsackCapacity()));
        // The grid was built with only its two columns, so a row per object is appended before the
        // columns are filled.
        objectsGrid->AppendRows(instance->GetNumberOfObjects());
        FillColumn(objectsGrid, 0, instance->GetWeights());
        FillColumn(objectsGrid, 1, instance->GetProfits());
        SetAllColumnsReal(objectsGrid);
        FitColumns(objectsGrid);
    }
    WatchChanges({objectsGrid}, {knapsackCapacityText});
}

void EditDataKPDialog::OnDone(wxCommandEvent&)
{
    ApplyAndClose<KnapsackProblem>([&](KnapsackProblem& instance) {
        const unsigned int n = ReadCount(numberOfObjectsText);
        instance.SetData(n, ReadColumn(objectsGrid, 0, n), ReadColumn(objectsGrid, 1, n),
                         ReadReal(knapsackCapacityText));
    });
}

void EditDataKPDialog::OnUpdateDone(wxUpdateUIEvent& event)
{
    event.Enable(CanFinish({knapsackCapacityText}, {objectsGrid}));
}
