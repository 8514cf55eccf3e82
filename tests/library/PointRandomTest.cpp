/*
 * Tests the Point value type and the Random source of uniform numbers. The Point cases cover
 * default and explicit construction and Distance, including coordinates whose squares would
 * overflow a double. The Random cases check that equal seeds give equal sequences, that seeds 0
 * and 2147483647 repeat the sequence of seed 1, and that two default-built sources differ. They
 * also check that integer and real draws stay within their bounds, given in either order.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "Point.h"
#include "Random.h"

using velmora::Point;
using velmora::Random;

TEST(Point, DefaultsToTheOrigin)
{
    const Point p;
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    const Point q(1.5, -2);
    EXPECT_EQ(q.x, 1.5);
    EXPECT_EQ(q.y, -2);
}

TEST(Point, MeasuresEuclideanDistance)
{
    EXPECT_EQ(Point(0, 0).Distance(Point(3, 4)), 5);
    EXPECT_EQ(Point(3, 4).Distance(Point(0, 0)), 5);
    EXPECT_EQ(Point(-1, 2).Distance(Point(-1, 2)), 0);
    // The square root of 2 has no exact double, so a tolerant comparison is used here.
    EXPECT_DOUBLE_EQ(Point(1, 1).Distance(Point(2, 2)), std::sqrt(2.0));
}

// Points far out are still points: a distance that a double can hold is
// measured, even where the squares of its legs are beyond the largest double.
TEST(Point, MeasuresDistancesBetweenFarPoints)
{
    EXPECT_EQ(Point(0, 0).Distance(Point(1e200, 0)), 1e200);
    EXPECT_EQ(Point(0, -1e300).Distance(Point(0, 1e300)), 2e300);
    // 3e200 and 4e200 are not exact in binary, so the 3-4-5 result is compared with a tolerance.
    EXPECT_DOUBLE_EQ(Point(-3e200, 0).Distance(Point(0, 4e200)), 5e200);
    EXPECT_EQ(Point(0, 0).Distance(Point(DBL_MAX, 0)), DBL_MAX);
    // Only a distance beyond the largest double is infinite.
    EXPECT_EQ(Point(-DBL_MAX, 0).Distance(Point(DBL_MAX, 0)), HUGE_VAL);
}

TEST(Random, SameSeedSameSequence)
{
    Random a(12345), b(12345);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.UniformReal(0, 1), b.UniformReal(0, 1));
        EXPECT_EQ(a.UniformInt(-1000, 1000), b.UniformInt(-1000, 1000));
    }
}

TEST(Random, SeedsZeroAndModulusGiveStateOne)
{
    Random one(1), zero(0), modulus(2147483647u);
    for (int i = 0; i < 5; ++i) {
        // Five draws from each source must match the seed-1 draws.
        const int expected = one.UniformInt(0, 1000000);
        EXPECT_EQ(zero.UniformInt(0, 1000000), expected);
        EXPECT_EQ(modulus.UniformInt(0, 1000000), expected);
    }
}

TEST(Random, ClockSeededSourcesDiffer)
{
    Random first;
    // The pause separates the two default constructions in time so that their seeds can differ.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Random second;
    bool differ = false;
    // One differing pair among four draws is enough, so a single chance match does not fail the
    // test.
    for (int i = 0; i < 4; ++i)
        differ = differ || first.UniformInt(0, 1000000000) != second.UniformInt(0, 1000000000);
    EXPECT_TRUE(differ);
}

TEST(Random, EqualBoundsGiveTheBound)
{
    Random random(7);
    EXPECT_EQ(random.UniformInt(3, 3), 3);
    EXPECT_EQ(random.UniformReal(2.5, 2.5), 2.5);
}

TEST(Random, IntegersCoverBothBoundsInEitherOrder)
{
    Random random(99);
    for (const auto& bounds : {std::pair<int, int>{5, 1}, {1, 5}, {-2, 2}, {2, -2}}) {
        std::set<int> seen;
        // 500 draws over at most five values must include both ends and every value between them.
        for (int i = 0; i < 500; ++i)
            seen.insert(random.UniformInt(bounds.first, bounds.second));
        const int lo = std::min(bounds.first, bounds.second);
        const int hi = std::max(bounds.first, bounds.second);
        EXPECT_EQ(*seen.begin(), lo);
        EXPECT_EQ(*seen.rbegin(), hi);
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(hi - lo + 1));
    }
}

TEST(Random, RealsStayBetweenBoundsInEitherOrder)
{
    Random random(3);
    const std::pair<double, double> cases[] = {
        {5, 1}, {1, 5}, {-0.5, 0.25}, {-DBL_MAX, DBL_MAX}, {DBL_MAX, -DBL_MAX}};
    for (const auto& bounds : cases) {
        const double lo = std::min(bounds.first, bounds.second);
        const double hi = std::max(bounds.first, bounds.second);
        for (int i = 0; i < 200; ++i) {
            const double value = random.UniformReal(bounds.first, bounds.second);
            ASSERT_TRUE(std::isfinite(value));
            ASSERT_GE(value, lo);
            ASSERT_LE(value, hi);
        }
    }
}
