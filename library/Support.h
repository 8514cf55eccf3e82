#ifndef VELMORA_SUPPORT_H
#define VELMORA_SUPPORT_H

// Small rules that several problem classes share.

#include <cmath>
#include <iosfwd>
#include <stdexcept>
#include <vector>

#include "IData.h"
#include "Point.h"
#include "Random.h"

namespace velmora {
namespace support {

// True when the schedule holds every number from 1 to n exactly once.
bool IsPermutation(const Schedule& schedule, unsigned int n);

// Integer mode of Generate: truncates toward zero to a 32-bit signed integer
// and returns it as a double; values outside that range (and NaN) become
// -2147483648.
double TruncateToInt(double value);

// Applies TruncateToInt to every given value in integer mode.
template <typename... Values>
void TruncateIfInteger(bool integer, Values&... values)
{
    if (integer)
        ((values = TruncateToInt(values)), ...);
}

// One value of Generate: in integer mode a whole number from the bounds
// (already truncated) both included, otherwise a real between them.
double Draw(Random& random, double min, double max, bool integer);

// Throws std::invalid_argument with the message unless the condition holds.
inline void Require(bool condition, const char* message)
{
    if (!condition)
        throw std::invalid_argument(message);
}

// Value rules of the checks. NaN and the infinities pass none of them: such a
// value makes every objective meaningless and could not be read back from a
// saved file.
inline bool IsPositive(double value) { return std::isfinite(value) && value > 0; }
inline bool IsNonNegative(double value) { return std::isfinite(value) && value >= 0; }

// True when both coordinates of every point are finite: the rule of the
// travelling salesman's and the vehicle routing's positions.
bool AllFinite(const std::vector<Point>& points);

// Checks a list: first its length against n, then its values in index order.
template <typename Valid>
void CheckList(const std::vector<double>& values, unsigned int n, const char* lengthMessage,
               Valid valid, const char* valueMessage)
{
    Require(values.size() == n, lengthMessage);
    for (double value : values)
        Require(valid(value), valueMessage);
}

// Checks a matrix: its number of rows, then row by row the row's length and
// that row's values, so that a bad value in an early row is reported before a
// wrong length of a later one.
template <typename Valid>
void CheckMatrix(const Matrix& matrix, unsigned int rows, unsigned int columns,
                 const char* shapeMessage, Valid valid, const char* valueMessage)
{
    Require(matrix.size() == rows, shapeMessage);
    for (const std::vector<double>& row : matrix)
        CheckList(row, columns, shapeMessage, valid, valueMessage);
}

// Print's form of a matrix: one line per row, every value followed by a space.
void PrintRows(std::ostream& out, const Matrix& matrix);

} // namespace support
} // namespace velmora

#endif
