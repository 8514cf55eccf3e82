#ifndef VELMORA_GUI_GRIDSUPPORT_H
#define VELMORA_GUI_GRIDSUPPORT_H

// The grids of the creation, editing and evaluation dialogs: their common
// set-up, their shape, moving the library's vectors and matrices in and out
// of cells, and fitting columns to their contents.

#include <initializer_list>
#include <vector>

#include <wx/grid.h>

class wxTextCtrl;

// Creates a grid over a NumberTable with the set-up every dialog grid
// shares (SetUpGrid).
wxGrid* NewGrid(wxWindow* parent, int rows, int cols,
                std::initializer_list<wxString> headings = {},
                int cellAlignment = wxALIGN_RIGHT);

// The set-up every dialog grid shares, once its table is in place: cells
// editable, column labels 30 high and centred, row labels 80 wide and
// centred, rows numbered by the grid. `headings` label the first columns.
void SetUpGrid(wxGrid* grid, std::initializer_list<wxString> headings = {},
               int cellAlignment = wxALIGN_RIGHT);

// Removes every row (and, with `andColumns`, every column); the cells go with
// them.
void ClearShape(wxGrid* grid, bool andColumns);

// Labels the columns 1 to n, the way square matrices and schedules are shown.
void NumberColumns(wxGrid* grid);

// Shows every column's cells as reals with 17 digits after the point and
// edits them with the float editor.
void SetAllColumnsReal(wxGrid* grid);

// Writes values[i] into cell (i, col), values[r][c] into cell (r, c).
void FillColumn(wxGrid* grid, int col, const std::vector<double>& values);
void FillMatrix(wxGrid* grid, const std::vector<std::vector<double>>& values);

// Reads n values of a column, values[r][c] of rows x cols cells. Entries
// beyond the grid's rows or columns stay 0, as do cells without a number.
std::vector<double> ReadColumn(const wxGrid* grid, int col, unsigned int n);
std::vector<std::vector<double>> ReadMatrix(const wxGrid* grid, unsigned int rows,
                                            unsigned int cols);

// Only emptiness counts, never the content; a grid without cells passes.
bool AllCellsFilled(const wxGrid* grid);
bool AnyCellFilled(const wxGrid* grid);
bool AllFilled(std::initializer_list<const wxTextCtrl*> fields);

// Fits columns to what they show and makes that width their minimum, as
// wxGrid::AutoSizeColumn(col, true) does, but measuring one text per shape
// of text instead of every cell, which keeps 300 x 300 grids fast (the
// framework measures 90,000 texts each). Texts that differ only in their
// digits count as one shape, which assumes that all digits have the same
// width, as they do in common interface fonts; a test compares the widths
// with AutoSizeColumns.
void FitColumns(wxGrid* grid);
void FitColumn(wxGrid* grid, int col);

#endif
