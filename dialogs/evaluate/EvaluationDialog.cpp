/*
 * Grid helpers the evaluation dialogs share; all three work on row 0 only, the grid's single row.
 */
#include "EvaluationDialog.h"

#include <algorithm>
#include <limits>

void SetUpScheduleColumns(wxGrid* grid, unsigned int n)
{
    grid->AppendCols(n);
    for (unsigned int col = 0; col < n; ++col) {
        // With n = 5, the columns are labelled 1 to 5 and each cell's editor accepts whole numbers
        // 1 to 5.
        grid->SetCellEditor(0, col, new wxGridCellNumberEditor(1, n));
        grid->SetColLabelValue(col, FormatCount(col + 1));
    }
}

velmora::Schedule ReadSchedule(const wxGrid* grid)
{
    velmora::Schedule schedule;
    for (int col = 0; col < grid->GetNumberCols(); ++col) {
        unsigned long number = 0;
        // A number beyond 32 bits is skipped too: truncated, it could pass
        // for a valid element.
        if (grid->GetCellValue(0, col).ToULong(&number, 10)
            && number <= std::numeric_limits<unsigned int>::max())
            schedule.push_back(static_cast<unsigned int>(number));
    }
    return schedule;
}

void WriteSchedule(wxGrid* grid, const velmora::Schedule& schedule)
{
    // Writing stops at the shorter of grid and schedule: a schedule of 5 entries written into 3
    // columns fills 3 cells and drops the rest.
    const int cols = std::min<int>(grid->GetNumberCols(), schedule.size());
    for (int col = 0; col < cols; ++col)
        grid->SetCellValue(0, col, FormatCount(schedule[col]));
}
