/*
 * Fills the flow shop editing dialog from the main window's instance and hands the edited
 * processing times back to it. Both counts are read-only, so only the grid is watched and checked.
 * OnDone reads the counts back from their fields to size the matrix.
 */
#include "EditDataFSSPDialog.h"

#include <wx/intl.h>

#include "FlowShopSchedulingProblem.h"
#include "Numbers.h"

using velmora::FlowShopSchedulingProblem;

EditDataFSSPDialog::EditDataFSSPDialog(wxWindow* parent)
    : EditingDialog(parent, _("Edit Data Flow Shop Scheduling Problem"))
{
    if (const FlowShopSchedulingProblem* instance = MainFrame::Get()->fsspData) {
        numberOfJobsText->ChangeValue(FormatCount(instance->GetNumberOfJobs()));
        numberOfMachinesText->ChangeValue(FormatCount(instance->GetNumberOfMachines()));
        ShowMatrix(processingTimesGrid, instance->GetProcessingTimes());
    }
    WatchChanges({processingTimesGrid});
}

void EditDataFSSPDialog::OnDone(wxCommandEvent&)
{
    ApplyAndClose<FlowShopSchedulingProblem>([&](FlowShopSchedulingProblem& instance) {
        const unsigned int jobs = ReadCount(numberOfJobsText);
        const unsigned int machines = ReadCount(numberOfMachinesText);
        // Machines come first: the grid has a row per machine and a column per job.
        instance.SetData(jobs, machines, ReadMatrix(processingTimesGrid, machines, jobs));
    });
}

void EditDataFSSPDialog::OnUpdateDone(wxUpdateUIEvent& event)
{
    event.Enable(CanFinish({}, {processingTimesGrid}));
}
