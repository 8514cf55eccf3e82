#include "GridSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <typeinfo>

#include <wx/dcclient.h>
#include <wx/generic/gridctrl.h>
#include <wx/textctrl.h>

#include "NumberTable.h"
#include "Numbers.h"

wxGrid* NewGrid(wxWindow* parent, int rows, int cols, std::initializer_list<wxString> headings,
                int cellAlignment)
{
    wxGrid* grid = new wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    grid->SetTable(new NumberTable(rows, cols), true, wxGrid::wxGridSelectCells);
    SetUpGrid(grid, headings, cellAlignment);
    return grid;
}

void SetUpGrid(wxGrid* grid, std::initializer_list<wxString> headings, int cellAlignment)
{
    grid->EnableEditing(true);
    grid->EnableGridLines(true);
    grid->EnableDragGridSize(false);
    grid->SetMargins(0, 0);
    grid->EnableDragColMove(false);
    grid->EnableDragColSize(true);
    grid->SetColLabelSize(30);
    int col = 0;
    for (const wxString& heading : headings)
        grid->SetColLabelValue(col++, heading);
    grid->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    grid->EnableDragRowSize(true);
    grid->SetRowLabelSize(80);
    grid->SetRowLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    grid->SetDefaultCellAlignment(cellAlignment, wxALIGN_TOP);
}

void ClearShape(wxGrid* grid, bool andColumns)
{
    if (andColumns && grid->GetNumberCols() > 0)
        grid->DeleteCols(0, grid->GetNumberCols());
    if (grid->GetNumberRows() > 0)
        grid->DeleteRows(0, grid->GetNumberRows());
}

void NumberColumns(wxGrid* grid)
{
    for (int col = 0; col < grid->GetNumberCols(); ++col)
        grid->SetColLabelValue(col, FormatCount(col + 1));
}

void SetAllColumnsReal(wxGrid* grid)
{
    for (int col = 0; col < grid->GetNumberCols(); ++col)
        grid->SetColFormatFloat(col, -1, 17);
}

namespace {

// Numbers go straight into a NumberTable, unformatted. SetCellValue would
// also have redrawn the cells and reopened an editor that shows one of them,
// so that it shows the new value: so does this, once for the whole fill.
class DirectFill {
public:
    explicit DirectFill(wxGrid* grid)
        : grid(grid), row(grid->GetGridCursorRow()), col(grid->GetGridCursorCol()),
          editing(grid->IsCellEditControlShown())
    {
        if (editing)
            before = grid->GetCellValue(row, col);
    }

    ~DirectFill()
    {
        if (editing && grid->GetCellValue(row, col) != before) {
            grid->HideCellEditControl();
            grid->ShowCellEditControl();
        }
        grid->Refresh();
    }

    DirectFill(const DirectFill&) = delete;
    DirectFill& operator=(const DirectFill&) = delete;

private:
    wxGrid* grid;
    int row;
    int col;
    bool editing;
    wxString before;
};

bool ValidColumn(NumberTable* table, int col)
{
    return table != nullptr && col >= 0 && col < table->GetNumberCols();
}

// What ReadReal gives for the cell's text.
double ReadCell(const NumberTable::Cell& cell)
{
    switch (cell.kind) {
    case NumberTable::Kind::number:
        return NumberReadBack(cell.number);
    case NumberTable::Kind::text:
        return ReadReal(*cell.text);
    case NumberTable::Kind::empty:
        break;
    }
    return ReadReal(wxString());
}

// What ReadReal gives for the text of cell (row, col): from the table's cell
// where a table is given, otherwise through the grid.
double ReadCellOf(const wxGrid* grid, const NumberTable* table, int row, int col)
{
    return table ? ReadCell(table->At(row, col)) : ReadReal(grid->GetCellValue(row, col));
}

} // namespace

void FillColumn(wxGrid* grid, int col, const std::vector<double>& values)
{
    const int rows = std::min<int>(grid->GetNumberRows(), values.size());
    NumberTable* table = NumberTableOf(grid);
    if (!ValidColumn(table, col)) {
        for (int row = 0; row < rows; ++row)
            grid->SetCellValue(row, col, FormatReal(values[row]));
        return;
    }
    DirectFill fill(grid);
    for (int row = 0; row < rows; ++row)
        table->SetNumber(row, col, values[row]);
}

void FillMatrix(wxGrid* grid, const std::vector<std::vector<double>>& values)
{
    const int rows = std::min<int>(grid->GetNumberRows(), values.size());
    NumberTable* table = NumberTableOf(grid);
    if (!table) {
        for (int row = 0; row < rows; ++row) {
            const int cols = std::min<int>(grid->GetNumberCols(), values[row].size());
            for (int col = 0; col < cols; ++col)
                grid->SetCellValue(row, col, FormatReal(values[row][col]));
        }
        return;
    }
    DirectFill fill(grid);
    for (int row = 0; row < rows; ++row) {
        const int cols = std::min<int>(grid->GetNumberCols(), values[row].size());
        for (int col = 0; col < cols; ++col)
            table->SetNumber(row, col, values[row][col]);
    }
}

