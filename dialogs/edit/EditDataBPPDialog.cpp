/*
 * Loads the main window's current bin packing instance into the editing dialog's fields and grid.
 * On Done, it writes the edited weights and capacity back to that same instance through
 * ApplyAndClose. Done is enabled through CanFinish over the capacity field and the grid.
 */
#include "EditDataBPPDialog.h"

#include <wx/intl.h>

#include "BinPackingProblem.h"
#include "Numbers.h"

using velmora::BinPackingProblem;

EditDataBPPDialog::EditDataBPPDialog(wxWindow* parent)
    : EditingDialog(parent, _("Edit Data Bin Packing Problem"))
{
    binCapacityText->SetValidator(EditingValueValidator());
    // With no current instance, the fields and grid stay empty. ChangeValue, unlike SetValue,
    // sends no text event.
    if (const BinPackingProblem* instance = MainFrame::Get()->bppData) {
        numberOfObjectsText->ChangeValue(FormatCount(instance->GetNumberOfObjects()));
        binCapacityText->ChangeValue(FormatReal(instance->GetBinCapacity()));
        // The rows must exist before FillColumn writes the weights into column 0.
        objectsGrid->AppendRows(instance->GetNumberOfObjects());
        FillColumn(objectsGrid, 0, instance->GetWeights());
        SetAllColumnsReal(objectsGrid);
        FitColumns(objectsGrid);
    }
    WatchChanges({objectsGrid}, {binCapacityText});
}

// SetData takes the count, the weights, then the capacity.
void EditDataBPPDialog::OnDone(wxCommandEvent&)
{
    ApplyAndClose<BinPackingProblem>([&](BinPackingProblem& instance) {
        // The count comes from the read-only field, so n matches the rows loaded above.
        const unsigned int n = ReadCount(numberOfObjectsText);
        instance.SetData(n, ReadColumn(objectsGrid, 0, n), ReadReal(binCapacityText));
    });
}

void EditDataBPPDialog::OnUpdateDone(wxUpdateUIEvent& event)
{
    event.Enable(CanFinish({binCapacityText}, {objectsGrid}));
}
