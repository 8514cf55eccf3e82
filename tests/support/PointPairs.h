#ifndef VELMORA_TESTS_POINTPAIRS_H
#define VELMORA_TESTS_POINTPAIRS_H

// Points as (x, y) pairs, which GoogleTest compares and prints.

#include <utility>
#include <vector>

#include "Point.h"

using PointPairs = std::vector<std::pair<double, double>>;

inline PointPairs AsPairs(const std::vector<velmora::Point>& points)
{
    PointPairs pairs;
    for (const velmora::Point& point : points)
        pairs.emplace_back(point.x, point.y);
    return pairs;
}

#endif
