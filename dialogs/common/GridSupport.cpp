#include "GridSupport.h"

#include <algorithm>
#include <set>
#include <typeinfo>

#include <wx/dcclient.h>
#include <wx/generic/gridctrl.h>
#include <wx/textctrl.h>

#include "Numbers.h"

wxGrid* NewGrid(wxWindow* parent, int rows, int cols, std::initializer_list<wxString> headings,
                int cellAlignment)
{
    wxGrid* grid = new wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    grid->CreateGrid(rows, cols, wxGrid::wxGridSelectCells);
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
    return grid;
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

void SetRealColumns(wxGrid* grid, std::initializer_list<int> columns)
{
    for (int col : columns)
        grid->SetColFormatFloat(col, -1, 17);
}

void SetAllColumnsReal(wxGrid* grid)
{
    for (int col = 0; col < grid->GetNumberCols(); ++col)
        grid->SetColFormatFloat(col, -1, 17);
}

void FillColumn(wxGrid* grid, int col, const std::vector<double>& values)
{
    const int rows = std::min<int>(grid->GetNumberRows(), values.size());
    for (int row = 0; row < rows; ++row)
        grid->SetCellValue(row, col, FormatReal(values[row]));
}

void FillMatrix(wxGrid* grid, const std::vector<std::vector<double>>& values)
{
    const int rows = std::min<int>(grid->GetNumberRows(), values.size());
    for (int row = 0; row < rows; ++row) {
        const int cols = std::min<int>(grid->GetNumberCols(), values[row].size());
        for (int col = 0; col < cols; ++col)
            grid->SetCellValue(row, col, FormatReal(values[row][col]));
    }
}

std::vector<double> ReadColumn(const wxGrid* grid, int col, unsigned int n)
{
    std::vector<double> values(n, 0.0);
    const unsigned int rows = std::min<unsigned int>(n, grid->GetNumberRows());
    for (unsigned int row = 0; row < rows; ++row)
        values[row] = ReadReal(grid->GetCellValue(row, col));
    return values;
}

std::vector<std::vector<double>> ReadMatrix(const wxGrid* grid, unsigned int rows,
                                            unsigned int cols)
{
    std::vector<std::vector<double>> values(rows, std::vector<double>(cols, 0.0));
    const unsigned int filledRows = std::min<unsigned int>(rows, grid->GetNumberRows());
    const unsigned int filledCols = std::min<unsigned int>(cols, grid->GetNumberCols());
    for (unsigned int row = 0; row < filledRows; ++row)
        for (unsigned int col = 0; col < filledCols; ++col)
            values[row][col] = ReadReal(grid->GetCellValue(row, col));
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
    return !AnyCell(grid, [](const wxString& text) { return text.empty(); });
}

bool AnyCellFilled(const wxGrid* grid)
{
    return AnyCell(grid, [](const wxString& text) { return !text.empty(); });
}

bool AllFilled(std::initializer_list<const wxTextCtrl*> fields)
{
    return std::all_of(fields.begin(), fields.end(),
                       [](const wxTextCtrl* field) { return !field->IsEmpty(); });
}

namespace {

// What a cell shows, when its renderer draws text: the plain renderer shows
// the cell's text, a float renderer of default width and fixed style the
// number printed with its precision (any other text unchanged). Other
// renderers and formats have no answer here.
bool DisplayedText(const wxGrid* grid, const wxGridCellRenderer* renderer, int row, int col,
                   wxString& text)
{
    text = grid->GetCellValue(row, col);
    if (typeid(*renderer) == typeid(wxGridCellStringRenderer))
        return true;
    const auto* floatRenderer = dynamic_cast<const wxGridCellFloatRenderer*>(renderer);
    if (!floatRenderer || floatRenderer->GetWidth() != -1
        || (floatRenderer->GetFormat() & (wxGRID_FLOAT_FORMAT_SCIENTIFIC | wxGRID_FLOAT_FORMAT_COMPACT)))
        return false;
    double value;
    if (text.ToDouble(&value)) {
        const int precision = floatRenderer->GetPrecision();
        text = precision == -1 ? wxString::Format("%f", value)
                               : wxString::Format("%.*f", precision, value);
    }
    return true;
}

// Texts of one shape have one width when all digits are equally wide.
wxString Shape(const wxString& text)
{
    wxString shape(text);
    for (auto it = shape.begin(); it != shape.end(); ++it)
        if (wxIsdigit(*it))
            *it = '0';
    return shape;
}

} // namespace

void FitColumn(wxGrid* grid, int col)
{
    // As AutoSizeColumn does: an open editor would otherwise keep its text
    // out of the measurement.
    if (grid->IsCellEditControlShown()) {
        grid->HideCellEditControl();
        grid->SaveEditControlValue();
    }

    wxClientDC dc(grid->GetGridWindow());
    std::set<wxString> measured;
    int width = 0;
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        const wxGridCellRendererPtr renderer(grid->GetCellRenderer(row, col));
        wxString text;
        if (!renderer || !DisplayedText(grid, renderer.get(), row, col, text)) {
            grid->AutoSizeColumn(col, true);
            return;
        }
        if (!measured.insert(Shape(text)).second)
            continue;
        // The text renderers' own measure of their best size.
        dc.SetFont(grid->GetCellFont(row, col));
        wxCoord textWidth = 0, textHeight = 0;
        dc.GetMultiLineTextExtent(text, &textWidth, &textHeight);
        width = std::max(width, textWidth);
    }

    wxCoord labelWidth = 0, labelHeight = 0;
    dc.SetFont(grid->GetLabelFont());
    dc.GetMultiLineTextExtent(grid->GetColLabelValue(col), &labelWidth, &labelHeight);
    if (grid->GetColLabelTextOrientation() == wxVERTICAL)
        labelWidth = labelHeight;
    width = std::max(width, labelWidth);

    // As the framework does: room around the text becomes the column's width
    // and minimum; a column with nothing to show gets the default width and
    // keeps its minimum.
    if (width == 0) {
        grid->SetColSize(col, grid->GetDefaultColSize());
        return;
    }
    grid->SetColSize(col, width + 10);
    grid->SetColMinimalWidth(col, width + 10);
}

void FitColumns(wxGrid* grid)
{
    wxGridUpdateLocker noUpdates(grid);
    for (int col = 0; col < grid->GetNumberCols(); ++col)
        FitColumn(grid, col);
}
