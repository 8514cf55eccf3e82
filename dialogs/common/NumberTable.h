#ifndef VELMORA_GUI_NUMBERTABLE_H
#define VELMORA_GUI_NUMBERTABLE_H

// The table behind the dialogs' grids. Through the wxGrid API it behaves as
// the framework's wxGridStringTable: the same texts, labels, attributes and
// notifications of the grid. What differs is how it holds the cells: a value
// that a dialog fills in is kept as a double and formatted only when its text
// is asked for (mostly when the cell is drawn), which keeps three grids of
// 300 x 300 reals quick to fill; and it counts its empty cells as they
// change, so that the enabling rules need not look at every cell.
//
// A cell is empty, a number (what FillColumn and FillMatrix store), or a text
// (whatever SetValue was given: what the user typed or pasted, kept exactly).

#include <cstddef>
#include <memory>
#include <vector>

#include <wx/grid.h>

// The text of a number cell: what FormatReal gives, fixed-point with 17 digits
// after the point, written without going through printf.
wxString NumberText(double value);

// What ReadReal gives for NumberText(value), without reading the text where
// the value itself is the answer.
double NumberReadBack(double value);

class NumberTable : public wxGridTableBase {
public:
    enum class Kind : unsigned char { empty, number, text };

    struct Cell {
        Kind kind = Kind::empty;
        double number = 0;
        std::unique_ptr<wxString> text;
    };

    NumberTable(int rows, int cols);

    int GetNumberRows() override { return static_cast<int>(cells.size()); }
    int GetNumberCols() override { return cols; }
    bool IsEmptyCell(int row, int col) override;
    wxString GetValue(int row, int col) override;
    void SetValue(int row, int col, const wxString& value) override;

    void Clear() override;
    bool InsertRows(size_t pos = 0, size_t numRows = 1) override;
    bool AppendRows(size_t numRows = 1) override;
    bool DeleteRows(size_t pos = 0, size_t numRows = 1) override;
    bool InsertCols(size_t pos = 0, size_t numCols = 1) override;
    bool AppendCols(size_t numCols = 1) override;
    bool DeleteCols(size_t pos = 0, size_t numCols = 1) override;

    wxString GetRowLabelValue(int row) override;
    wxString GetColLabelValue(int col) override;
    wxString GetCornerLabelValue() const override { return cornerLabel; }
    void SetRowLabelValue(int row, const wxString& label) override;
    void SetColLabelValue(int col, const wxString& label) override;
    void SetCornerLabelValue(const wxString& label) override { cornerLabel = label; }

    // Attributes stay with the attribute provider; the table only notes
    // whether any cell or row has its own, since otherwise every cell of a
    // column is drawn, and so measured, the same way.
    void SetAttr(wxGridCellAttr* attr, int row, int col) override;
    void SetRowAttr(wxGridCellAttr* attr, int row) override;
    bool CanMeasureColUsingSameAttr(int col) const override;
    bool ColumnsAreUniform() const { return !cellOrRowAttributes; }

    // The grid helpers' direct access. SetNumber does not refresh the grid.
    const Cell& At(int row, int col) const { return cells[row][col]; }
    void SetNumber(int row, int col, double value);
    size_t EmptyCells() const { return emptyCells; }
    size_t CellCount() const { return cells.size() * static_cast<size_t>(cols); }

private:
    using Row = std::vector<Cell>;

    bool Inside(int row, int col) const;
    void MakeEmpty(Cell& cell);
    void Notify(int request, int first, int second = -1);

    std::vector<Row> cells;
    int cols;
    size_t emptyCells;
    bool cellOrRowAttributes = false;

    // Only the labels that were set, as the string table keeps them.
    wxArrayString rowLabels;
    wxArrayString colLabels;
    wxString cornerLabel;
};

// The grid's table when it is a NumberTable, else null.
NumberTable* NumberTableOf(const wxGrid* grid);

#endif
