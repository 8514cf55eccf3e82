#include "CreationDialog.h"

#include "GridSupport.h"
#include "Numbers.h"

namespace {

// The count that shapes a grid, or none: then the grid keeps no rows or
// columns of that dimension, and nothing is allocated for them.
bool ShapingCount(const wxTextCtrl* countField, unsigned int& n)
{
    return ParseCount(countField->GetValue(), n);
}

} // namespace

void RebuildRows(wxGrid* grid, const wxTextCtrl* countField)
{
    ClearShape(grid, false);
    unsigned int n = 0;
    if (!ShapingCount(countField, n))
        return;
    grid->AppendRows(n);
    SetAllColumnsReal(grid);
}

void RebuildColumns(wxGrid* grid, const wxTextCtrl* countField)
{
    if (grid->GetNumberCols() > 0)
        grid->DeleteCols(0, grid->GetNumberCols());
    unsigned int n = 0;
    if (!ShapingCount(countField, n))
        return;
    grid->AppendCols(n);
    SetAllColumnsReal(grid);
    NumberColumns(grid);
}

void RebuildSquare(wxGrid* grid, const wxTextCtrl* countField)
{
    RebuildSquares({grid}, countField);
}

void RebuildSquares(std::initializer_list<wxGrid*> grids, const wxTextCtrl* countField)
{
    for (wxGrid* grid : grids)
        ClearShape(grid, true);
    unsigned int n = 0;
    if (!ShapingCount(countField, n))
        return;
    for (wxGrid* grid : grids) {
        grid->AppendCols(n);
        grid->AppendRows(n);
        SetAllColumnsReal(grid);
        NumberColumns(grid);
    }
}
