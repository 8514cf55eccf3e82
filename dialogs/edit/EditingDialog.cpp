/*
 * Sizes an empty grid from the matrix, taking the column count from its first row, or none if the
 * matrix is empty.
 */
#include "EditingDialog.h"

void ShowMatrix(wxGrid* grid, const velmora::Matrix& values)
{
    grid->AppendRows(values.size());
    grid->AppendCols(values.empty() ? 0 : values.front().size());
    FillMatrix(grid, values);
    SetAllColumnsReal(grid);
    NumberColumns(grid);
    FitColumns(grid);
}
