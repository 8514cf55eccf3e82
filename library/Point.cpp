#include "Point.h"

#include <cmath>

namespace velmora {

Point::Point(double x, double y)
    : x(x), y(y)
{
}

double Point::Distance(Point other) const
{
    const double dx = x - other.x;
    const double dy = y - other.y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace velmora