std::vector<double> ReadColumn(const wxGrid* grid, int col, unsigned int n)
{
    std::vector<double> values(n, 0.0);
    const unsigned int rows = std::min<unsigned int>(n, grid->GetNumberRows());
    NumberTable* table = NumberTableOf(grid);
    const NumberTable* direct = ValidColumn(table, col) ? table : nullptr;
    for (unsigned int row = 0; row < rows; ++row)
        values[row] = ReadCellOf(grid, direct, row, col);
    return values;
}

std::vector<std::vector<double>> ReadMatrix(const wxGrid* grid, unsigned int rows,
                                            unsigned int cols)
{
    std::vector<std::vector<double>> values(rows, std::vector<double>(cols, 0.0));
    const unsigned int filledRows = std::min<unsigned int>(rows, grid->GetNumberRows());
    const unsigned int filledCols = std::min<unsigned int>(cols, grid->GetNumberCols());
    NumberTable* table = NumberTableOf(grid);
    for (unsigned int row = 0; row < filledRows; ++row)
        for (unsigned int col = 0; col < filledCols; ++col)
            values[row][col] = ReadCellOf(grid, table, row, col);
    return values;
}

namespace {

template <class Test>
bool AnyCell(const wxGrid* grid, Test test)
{
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        for (int col = 0; col < grid->GetNumberCols(); ++col)
            if (test(grid->GetCellValue(row, col)))
                return true;
    return false;
}

} // namespace

bool AllCellsFilled(const wxGrid* grid)
{
    if (const NumberTable* table = NumberTableOf(grid))
        return table->EmptyCells() == 0;
    return !AnyCell(grid, [](const wxString& text) { return text.empty(); });
}

bool AnyCellFilled(const wxGrid* grid)
{
    if (const NumberTable* table = NumberTableOf(grid))
        return table->EmptyCells() < table->CellCount();
    return AnyCell(grid, [](const wxString& text) { return !text.empty(); });
}

bool AllFilled(std::initializer_list<const wxTextCtrl*> fields)
{
    return std::all_of(fields.begin(), fields.end(),
                       [](const wxTextCtrl* field) { return !field->IsEmpty(); });
}

namespace {

// How a column's renderer turns a cell's text into what it shows: the plain
// renderer shows the text, a float renderer of default width in fixed style
// the number printed with its precision (any other text unchanged). Other
// renderers and formats are not known here.
struct Display {
    enum Kind { unknown, plain, real } kind = unknown;
    wxString format;
    // Whether a number cell shows its own text's shape (sign, digits before
    // the point, 17 after it), whatever its digits.
    bool numberShapeKnown = false;

    explicit Display(const wxGridCellRenderer* renderer)
    {
        if (!renderer)
            return;
        if (typeid(*renderer) == typeid(wxGridCellStringRenderer)) {
            kind = plain;
            numberShapeKnown = true;
            return;
        }
        const auto* floatRenderer = dynamic_cast<const wxGridCellFloatRenderer*>(renderer);
        if (!floatRenderer || floatRenderer->GetWidth() != -1
            || (floatRenderer->GetFormat()
                & (wxGRID_FLOAT_FORMAT_SCIENTIFIC | wxGRID_FLOAT_FORMAT_COMPACT)))
            return;
        kind = real;
        const int precision = floatRenderer->GetPrecision();
        const wxString conversion =
            floatRenderer->GetFormat() & wxGRID_FLOAT_FORMAT_UPPER ? "F" : "f";
        format = precision == -1 ? "%" + conversion
                                 : wxString::Format("%%.%d", precision) + conversion;
        numberShapeKnown = precision == 17;
    }

    wxString Shown(const wxString& text) const
    {
        double value;
        if (kind == real && text.ToDouble(&value))
            return wxString::Format(format, value);
        return text;
    }
};

// The widths of the texts that cells show, measured once per shape of text
// and font. Texts of one shape (differing only in their digits) have one
// width when all digits are equally wide, as they are in common interface
// fonts; a test compares the widths with the framework's.
class TextWidths {
public:
    explicit TextWidths(wxGrid* grid) : dc(grid->GetGridWindow()) { numberWidths.fill(-1); }

    // The font of the texts measured next.
    void UseFont(const wxFont& font)
    {
        if (font == current)
            return;
        current = font;
        textWidths.clear();
        numberWidths.fill(-1);
    }

    int Of(const wxString& text)
    {
        const auto known = textWidths.try_emplace(Shape(text), 0);
        if (known.second)
            known.first->second = Measure(text);
        return known.first->second;
    }

    // A number cell's width, measured on `shown` the first time its shape
    // (see NumberShape) comes up.
    template <class Shown>
    int OfNumber(int shape, Shown shown)
    {
        int& width = numberWidths[shape];
        if (width < 0)
            width = Measure(shown());
        return width;
    }

