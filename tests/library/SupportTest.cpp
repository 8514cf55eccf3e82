/*
 * Checks two helpers. IsPermutation is true only for an ordering of exactly 1..n. TruncateToInt
 * drops the fraction toward zero and maps anything outside the int range, infinity and NaN to
 * INT_MIN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Support.h"

using velmora::Schedule;
using velmora::support::IsPermutation;
using velmora::support::TruncateToInt;

TEST(IsPermutation, AcceptsEveryOrderOfOneToN)
{
    EXPECT_TRUE(IsPermutation({1}, 1));
    EXPECT_TRUE(IsPermutation({3, 1, 2}, 3));
    EXPECT_TRUE(IsPermutation({1, 2, 3, 4}, 4));
}

TEST(IsPermutation, RejectsWrongLengthRepeatsAndOutOfRange)
{
    // Empty, short, long, repeated, zero and too-large labels all fail, and {} is not a
    // permutation even of 1.
    const struct { Schedule schedule; unsigned int n; } cases[] = {
        {{}, 3}, {{1, 2}, 3}, {{1, 2, 3, 4}, 3}, {{1, 1, 2}, 3},
        {{0, 1, 2}, 3}, {{1, 2, 4}, 3}, {{}, 1},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(IsPermutation(c.schedule, c.n)) << "n = " << c.n;
}

TEST(TruncateToInt, TruncatesTowardZeroAndSaturatesToIntMin)
{
    // 2147483647.9 truncates into range, but 2147483648.0 goes to INT_MIN rather than the nearest
    // limit. -2147483648.5 truncates to INT_MIN itself.
    const struct { double in, out; } cases[] = {
        {0.5, 0}, {-0.5, 0}, {-2.9, -2}, {10.9, 10}, {9.99, 9}, {-1.5, -1},
        {2147483647.9, 2147483647}, {-2147483648.5, -2147483648.0},
        {2147483648.0, -2147483648.0}, {-2147483649.0, -2147483648.0},
        {1e300, -2147483648.0}, {std::numeric_limits<double>::infinity(), -2147483648.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncateToInt(c.in), c.out) << "value " << c.in;
    EXPECT_EQ(TruncateToInt(std::nan("")), -2147483648.0);
}
