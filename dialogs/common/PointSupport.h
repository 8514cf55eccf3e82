#ifndef VELMORA_GUI_POINTSUPPORT_H
#define VELMORA_GUI_POINTSUPPORT_H

// Positions in the dialogs: a grid row holds a point's x in column 0 and its
// y in column 1 (cities, customers), a pair of fields holds one point (the
// vehicle routing depot). The vehicle routing instance keeps its depot at
// index 0 of its coordinates, ahead of the customers: `offset` 1 then maps
// grid row i to coordinate i + 1.

#include <vector>

#include "Point.h"

class wxGrid;
class wxTextCtrl;

// Writes points[i + offset] into row i, for as many rows as both have.
void FillPoints(wxGrid* grid, const std::vector<velmora::Point>& points, unsigned int offset = 0);

// n + offset points: the first `offset` at (0, 0), then point offset + i from
// row i. Rows beyond the grid and cells without a number give 0.
std::vector<velmora::Point> ReadPoints(const wxGrid* grid, unsigned int n,
                                       unsigned int offset = 0);

// Shows a point in two fields (without a text event), and reads it back.
void ShowPoint(wxTextCtrl* xField, wxTextCtrl* yField, const velmora::Point& point);
velmora::Point ReadPoint(const wxTextCtrl* xField, const wxTextCtrl* yField);

#endif
