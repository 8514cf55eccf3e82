/*
 * Shared helpers of the problem classes: a permutation check, finiteness of points, truncation and
 * drawing of values for Generate, and matrix printing.
 */
#include "Support.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace velmora {
namespace support {

bool IsPermutation(const Schedule& schedule, unsigned int n)
{
    // After this size check, n numbers that are each in range and distinct cover 1 to n exactly
    // once.
    if (schedule.size() != n)
        return false;
    std::vector<bool> seen(n, false);
    for (unsigned int number : schedule) {
        // With n = 2, {2, 2} fails at the second 2 on the seen flag.
        if (number < 1 || number > n || seen[number - 1])
            return false;
        seen[number - 1] = true;
    }
    return true;
}

bool AllFinite(const std::vector<Point>& points)
{
    return std::all_of(points.begin(), points.end(), [](const Point& point) {
        return std::isfinite(point.x) && std::isfinite(point.y);
    });
}

double TruncateToInt(double value)
{
    // The hardware conversion's answer for anything it cannot represent.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return -2147483648.0;
    // Toward zero: -2.7 gives -2.
    return std::trunc(value);
}

double Draw(Random& random, double min, double max, bool integer)
{
    if (integer)
        return random.UniformInt(static_cast<int>(min), static_cast<int>(max));
    return random.UniformReal(min, max);
}

void PrintRows(std::ostream& out, const Matrix& matrix)
{
    for (const std::vector<double>& row : matrix) {
        for (double value : row)
            out << value << " ";
        out << "\n";
    }
}

} // namespace support
} // namespace velmora
