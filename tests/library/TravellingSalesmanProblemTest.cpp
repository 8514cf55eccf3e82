/*
 * Tests the travelling salesman instance: the order in which SetData, Generate and the
 * constructors refuse bad input, the range of generated coordinates, reading, saving and printing
 * instance files, and the length Evaluate gives for a closed tour. Each ExpectFailures case names
 * a call and the message its exception must carry. Refused calls are checked against Sample(), so
 * that no bad input changes an instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "TestFiles.h"
#include "PointPairs.h"
#include "TravellingSalesmanProblem.h"

using velmora::Point;
using Pairs = std::vector<std::pair<double, double>>;
using velmora::Schedule;
using velmora::TravellingSalesmanProblem;

namespace {

// These messages must match the library's exception text exactly, because every refusal below is
// identified by its message.
const std::string kCount = "Number of cities must be greater than zero.";
const std::string kLength = "Length of array of coordinates of cities must equal to number of cities.";
const std::string kSchedule = "Schedule must be permutation of cities.";
const std::string kFinite = "Coordinates of cities must be finite numbers.";

// Non-finite values and the largest finite double, used to probe the edges of the checks.
const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();
const double largest = std::numeric_limits<double>::max();

// (0, 0), (3, 0), (3, 4), (0, 4): a 3 by 4 rectangle.
TravellingSalesmanProblem Sample() { return {4, {{0, 0}, {3, 0}, {3, 4}, {0, 4}}}; }

TEST(TravellingSalesmanProblem, SetDataChecksInOrder)
{
    TravellingSalesmanProblem p = Sample();
    // Takes n and coordinates by copy and p by reference, so that each case can call SetData later
    // on the one shared instance.
    auto set = [&](unsigned int n, std::vector<Point> coordinates) {
        return [=, &p] { p.SetData(n, coordinates); };
    };
    // The cases fix the order of the checks: the count comes before the length, and the length
    // before finiteness. For example, 0 cities with an infinite x reports kCount, and 2 cities
    // with a single NaN point reports kLength.
    ExpectFailures<std::invalid_argument>({
        {"no cities", set(0, {}), kCount},
        {"no cities before length", set(0, {{1, 2}}), kCount},
        {"too few points", set(3, {{0, 0}, {1, 1}}), kLength},
        {"too many points", set(1, {{0, 0}, {1, 1}}), kLength},
        {"no cities before finiteness", set(0, {{inf, 0}}), kCount},
        {"length before finiteness", set(2, {{nan, nan}}), kLength},
        {"infinite x", set(2, {{0, 0}, {inf, 0}}), kFinite},
        {"minus infinite y", set(2, {{0, -inf}, {0, 0}}), kFinite},
        {"x not a number", set(3, {{1, 1}, {nan, 2}, {3, 3}}), kFinite},
        {"y not a number", set(1, {{1, nan}}), kFinite},
    });
    // Every refused call leaves the instance as it was.
    EXPECT_EQ(p.GetNumberOfCities(), 4u);
    EXPECT_EQ(AsPairs(p.GetCoordinates()), AsPairs(Sample().GetCoordinates()));
}

TEST(TravellingSalesmanProblem, ConstructorsRefuseWhatSetDataAndGenerateRefuse)
{
    // The constructors report the same messages as SetData and Generate. With 0 cities and a NaN
    // minimum, the count is still reported first.
    ExpectFailures<std::invalid_argument>({
        {"data", [] { TravellingSalesmanProblem(2, {{0, 0}, {0, inf}}); }, kFinite},
        {"generating, infinite minimum", [] { TravellingSalesmanProblem(2, -inf, 1, false); },
         kFinite},
        {"generating, no cities first", [] { TravellingSalesmanProblem(0, nan, 1, false); },
         kCount},
    });
}

TEST(TravellingSalesmanProblem, SetDataAcceptsEveryFiniteCoordinate)
{
    TravellingSalesmanProblem p = Sample();
    const double tiny = std::numeric_limits<double>::denorm_min();
    // Duplicate points, the largest magnitudes, the smallest subnormal and a negative zero are all
    // accepted and must come back unchanged.
    const Pairs accepted = {{-1.5, -2}, {-1.5, -2}, {1e300, 0}, {largest, -largest},
                            {tiny, -0.0}};
    std::vector<Point> points;
    for (const auto& [x, y] : accepted)
        points.emplace_back(x, y);
    p.SetData(5, points);
    EXPECT_EQ(p.GetNumberOfCities(), 5u);
    EXPECT_EQ(AsPairs(p.GetCoordinates()), accepted);
    // Cities far out have a tour of a length like any other.
    EXPECT_EQ(TravellingSalesmanProblem(2, {{0, 1e200}, {0, -1e200}}).Evaluate({2, 1}), 4e200);
}

TEST(TravellingSalesmanProblem, GenerateChecksTheCountThenTheBounds)
{
    TravellingSalesmanProblem p = Sample();
    auto generate = [&](unsigned int n, double min, double max, bool integer) {
        return [=, &p] { p.Generate(n, min, max, integer); };
    };
    // Generate also checks the count before the bounds, so 0 cities with an infinite minimum and a
    // NaN maximum reports kCount.
    ExpectFailures<std::invalid_argument>({
        {"no cities", generate(0, 0, 1, false), kCount},
        {"no cities, integer", generate(0, 0, 1, true), kCount},
        {"no cities before finiteness", generate(0, inf, nan, false), kCount},
        {"infinite minimum", generate(3, inf, 1, false), kFinite},
        {"minus infinite maximum", generate(3, 1, -inf, false), kFinite},
        {"minimum not a number", generate(3, nan, 1, false), kFinite},
        {"maximum not a number", generate(3, 1, nan, false), kFinite},
    });
    EXPECT_EQ(p.GetNumberOfCities(), 4u);
    EXPECT_EQ(AsPairs(p.GetCoordinates()), AsPairs(Sample().GetCoordinates()));
}

// Integer mode truncates before any check, and a bound beyond the 32-bit
// range, infinite or not, becomes -2147483648: a finite bound to draw from.
TEST(TravellingSalesmanProblem, IntegerModeTurnsABoundBeyondRangeIntoTheLowestInteger)
{
    // For each bound the draws must lie in [-2147483648, -2147483647], the truncated bound and the
    // given one.
    for (double beyond : {inf, -inf, nan, 1e300}) {
        const TravellingSalesmanProblem p(30, beyond, -2147483647.0, true);
        for (const Point& city : p.GetCoordinates())
            for (double value : {city.x, city.y}) {
                EXPECT_GE(value, -2147483648.0) << beyond;
                EXPECT_LE(value, -2147483647.0) << beyond;
            }
    }
}

// Drawing between the two largest finite bounds of opposite sign stays finite.
TEST(TravellingSalesmanProblem, GenerateBetweenTheLargestBoundsDrawsFiniteCoordinates)
{
    // The two bounds are 2 * largest apart, a gap that a double cannot hold, yet every coordinate
    // must still be finite.
    const TravellingSalesmanProblem p(50, largest, -largest, false);
    for (const Point& city : p.GetCoordinates()) {
        EXPECT_TRUE(std::isfinite(city.x));
        EXPECT_TRUE(std::isfinite(city.y));
    }
}

TEST(TravellingSalesmanProblem, GenerateDrawsWithinReversedBounds)
{
    // The minimum is above the maximum here, and draws must still fall between them.
    const TravellingSalesmanProblem p(50, 5, -5, false);
    ASSERT_EQ(p.GetNumberOfCities(), 50u);
    ASSERT_EQ(p.GetCoordinates().size(), 50u);
    for (const Point& city : p.GetCoordinates())
        for (double value : {city.x, city.y}) {
            EXPECT_GE(value, -5);
            EXPECT_LE(value, 5);
        }
}

TEST(TravellingSalesmanProblem, GenerateInIntegerModeTruncatesAndDrawsWholeNumbers)
{
    // 2.9 truncates to 2 and -1.9 to -1.
    const TravellingSalesmanProblem p(40, 2.9, -1.9, true);
    // The 40 cities give 80 values, and the set must equal {-1, 0, 1, 2}: only whole numbers
    // between the truncated bounds, with each one drawn at least once.
    std::set<double> drawn;
    for (const Point& city : p.GetCoordinates())
        drawn.insert({city.x, city.y});
    EXPECT_EQ(drawn, (std::set<double>{-1, 0, 1, 2}));
}

TEST(TravellingSalesmanProblem, LoadsItsInstanceFile)
{
    ScratchFolder folder;
    const TravellingSalesmanProblem p = LoadText<TravellingSalesmanProblem>(
        folder, "\n  \n2\n-1.5 2 extra\n\n1e-007 3\nignored");
    EXPECT_EQ(p.GetNumberOfCities(), 2u);
    EXPECT_EQ(AsPairs(p.GetCoordinates()),
              (Pairs{{-1.5, 2}, {1e-7, 3}}));
}

TEST(TravellingSalesmanProblem, LoadRejectsBrokenFiles)
{
    ScratchFolder folder;
    const std::string reading = ReadingError(folder);
    const auto load = Loading<TravellingSalesmanProblem>(folder);
    ExpectFailures<std::runtime_error>({
        {"missing city line", load("2\n0 0\n"), reading},
        {"city line with one value", load("2\n0 0\n3\n"), reading},
        {"tab line", load("1\n\t\n0 0\n"), reading},
        {"empty file", load(""), reading},
    });
    ExpectFailures<std::invalid_argument>({
        {"zero cities", load("0\n"), kCount},
    });
}

// A coordinate that a double cannot hold is never read as infinite or as no
// number: the file is refused, and no instance is made that could not be saved
// and read again.
TEST(TravellingSalesmanProblem, LoadRefusesCoordinatesBeyondADouble)
{
    ScratchFolder folder;
    const std::string reading = ReadingError(folder);
    const auto load = Loading<TravellingSalesmanProblem>(folder);
    // A 1 followed by 399 zeros, which is 10^399 and far above the largest double, about 1.8e308.
    const std::string digits400 = "1" + std::string(399, '0');
    ExpectFailures<std::runtime_error>({
        {"inf", load("2\n0 0\ninf 1\n"), reading},
        {"minus infinity", load("1\n0 -infinity\n"), reading},
        {"nan", load("1\nnan 0\n"), reading},
        {"400 digits", load("2\n0 0\n1 " + digits400 + "\n"), reading},
        {"minus 400 digits", load("1\n-" + digits400 + " 0\n"), reading},
        {"exponent beyond range", load("1\n1e400 0\n"), reading},
    });
    const TravellingSalesmanProblem p = LoadText<TravellingSalesmanProblem>(
        folder, "2\n1.7976931348623157e308 -1.7976931348623157e+308\n0 0\n");
    EXPECT_EQ(AsPairs(p.GetCoordinates()), (Pairs{{largest, -largest}, {0, 0}}));
}

TEST(TravellingSalesmanProblem, SavesAndPrintsItsRecords)
{
    ScratchFolder folder;
    const std::string name = folder.File("instance.txt");
    const TravellingSalesmanProblem p(2, {{0.1, -12.5}, {1.0 / 3, 3}});
    p.Save(name);
    // The file holds doubles with 17 significant digits, so 0.1 appears as 0.10000000000000001.
    // Print uses the default six digits, so 1/3 appears as 0.333333.
    EXPECT_EQ(ReadFile(name), "2\n0.10000000000000001 -12.5\n0.33333333333333331 3\n");
    EXPECT_EQ(CaptureStdout([&] { p.Print(); }),
              "Travelling salesman problem\n"
              "Number of cities: 2\n"
              "Coordinates of cities:\n"
              "city 1: x = 0.1 y = -12.5\n"
              "city 2: x = 0.333333 y = 3\n");
}

TEST(TravellingSalesmanProblem, EvaluateMeasuresTheClosedTour)
{
    // The tour is closed, so a single city gives 0. Two cities 5 apart give 10 in either order.
    // The 3-4-5 triangle gives 12 in all six orders.
    EXPECT_EQ(TravellingSalesmanProblem(1, {{7, 8}}).Evaluate({1}), 0);
    const TravellingSalesmanProblem two(2, {{0, 0}, {3, 4}});
    EXPECT_EQ(two.Evaluate({1, 2}), 10);
    EXPECT_EQ(two.Evaluate({2, 1}), 10);
    const TravellingSalesmanProblem triangle(3, {{0, 0}, {3, 0}, {3, 4}});
    Schedule s = {1, 2, 3};
    do
        EXPECT_EQ(triangle.Evaluate(s), 12);
    while (std::next_permutation(s.begin(), s.end()));
    const TravellingSalesmanProblem p = Sample();
    // Around the rectangle the tour is 3 + 4 + 3 + 4 = 14. The crossing order 1, 3, 2, 4 gives 5 +
    // 4 + 5 + 4 = 18.
    EXPECT_EQ(p.Evaluate({1, 2, 3, 4}), 14);
    EXPECT_EQ(p.Evaluate({1, 3, 2, 4}), 18);
}

TEST(TravellingSalesmanProblem, RotatingOrReversingATourKeepsItsLength)
{
    // Random cities in [-100, 100]. Rotating or reversing a tour gives the same cycle, but the
    // lengths are summed in a different order, hence the relative tolerance.
    const TravellingSalesmanProblem p(9, -100, 100, false);
    Schedule s = {4, 9, 1, 7, 3, 2, 8, 6, 5};
    const double length = p.Evaluate(s);
    std::rotate(s.begin(), s.begin() + 4, s.end());
    EXPECT_NEAR(p.Evaluate(s), length, 1e-9 * length);
    std::reverse(s.begin(), s.end());
    EXPECT_NEAR(p.Evaluate(s), length, 1e-9 * length);
}

TEST(TravellingSalesmanProblem, InvalidSchedulesWriteNoFile)
{
    using P = TravellingSalesmanProblem;
    ScratchFolder folder;
    // Cities are numbered from 1. The refused schedules are empty, too short, too long, holding a
    // duplicate, holding 0, and holding 5 for a four-city instance. Neither Evaluate nor
    // EvaluateAndSave may leave a file behind for them.
    ExpectInvalidSchedulesWriteNoFile<P>(
        folder, Sample(),
        {{}, {1, 2, 3}, {1, 2, 3, 4, 1}, {1, 2, 3, 3}, {0, 1, 2, 3}, {1, 2, 3, 5}}, kSchedule,
        {{"evaluate", &P::Evaluate, &P::EvaluateAndSave}});
}

TEST(TravellingSalesmanProblem, EvaluateAndSaveWritesTheSolution)
{
    ScratchFolder folder;
    const std::string name = folder.File("solution.txt");
    const TravellingSalesmanProblem p = Sample();
    // The tour 3, 2, 4, 1 gives 4 + 5 + 4 + 5 = 18. The file holds each city followed by a space,
    // then a newline and the length, with no final newline.
    EXPECT_EQ(p.EvaluateAndSave({3, 2, 4, 1}, name), 18);
    EXPECT_EQ(ReadFile(name), "3 2 4 1 \n18");
    // SaveSolution writes whatever schedule and value it is given: {2, 1} is accepted even though
    // the instance has four cities.
    p.SaveSolution({2, 1}, 12.5, name);
    EXPECT_EQ(ReadFile(name), "2 1 \n12.5");
}

} // namespace
