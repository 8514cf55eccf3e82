/*
 * Moves points between grids and velmora::Point values by splitting them into an x column and a y
 * column that go through FillColumn and ReadColumn, and between a pair of fields and one point
 * through FormatReal and ReadReal.
 */
#include "PointSupport.h"

#include <wx/grid.h>
#include <wx/textctrl.h>

#include "GridSupport.h"
#include "Numbers.h"

// Through the columns, so that points take the grids' fast way in and out
// as every other value does.
void FillPoints(wxGrid* grid, const std::vector<velmora::Point>& points, unsigned int offset)
{
    // Nothing to write when the offset leaves no points; this also keeps `begin() + offset` from
    // passing the end.
    if (points.size() <= offset)
        return;
    std::vector<double> xs;
    std::vector<double> ys;
    for (auto point = points.begin() + offset; point != points.end(); ++point) {
        xs.push_back(point->x);
        ys.push_back(point->y);
    }
    FillColumn(grid, 0, xs);
    FillColumn(grid, 1, ys);
}

std::vector<velmora::Point> ReadPoints(const wxGrid* grid, unsigned int n, unsigned int offset)
{
    const std::vector<double> xs = ReadColumn(grid, 0, n);
    const std::vector<double> ys = ReadColumn(grid, 1, n);
    // With offset 1 and n 3, the result has 4 points: (0, 0), then rows 0 to 2.
    std::vector<velmora::Point> points(offset, velmora::Point(0, 0));
    for (unsigned int i = 0; i < n; ++i)
        points.emplace_back(xs[i], ys[i]);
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
