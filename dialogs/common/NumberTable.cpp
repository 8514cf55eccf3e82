/*
 * Keeps the dialogs' cells in a grid table as empty, number or text cells and keeps `emptyCells`
 * equal to the number of empty cells through every change, whether made by setting a value,
 * clearing or changing the shape. Shape changes are announced to the attached grid through Notify
 * with the same messages and arguments the string table sends. Labels are stored only once set,
 * and the table records whether any cell or row was given its own attribute so column fitting can
 * take the fast path.
 */
#include "NumberTable.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <iterator>

#include "Numbers.h"

namespace {

// printf writes the locale's decimal separator, to_chars always a point.
bool PointIsDecimalSeparator()
{
    // Only a decimal separator that is exactly "." counts; with "," NumberText falls back to
    // FormatReal, so the text still matches what FormatReal would give.
    const char* point = std::localeconv()->decimal_point;
    return point[0] == '.' && point[1] == '\0';
}

} // namespace

wxString NumberText(double value)
{
    if (!PointIsDecimalSeparator())
        return FormatReal(value);
    // The largest double has 309 digits before the point.
    char text[400];
    // With sign, 309 integer digits, the point and 17 decimals, the text is at most 328
    // characters, so the buffer cannot overflow; 0.5 gives "0.50000000000000000".
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 17);
    // to_chars writes no terminator, so the length comes from `written.ptr`.
    return wxString::FromAscii(text, written.ptr - text);
}

// For example, 1e-20 is written as "0.00000000000000000", which reads back as 0, so small and
// non-finite values are routed through the text.
double NumberReadBack(double value)
{
    // From 0.1 up, 17 digits after the point are at least 17 significant
    // digits, which tell every double from its neighbours: the text reads
    // back as the value itself. Smaller values lose digits in the text.
    if (std::isfinite(value) && std::fabs(value) >= 0.1 && PointIsDecimalSeparator())
        return value;
    return ReadReal(NumberText(value));
}

// Every default Cell is empty, so the count starts at rows × cols; the cast to size_t makes the
// product in size_t rather than int.
NumberTable::NumberTable(int rows, int cols)
    : cells(rows), cols(cols), emptyCells(static_cast<size_t>(rows) * cols)
{
    for (Row& row : cells)
        row.resize(cols);
}

bool NumberTable::Inside(int row, int col) const
{
    return row >= 0 && static_cast<size_t>(row) < cells.size() && col >= 0 && col < cols;
}

bool NumberTable::IsEmptyCell(int row, int col)
{
    // An index outside the table fails the check and then reports the cell as empty.
    wxCHECK_MSG(Inside(row, col), true, "invalid row or column index in NumberTable");
    return cells[row][col].kind == Kind::empty;
}

wxString NumberTable::GetValue(int row, int col)
{
    wxCHECK_MSG(Inside(row, col), wxEmptyString, "invalid row or column index in NumberTable");
    const Cell& cell = cells[row][col];
    switch (cell.kind) {
    // Number cells keep no text; it is formatted again on every request.
    case Kind::number:
        return NumberText(cell.number);
    case Kind::text:
        return *cell.text;
    case Kind::empty:
        break;
    }
    return wxEmptyString;
}

void NumberTable::SetValue(int row, int col, const wxString& value)
{
    wxCHECK_RET(Inside(row, col), "invalid row or column index in NumberTable");
    Cell& cell = cells[row][col];
    // An empty string makes the cell empty rather than an empty text, so the empty count stays
    // exact when the user clears a cell.
    if (value.empty()) {
        MakeEmpty(cell);
        return;
    }
    // The count drops only on a change from empty; replacing a text or a number leaves it
    // unchanged.
    if (cell.kind == Kind::empty)
        --emptyCells;
    cell.kind = Kind::text;
    // `number` keeps its old value, but only `kind` decides what is read.
    cell.text = std::make_unique<wxString>(value);
}

