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
    const double squared = dx * dx + dy * dy;
    // Beyond about 1e154 the squares overflow although the distance itself
    // fits in a double; hypot measures it without them. Below that the sum
    // of squares stays, so that ordinary distances keep their exact value.
    if (std::isinf(squared))
        return std::hypot(dx, dy);
    return std::sqrt(squared);
}

} // namespace velmora
