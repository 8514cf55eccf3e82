#ifndef VELMORA_POINT_H
#define VELMORA_POINT_H

namespace velmora {

// The position of a city, a customer or the depot.
class Point {
public:
    Point(double x = 0, double y = 0);

    // Euclidean distance.
    double Distance(Point other) const;

    double x;
    double y;
};

} // namespace velmora

#endif