void NumberTable::SetNumber(int row, int col, double value)
{
    wxCHECK_RET(Inside(row, col), "invalid row or column index in NumberTable");
    Cell& cell = cells[row][col];
    if (cell.kind == Kind::empty)
        --emptyCells;
    cell.kind = Kind::number;
    cell.number = value;
    // Drops any text the cell held before, so a number cell owns no string.
    cell.text.reset();
}

void NumberTable::MakeEmpty(Cell& cell)
{
    // The count rises only for a cell that was not already empty, so emptying twice counts once.
    if (cell.kind != Kind::empty)
        ++emptyCells;
    cell.kind = Kind::empty;
    cell.text.reset();
}

void NumberTable::Clear()
{
    // Only the contents go; the shape, the labels and the attribute flag stay.
    for (Row& row : cells)
        for (Cell& cell : row)
            MakeEmpty(cell);
}

void NumberTable::Notify(int request, int first, int second)
{
    // Without an attached grid the table changes silently, as it does before SetTable.
    if (wxGrid* grid = GetView()) {
        wxGridTableMessage message(this, request, first, second);
        grid->ProcessTableMessage(message);
    }
}

// The rows and columns change, and the grid hears of it, as with the string
// table: the same requests with the same arguments, the same failures.

bool NumberTable::InsertRows(size_t pos, size_t numRows)
{
    // A position at or past the end becomes an append, sending the append message instead.
    if (pos >= cells.size())
        return AppendRows(numRows);
    std::vector<Row> added(numRows);
    for (Row& row : added)
        row.resize(cols);
    cells.insert(cells.begin() + pos, std::make_move_iterator(added.begin()),
                 std::make_move_iterator(added.end()));
    // Each new row brings `cols` empty cells: 2 rows into 5 columns add 10.
    emptyCells += numRows * cols;
    Notify(wxGRIDTABLE_NOTIFY_ROWS_INSERTED, pos, numRows);
    return true;
}

bool NumberTable::AppendRows(size_t numRows)
{
    const size_t first = cells.size();
    cells.resize(first + numRows);
    for (size_t row = first; row < cells.size(); ++row)
        cells[row].resize(cols);
    emptyCells += numRows * cols;
    Notify(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, numRows);
    return true;
}

bool NumberTable::DeleteRows(size_t pos, size_t numRows)
{
    const size_t count = cells.size();
    if (pos >= count) {
        wxFAIL_MSG(wxString::Format("Called NumberTable::DeleteRows(pos=%zu, N=%zu)\n"
                                    "Pos value is invalid for present table with %zu rows",
                                    pos, numRows, count));
        return false;
    }
    // The count is clamped to the rows that exist: 5 rows from position 8 of 10 remove 2.
    numRows = std::min(numRows, count - pos);
    // Empty cells are subtracted before the rows are erased; the bool counts as 0 or 1.
    for (size_t row = pos; row < pos + numRows; ++row)
        for (const Cell& cell : cells[row])
            emptyCells -= cell.kind == Kind::empty;
    cells.erase(cells.begin() + pos, cells.begin() + pos + numRows);
    Notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, pos, numRows);
    return true;
}

bool NumberTable::InsertCols(size_t pos, size_t numCols)
{
    if (pos >= static_cast<size_t>(cols))
        return AppendCols(numCols);
    // Labels that were set move right with their columns; the new columns
    // get the default labels of their places.
    if (!colLabels.empty() && pos <= colLabels.size()) {
        // Only done when stored labels reach `pos`; each inserted slot then gets the default label
        // of its new position.
        colLabels.Insert(wxEmptyString, pos, numCols);
        for (size_t col = pos; col < pos + numCols; ++col)
            colLabels[col] = wxGridTableBase::GetColLabelValue(col);
    }
    for (Row& row : cells) {
        Row added(numCols);
        row.insert(row.begin() + pos, std::make_move_iterator(added.begin()),
                   std::make_move_iterator(added.end()));
    }
    cols += numCols;
    // Every existing row gains `numCols` empty cells.
    emptyCells += cells.size() * numCols;
    Notify(wxGRIDTABLE_NOTIFY_COLS_INSERTED, pos, numCols);
    return true;
}