    // As the framework measures a column label; the columns numbered 1 to
    // n have labels of few shapes too.
    int OfLabel(const wxGrid* grid, int col)
    {
        const wxString label = grid->GetColLabelValue(col);
        const wxFont font = grid->GetLabelFont();
        if (!(font == labelFont)) {
            labelFont = font;
            labelExtents.clear();
        }
        const auto known = labelExtents.try_emplace(Shape(label));
        if (known.second) {
            dc.SetFont(font);
            dc.GetMultiLineTextExtent(label, &known.first->second.x, &known.first->second.y);
        }
        return grid->GetColLabelTextOrientation() == wxVERTICAL ? known.first->second.y
                                                                : known.first->second.x;
    }

private:
    static wxString Shape(const wxString& text)
    {
        wxString shape(text);
        for (auto it = shape.begin(); it != shape.end(); ++it)
            if (wxIsdigit(*it))
                *it = '0';
        return shape;
    }

    // The text renderers' own measure of their best width.
    int Measure(const wxString& text)
    {
        dc.SetFont(current);
        wxCoord width = 0, height = 0;
        dc.GetMultiLineTextExtent(text, &width, &height);
        return width;
    }

    wxClientDC dc;
    wxFont current;
    std::map<wxString, int> textWidths;
    std::array<int, 64> numberWidths;
    wxFont labelFont;
    std::map<wxString, wxSize> labelExtents;
};

// The shape of a number cell's text, from its value alone: the sign and the
// count of digits before the point (17 always follow it). -1 where the text
// is better looked at (no finite value, or one too large to count its digits
// with exact powers of ten).
int NumberShape(double value)
{
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || magnitude >= 1e22)
        return -1;
    // Rounding to 17 decimals never carries into a new digit before the
    // point: next to a power of ten, doubles are further apart than that.
    int digits = 1;
    for (double power = 10; magnitude >= power; power *= 10)
        ++digits;
    return (std::signbit(value) ? 32 : 0) + digits;
}

// The widest text that the cells of `col` show, or -1 when their renderer is
// not known here.
int WidestCell(wxGrid* grid, int col, TextWidths& widths)
{
    const NumberTable* table = NumberTableOf(grid);
    if (table && table->ColumnsAreUniform()) {
        // Every cell of the column has the column's renderer and font.
        if (grid->GetNumberRows() == 0)
            return 0;
        const wxGridCellRendererPtr renderer(grid->GetCellRenderer(0, col));
        const Display display(renderer.get());
        if (display.kind == Display::unknown)
            return -1;
        widths.UseFont(grid->GetCellFont(0, col));
        const int rows = grid->GetNumberRows();
        int widest = 0;
        for (int row = 0; row < rows; ++row) {
            const NumberTable::Cell& cell = table->At(row, col);
            const int shape = cell.kind == NumberTable::Kind::number && display.numberShapeKnown
                                  ? NumberShape(cell.number)
                                  : -1;
            const int width =
                shape >= 0
                    ? widths.OfNumber(shape, [&] { return display.Shown(NumberText(cell.number)); })
                    : widths.Of(display.Shown(grid->GetCellValue(row, col)));
            widest = std::max(widest, width);
        }
        return widest;
    }

    int widest = 0;
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        const wxGridCellRendererPtr renderer(grid->GetCellRenderer(row, col));
        const Display display(renderer.get());
        if (display.kind == Display::unknown)
            return -1;
        widths.UseFont(grid->GetCellFont(row, col));
        widest = std::max(widest, widths.Of(display.Shown(grid->GetCellValue(row, col))));
    }
    return widest;
}

void Fit(wxGrid* grid, int col, TextWidths& widths)
{
    // As AutoSizeColumn does: an open editor would otherwise keep its text
    // out of the measurement.
    if (grid->IsCellEditControlShown()) {
        grid->HideCellEditControl();
        grid->SaveEditControlValue();
    }

    const int widestCell = WidestCell(grid, col, widths);
    if (widestCell < 0) {
        grid->AutoSizeColumn(col, true);
        return;
    }
    const int width = std::max(widestCell, widths.OfLabel(grid, col));

    // As the framework does: room around the text becomes the column's width
    // and minimum; a column with nothing to show, neither cell nor label,
    // keeps the width and minimum that it has.
    if (width == 0)
        return;
    grid->SetColSize(col, width + 10);
    grid->SetColMinimalWidth(col, width + 10);
}

} // namespace

void FitColumn(wxGrid* grid, int col)
{
    TextWidths widths(grid);
    Fit(grid, col, widths);
}

void FitColumns(wxGrid* grid)
{
    wxGridUpdateLocker noUpdates(grid);
    // Columns of one grid mostly show texts of the same few shapes.
    TextWidths widths(grid);
    for (int col = 0; col < grid->GetNumberCols(); ++col)
        Fit(grid, col, widths);
}
