#include "PointSupport.h"

#include <algorithm>

#include <wx/grid.h>
#include <wx/textctrl.h>

#include "Numbers.h"

void FillPoints(wxGrid* grid, const std::vector<velmora::Point>& points, unsigned int offset)
{
    if (points.size() <= offset)
        return;
    const int rows = std::min<size_t>(grid->GetNumberRows(), points.size() - offset);
    for (int row = 0; row < rows; ++row) {
        grid->SetCellValue(row, 0, FormatReal(points[row + offset].x));
        grid->SetCellValue(row, 1, FormatReal(points[row + offset].y));
    }
}

std::vector<velmora::Point> ReadPoints(const wxGrid* grid, unsigned int n, unsigned int offset)
{
    std::vector<velmora::Point> points(n + offset, velmora::Point(0, 0));
    const unsigned int rows = std::min<unsigned int>(n, grid->GetNumberRows());
    for (unsigned int row = 0; row < rows; ++row)
        points[row + offset] = velmora::Point(ReadReal(grid->GetCellValue(row, 0)),
                                              ReadReal(grid->GetCellValue(row, 1)));
    return points;
}

void ShowPoint(wxTextCtrl* xField, wxTextCtrl* yField, const velmora::Point& point)
{
    xField->ChangeValue(FormatReal(point.x));
    yField->ChangeValue(FormatReal(point.y));
}

velmora::Point ReadPoint(const wxTextCtrl* xField, const wxTextCtrl* yField)
{
    return velmora::Point(ReadReal(xField), ReadReal(yField));
}