bool NumberTable::AppendCols(size_t numCols)
{
    // Appended columns get no stored labels, so they show default labels.
    for (Row& row : cells)
        row.resize(row.size() + numCols);
    cols += numCols;
    emptyCells += cells.size() * numCols;
    Notify(wxGRIDTABLE_NOTIFY_COLS_APPENDED, numCols);
    return true;
}

bool NumberTable::DeleteCols(size_t pos, size_t numCols)
{
    const size_t count = cols;
    if (pos >= count) {
        wxFAIL_MSG(wxString::Format("Called NumberTable::DeleteCols(pos=%zu, N=%zu)\n"
                                    "Pos value is invalid for present table with %zu cols",
                                    pos, numCols, count));
        return false;
    }
    // The string table removes the column shown at `pos`, which differs
    // from column `pos` only when the user may reorder columns.
    const size_t first = GetView() ? GetView()->GetColAt(pos) : pos;
    // Clamped from `first`, the column actually removed, not from `pos`.
    numCols = std::min(numCols, count - first);
    if (!colLabels.empty() && first < colLabels.size())
        colLabels.RemoveAt(first, std::min(numCols, colLabels.size() - first));
    for (Row& row : cells) {
        for (size_t col = first; col < first + numCols; ++col)
            emptyCells -= row[col].kind == Kind::empty;
        row.erase(row.begin() + first, row.begin() + first + numCols);
    }
    cols -= numCols;
    // The grid is told `pos`, the shown position, as the string table tells it.
    Notify(wxGRIDTABLE_NOTIFY_COLS_DELETED, pos, numCols);
    return true;
}

wxString NumberTable::GetRowLabelValue(int row)
{
    if (row >= 0 && static_cast<size_t>(row) < rowLabels.size())
        return rowLabels[row];
    return wxGridTableBase::GetRowLabelValue(row);
}

wxString NumberTable::GetColLabelValue(int col)
{
    if (col >= 0 && static_cast<size_t>(col) < colLabels.size())
        return colLabels[col];
    return wxGridTableBase::GetColLabelValue(col);
}

void NumberTable::SetRowLabelValue(int row, const wxString& label)
{
    wxCHECK_RET(row >= 0, "invalid row index in NumberTable");
    // Setting row 3 with nothing stored first stores the defaults of rows 0 to 2, so their labels
    // look the same as before.
    while (rowLabels.size() <= static_cast<size_t>(row))
        rowLabels.Add(wxGridTableBase::GetRowLabelValue(rowLabels.size()));
    rowLabels[row] = label;
}

void NumberTable::SetColLabelValue(int col, const wxString& label)
{
    wxCHECK_RET(col >= 0, "invalid column index in NumberTable");
    while (colLabels.size() <= static_cast<size_t>(col))
        colLabels.Add(wxGridTableBase::GetColLabelValue(colLabels.size()));
    colLabels[col] = label;
}

void NumberTable::SetAttr(wxGridCellAttr* attr, int row, int col)
{
    // The flag is only ever set, never cleared, so once any cell or row gets its own attribute,
    // columns are measured cell by cell from then on.
    if (attr)
        cellOrRowAttributes = true;
    wxGridTableBase::SetAttr(attr, row, col);
}

void NumberTable::SetRowAttr(wxGridCellAttr* attr, int row)
{
    if (attr)
        cellOrRowAttributes = true;
    wxGridTableBase::SetRowAttr(attr, row);
}

bool NumberTable::CanMeasureColUsingSameAttr(int) const
{
    // While false, the grid measures each cell with its own attributes instead of one per column.
    return !cellOrRowAttributes;
}

NumberTable* NumberTableOf(const wxGrid* grid)
{
    // Grids with any other table type give null.
    return dynamic_cast<NumberTable*>(grid->GetTable());
}
