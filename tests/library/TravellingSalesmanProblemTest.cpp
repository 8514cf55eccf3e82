#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "TestFiles.h"
#include "TravellingSalesmanProblem.h"

using velmora::Point;
using Pairs = std::vector<std::pair<double, double>>;
using velmora::Schedule;
using velmora::TravellingSalesmanProblem;

namespace {

const std::string kCount = "Number of cities must be greater than zero.";
const std::string kLength = "Length of array of coordinates of cities must equal to number of cities.";
const std::string kSchedule = "Schedule must be permutation of cities.";

// (0, 0), (3, 0), (3, 4), (0, 4): a 3 by 4 rectangle.
TravellingSalesmanProblem Sample() { return {4, {{0, 0}, {3, 0}, {3, 4}, {0, 4}}}; }

TEST(TravellingSalesmanProblem, SetDataChecksInOrder)
{
    TravellingSalesmanProblem p = Sample();
    auto set = [&](unsigned int n, std::vector<Point> coordinates) {
        return [=, &p] { p.SetData(n, coordinates); };
    };
    ExpectFailures<std::invalid_argument>({
        {"no cities", set(0, {}), kCount},
        {"no cities before length", set(0, {{1, 2}}), kCount},
        {"too few points", set(3, {{0, 0}, {1, 1}}), kLength},
        {"too many points", set(1, {{0, 0}, {1, 1}}), kLength},
    });
    EXPECT_EQ(AsPairs(p.GetCoordinates()), AsPairs(Sample().GetCoordinates()));
}

TEST(TravellingSalesmanProblem, SetDataAcceptsAnyCoordinates)
{
    TravellingSalesmanProblem p = Sample();
    p.SetData(3, {{-1.5, -2}, {-1.5, -2}, {1e300, 0}});
    EXPECT_EQ(p.GetNumberOfCities(), 3u);
    EXPECT_EQ(AsPairs(p.GetCoordinates()),
              (Pairs{{-1.5, -2}, {-1.5, -2}, {1e300, 0}}));
}

TEST(TravellingSalesmanProblem, GenerateChecksOnlyTheCount)
{
    TravellingSalesmanProblem p = Sample();
    ExpectFailures<std::invalid_argument>({
        {"no cities", [&] { p.Generate(0, 0, 1, false); }, kCount},
        {"no cities, integer", [&] { p.Generate(0, 0, 1, true); }, kCount},
    });
    EXPECT_EQ(AsPairs(p.GetCoordinates()), AsPairs(Sample().GetCoordinates()));
}

TEST(TravellingSalesmanProblem, GenerateDrawsWithinReversedBounds)
{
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

TEST(TravellingSalesmanProblem, SavesAndPrintsItsRecords)
{
    ScratchFolder folder;
    const std::string name = folder.File("instance.txt");
    const TravellingSalesmanProblem p(2, {{0.1, -12.5}, {1.0 / 3, 3}});
    p.Save(name);
    EXPECT_EQ(ReadText(name), "2\n0.10000000000000001 -12.5\n0.33333333333333331 3\n");
    EXPECT_EQ(CaptureStdout([&] { p.Print(); }),
              "Travelling salesman problem\n"
              "Number of cities: 2\n"
              "Coordinates of cities:\n"
              "city 1: x = 0.1 y = -12.5\n"
              "city 2: x = 0.333333 y = 3\n");
}

TEST(TravellingSalesmanProblem, EvaluateMeasuresTheClosedTour)
{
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
    EXPECT_EQ(p.Evaluate({1, 2, 3, 4}), 14);
    EXPECT_EQ(p.Evaluate({1, 3, 2, 4}), 18);
}

TEST(TravellingSalesmanProblem, RotatingOrReversingATourKeepsItsLength)
{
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
    ScratchFolder folder;
    const std::string name = folder.File("solution.txt");
    const TravellingSalesmanProblem p = Sample();
    for (const Schedule& s : {Schedule{}, Schedule{1, 2, 3}, Schedule{1, 2, 3, 4, 1},
                              Schedule{1, 2, 3, 3}, Schedule{0, 1, 2, 3}, Schedule{1, 2, 3, 5}}) {
        EXPECT_FALSE(p.IsValidSchedule(s));
        ExpectFailures<std::invalid_argument>({
            {"evaluate", [&] { p.Evaluate(s); }, kSchedule},
            {"evaluate and save", [&] { p.EvaluateAndSave(s, name); }, kSchedule},
        });
    }
    EXPECT_TRUE(folder.Names().empty());
}

TEST(TravellingSalesmanProblem, EvaluateAndSaveWritesTheSolution)
{
    ScratchFolder folder;
    const std::string name = folder.File("solution.txt");
    const TravellingSalesmanProblem p = Sample();
    EXPECT_EQ(p.EvaluateAndSave({3, 2, 4, 1}, name), 18);
    EXPECT_EQ(ReadText(name), "3 2 4 1 \n18");
    p.SaveSolution({2, 1}, 12.5, name);
    EXPECT_EQ(ReadText(name), "2 1 \n12.5");
}

} // namespace
