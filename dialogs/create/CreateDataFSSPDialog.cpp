/*
 * Builds a flow shop instance from a grid whose shape follows two counts: the job count sets the
 * columns, the machine count the rows. Generate fills the whole matrix from a drawn instance and
 * Create reads it back at machines x jobs, so the two counts must not be swapped anywhere.
 */
#include "CreateDataFSSPDialog.h"

#include <wx/intl.h>

#include "FlowShopSchedulingProblem.h"
#include "GridSupport.h"
#include "Numbers.h"

CreateDataFSSPDialog::CreateDataFSSPDialog(wxWindow* parent)
    : CreationDialog(parent, _("Create Data Flow Shop Scheduling Problem"))
{
    numberOfJobsText->SetValidator(CountValidator());
    numberOfMachinesText->SetValidator(CountValidator());
    const wxFloatingPointValidator<double> real = NonNegativeRealValidator();
    minProcessingTimeText->SetValidator(real);
    maxProcessingTimeText->SetValidator(real);
}

void CreateDataFSSPDialog::OnNumberOfJobsChanged(wxCommandEvent&)
{
    // Rows are left alone, so editing one count keeps the other dimension.
    RebuildColumns(processingTimesGrid, numberOfJobsText);
}

void CreateDataFSSPDialog::OnNumberOfMachinesChanged(wxCommandEvent&)
{
    RebuildRows(processingTimesGrid, numberOfMachinesText);
}

void CreateDataFSSPDialog::OnGridCellChanged(wxGridEvent& event)
{
    FitColumn(processingTimesGrid, event.GetCol());
}

void CreateDataFSSPDialog::OnGenerate(wxCommandEvent&)
{
    ReportingFailures(this, [&] {
        const velmora::FlowShopSchedulingProblem drawn(
            ReadCount(numberOfJobsText), ReadCount(numberOfMachinesText),
            ReadReal(minProcessingTimeText), ReadReal(maxProcessingTimeText), IntegerMode());
        // The whole matrix at once; with 3 jobs and 2 machines that is 2 rows of 3 cells.
        FillMatrix(processingTimesGrid, drawn.GetProcessingTimes());
        FitColumns(processingTimesGrid);
    });
}

void CreateDataFSSPDialog::OnUpdateGenerate(wxUpdateUIEvent& event)
{
    event.Enable(AllFilled({numberOfJobsText, numberOfMachinesText, minProcessingTimeText,
                            maxProcessingTimeText}));
}

void CreateDataFSSPDialog::OnCreate(wxCommandEvent&)
{
    ReportingFailures(this, [&] {
        const unsigned int jobs = ReadCount(numberOfJobsText);
        const unsigned int machines = ReadCount(numberOfMachinesText);
        // Rows first, then columns: ReadMatrix takes machines then jobs, while the constructor
        // takes jobs then machines.
        StoreAndClose(new velmora::FlowShopSchedulingProblem(
            jobs, machines, ReadMatrix(processingTimesGrid, machines, jobs)));
    });
}

void CreateDataFSSPDialog::OnUpdateCreate(wxUpdateUIEvent& event)
{
    // The processing-time bounds are not needed, as Create never reads them.
    event.Enable(AllFilled({numberOfJobsText, numberOfMachinesText})
                 && AllCellsFilled(processingTimesGrid));
}
