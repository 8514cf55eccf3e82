#include "CreationDialog.h"

#include "GridSupport.h"
#include "Numbers.h"

void RebuildFromCount(wxGrid* grid, const wxTextCtrl* countField, bool square)
{
    ClearShape(grid, square);
    unsigned int n = 0;
    if (!ParseCount(countField->GetValue(), n))
        return;
    if (square) {
        grid->AppendCols(n);
        NumberColumns(grid);
    }
    grid->AppendRows(n);
    SetAllColumnsReal(grid);
}
