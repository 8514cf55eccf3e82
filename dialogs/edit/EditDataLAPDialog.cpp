/*
 * Fills the linear assignment editing dialog from the main window's instance and hands the edited
 * costs back to it. The count is read-only, so only the grid is watched and checked.
 */
#include "EditDataLAPDialog.h"

#include <wx/intl.h>

#include "LinearAssignmentProblem.h"
#include "Numbers.h"

using velmora::LinearAssignmentProblem;

EditDataLAPDialog::EditDataLAPDialog(wxWindow* parent)
    : EditingDialog(parent, _("Edit Data Linear Assignment Problem"))
{
    if (const LinearAssignmentProblem* instance = MainFrame::Get()->lapData) {
        numberOfObjectsText->ChangeValue(FormatCount(instance->GetNumberOfObjects()));
        ShowMatrix(costsGrid, instance->GetCosts());
    }
    WatchChanges({costsGrid});
}

void EditDataLAPDialog::OnDone(wxCommandEvent&)
{
    ApplyAndClose<LinearAssignmentProblem>([&](LinearAssignmentProblem& instance) {
        const unsigned int n = ReadCount(numberOfObjectsText);
        // The one count sizes both dimensions because the cost matrix is square.
        instance.SetData(n, ReadMatrix(costsGrid, n, n));
    });
}

void EditDataLAPDialog::OnUpdateDone(wxUpdateUIEvent& event)
{
    event.Enable(CanFinish({}, {costsGrid}));
}
