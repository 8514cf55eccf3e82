/*
 * Tests a capacitated vehicle routing instance: a depot and customers with planar positions and
 * demands, plus a vehicle capacity. Evaluate cuts a customer schedule into routes that start and
 * end at the depot and returns their total Euclidean length. SetData, Generate, the constructors
 * and the file reader validate their input in a fixed order, with finiteness of positions checked
 * last. A failing call must leave the earlier instance unchanged. Save, Print and the solution
 * writers are compared byte for byte with the expected text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "CapacitatedVehicleRoutingProblem.h"
#include "PointPairs.h"
#include "TestFiles.h"

using velmora::CapacitatedVehicleRoutingProblem;
using velmora::Point;
using Pairs = std::vector<std::pair<double, double>>;

namespace {

// These are the exact texts that each std::invalid_argument is expected to carry.
const std::string kCount = "Number of customers must be greater than zero.";
const std::string kCoordinatesLength = "Length of array of coordinates of depot and customers must equal to number of customers + 1.";
const std::string kCapacity = "Vehicle capacity must be greater than zero.";
const std::string kDemandsLength = "Length of array of demands of customers must equal to number of customers.";
const std::string kDemand = "Demand of customer must be greater than zero and less than or equal to vehicle capacity.";
const std::string kMinDemand = "Minimal demand must be greater than zero and less than or equal to vehicle capacity.";
const std::string kMaxDemand = "Maximal demand must be greater than zero and less than or equal to vehicle capacity.";
const std::string kSchedule = "Schedule must be permutation of customers.";
const std::string kFinite = "Coordinates of depot and customers must be finite numbers.";
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// This is the largest finite double. It shows that positions at the very edge of the range still
// count as finite and are accepted.
const double kLargest = std::numeric_limits<double>::max();

// Depot (0, 0), customer 1 at (3, 0), customer 2 at (3, 4).
CapacitatedVehicleRoutingProblem Sample(double capacity = 2)
{
    // Both demands are 1. With the default capacity 2 both customers fit on one route; with
    // capacity 1 each needs its own route.
    return {2, {1, 1}, {{0, 0}, {3, 0}, {3, 4}}, capacity};
}

// Compares all four fields, because a refused call must leave every one of them as it was.
void ExpectSame(const CapacitatedVehicleRoutingProblem& a, const CapacitatedVehicleRoutingProblem& b)
{
    EXPECT_EQ(a.GetNumberOfCustomers(), b.GetNumberOfCustomers());
    EXPECT_EQ(a.GetDemands(), b.GetDemands());
    EXPECT_EQ(AsPairs(a.GetCoordinates()), AsPairs(b.GetCoordinates()));
    EXPECT_EQ(a.GetVehicleCapacity(), b.GetVehicleCapacity());
}

TEST(CapacitatedVehicleRoutingProblem, SetDataChecksInOrder)
{
    CapacitatedVehicleRoutingProblem p = Sample();
    const std::vector<Point> three = {{0, 0}, {1, 1}, {2, 2}};
    auto set = [&](unsigned int n, std::vector<double> demands, std::vector<Point> coordinates,
                   double capacity) {
        // The arguments are captured by value so each case keeps its own, while p is shared so
        // every failure hits one instance.
        return [=, &p] { p.SetData(n, demands, coordinates, capacity); };
    };
    // Each case also breaks a later rule, which pins the order: count, length of the coordinates
    // (customers + 1, depot first), capacity, length of the demands, then each demand value. The
    // case with demands {1, 1, -1} holds a negative value but fails on length.
    ExpectFailures<std::invalid_argument>({
        {"no customers", set(0, {}, {}, 0), kCount},
        // The coordinates are checked before the capacity.
        {"too few points before capacity", set(3, {1, 1, 1}, {{0, 0}, {1, 1}}, 0), kCoordinatesLength},
        {"points without the depot", set(2, {1, 1}, {{1, 1}, {2, 2}}, 5), kCoordinatesLength},
        {"too many points", set(1, {1}, three, 5), kCoordinatesLength},
        {"zero capacity before demands", set(2, {}, three, 0), kCapacity},
        {"NaN capacity", set(2, {1, 1}, three, kNaN), kCapacity},
        {"short demands", set(2, {1}, three, 5), kDemandsLength},
        {"long demands before values", set(2, {1, 1, -1}, three, 5), kDemandsLength},
        {"zero demand", set(2, {1, 0}, three, 5), kDemand},
        {"demand above capacity", set(2, {5.5, 1}, three, 5), kDemand},
        {"NaN demand", set(2, {1, kNaN}, three, 5), kDemand},
    });
    ExpectSame(p, Sample());
}

TEST(CapacitatedVehicleRoutingProblem, SetDataReplacesEverything)
{
    CapacitatedVehicleRoutingProblem p = Sample();
    // One customer needs two points: the depot (-1, -2) and the customer (-3, 4).
    p.SetData(1, {5}, {{-1, -2}, {-3, 4}}, 5);
    EXPECT_EQ(p.GetNumberOfCustomers(), 1u);
    EXPECT_EQ(p.GetDemands(), (std::vector<double>{5}));
    EXPECT_EQ(AsPairs(p.GetCoordinates()), (Pairs{{-1, -2}, {-3, 4}}));
    EXPECT_EQ(p.GetVehicleCapacity(), 5);
}

// A position that is not finite is refused after every check of the
// capacity and the demands; the instance keeps what it held.
TEST(CapacitatedVehicleRoutingProblem, SetDataRefusesPositionsThatAreNotFinite)
{
    CapacitatedVehicleRoutingProblem p = Sample();
    // Copies the sample's three points with one of them replaced, so each case differs from a
    // valid call only by that point and by the chosen capacity and demands.
    auto withPoint = [&](std::size_t index, Point point, double capacity = 5,
                         std::vector<double> demands = {1, 1}) {
        std::vector<Point> coordinates = {{0, 0}, {3, 0}, {3, 4}};
        coordinates[index] = point;
        return [=, &p] { p.SetData(2, demands, coordinates, capacity); };
    };
    ExpectFailures<std::invalid_argument>({
        {"infinite depot x", withPoint(0, {kInf, 0}), kFinite},
        {"minus infinite depot y", withPoint(0, {0, -kInf}), kFinite},
        {"NaN x of the first customer", withPoint(1, {kNaN, 0}), kFinite},
        {"infinite y of the last customer", withPoint(2, {3, kInf}), kFinite},
        {"count checked first", [&] { p.SetData(0, {}, {{kInf, 0}}, 5); }, kCount},
        {"coordinates length checked first",
         [&] { p.SetData(2, {1, 1}, {{kNaN, 0}, {3, 0}}, 5); }, kCoordinatesLength},
        {"capacity checked first", withPoint(0, {kInf, kInf}, 0), kCapacity},
        {"demands length checked first", withPoint(1, {kNaN, 0}, 5, {1}), kDemandsLength},
        {"demand values checked first", withPoint(2, {kInf, 0}, 5, {1, 6}), kDemand},
    });
    // After all nine refused calls the instance still equals the sample.
    ExpectSame(p, Sample());
    ExpectFailures<std::invalid_argument>({
        {"data constructor",
         [] { CapacitatedVehicleRoutingProblem(1, {1}, {{0, 0}, {kNaN, 1}}, 1); }, kFinite},
    });
}

// Every finite position stays valid, however far out, negative, tiny or
// shared, and its instance file reads back unchanged.
TEST(CapacitatedVehicleRoutingProblem, AnyFinitePositionIsAccepted)
{
    const double tiny = std::numeric_limits<double>::denorm_min();
    // The list includes the same point twice, the smallest subnormal value and negative zero.
    const std::vector<Point> far = {{-kLargest, kLargest}, {kLargest, -kLargest},
                                    {kLargest, -kLargest}, {tiny, -0.0}};
    const CapacitatedVehicleRoutingProblem p(3, {1, 1, 1}, far, 1);
    EXPECT_EQ(AsPairs(p.GetCoordinates()), AsPairs(far));
    ScratchFolder folder;
    const std::string name = folder.File("instance.txt");
    p.Save(name);
    // Saving and reading back keeps every one of these values exactly.
    ExpectSame(CapacitatedVehicleRoutingProblem(name), p);
    // A route far out has a length like any other: there and back, 2e200.
    const CapacitatedVehicleRoutingProblem farOut(1, {1}, {{0, 0}, {1e200, 0}}, 1);
    EXPECT_EQ(farOut.Evaluate({1}), 2e200);
}

TEST(CapacitatedVehicleRoutingProblem, GenerateRefusesCoordinateBoundsThatAreNotFinite)
{
    CapacitatedVehicleRoutingProblem p = Sample();
    auto generate = [&](unsigned int n, double capacity, double maxDemand, double minCoordinate,
                        double maxCoordinate) {
        return [=, &p] {
            p.Generate(n, capacity, 1, maxDemand, minCoordinate, maxCoordinate, false);
        };
    };
    // In non-integer mode any infinite or NaN coordinate bound is rejected, but only after the
    // count, the capacity and the demand bounds pass. For example, a maximal demand of 11 above
    // capacity 10 wins over an infinite bound.
    ExpectFailures<std::invalid_argument>({
        {"infinite minimum", generate(2, 10, 2, kInf, 0), kFinite},
        {"minus infinite maximum", generate(2, 10, 2, 0, -kInf), kFinite},
        {"NaN minimum", generate(2, 10, 2, kNaN, 1), kFinite},
        {"NaN maximum", generate(2, 10, 2, 1, kNaN), kFinite},
        {"count checked first", generate(0, 10, 2, kInf, kInf), kCount},
        {"capacity checked first", generate(2, 0, 2, kNaN, 0), kCapacity},
        {"demand bounds checked first", generate(2, 10, 11, kInf, 0), kMaxDemand},
        {"generating constructor",
         [] { CapacitatedVehicleRoutingProblem(1, 1, 1, 1, 0, kInf, false); }, kFinite},
    });
    ExpectSame(p, Sample());

    // The largest finite bounds draw finite positions.
    p.Generate(50, 10, 1, 2, -kLargest, kLargest, false);
    for (const Point& point : p.GetCoordinates()) {
        EXPECT_TRUE(std::isfinite(point.x));
        EXPECT_TRUE(std::isfinite(point.y));
    }
    // In integer mode a bound out of the range of an int, an infinite one
    // too, is truncated to -2147483648 before any check, as every other
    // bound is.
    p.Generate(5, 10, 1, 2, kInf, -kInf, true);
    // Five customers plus the depot give six points, and all of them sit at the truncated bound.
    EXPECT_EQ(AsPairs(p.GetCoordinates()), Pairs(6, {-2147483648.0, -2147483648.0}));
}

TEST(CapacitatedVehicleRoutingProblem, GenerateChecksInOrderAfterTruncation)
{
    CapacitatedVehicleRoutingProblem p = Sample();
    auto generate = [&](unsigned int n, double capacity, double minDemand, double maxDemand,
                        bool integer) {
        return [=, &p] { p.Generate(n, capacity, minDemand, maxDemand, 0, 1, integer); };
    };
    // In integer mode the capacity and the demand bounds truncate before they are checked. A
    // capacity of 0.5 becomes 0, and a minimal demand of 0.9 becomes 0. A capacity of 10.9 becomes
    // 10, so a maximal demand of 11.5, truncated to 11, exceeds it.
    ExpectFailures<std::invalid_argument>({
        {"no customers", generate(0, 0, 0, 0, false), kCount},
        {"zero capacity", generate(2, 0, 0, 0, false), kCapacity},
        {"capacity truncates to zero", generate(2, 0.5, 0.5, 0.5, true), kCapacity},
        {"zero minimal demand", generate(2, 10, 0, 0, false), kMinDemand},
        {"minimal demand above capacity", generate(2, 10, 10.5, 1, false), kMinDemand},
        {"minimal demand truncates to zero", generate(2, 10, 0.9, 1, true), kMinDemand},
        {"negative maximal demand", generate(2, 10, 1, -1, false), kMaxDemand},
        {"maximal demand above capacity", generate(2, 10, 1, 11, false), kMaxDemand},
        {"maximal demand above truncated capacity", generate(2, 10.9, 1, 11.5, true), kMaxDemand},
    });
    ExpectSame(p, Sample());
}

TEST(CapacitatedVehicleRoutingProblem, GenerateDrawsWithinReversedBounds)
{
    // The coordinate bounds are not checked at all.
    const CapacitatedVehicleRoutingProblem p(30, 10, 9.5, 0.5, 7, -7, false);
    // The demand bounds 9.5 and 0.5 are also passed in reverse, yet they still bound every draw.
    ASSERT_EQ(p.GetNumberOfCustomers(), 30u);
    ASSERT_EQ(p.GetDemands().size(), 30u);
    ASSERT_EQ(p.GetCoordinates().size(), 31u);
    EXPECT_EQ(p.GetVehicleCapacity(), 10);
    for (double demand : p.GetDemands()) {
        EXPECT_GE(demand, 0.5);
        EXPECT_LE(demand, 9.5);
    }
    for (const Point& point : p.GetCoordinates())
        for (double value : {point.x, point.y}) {
            EXPECT_GE(value, -7);
            EXPECT_LE(value, 7);
        }
}

TEST(CapacitatedVehicleRoutingProblem, GenerateInIntegerModeTruncatesAndDrawsWholeNumbers)
{
    // Truncation toward zero gives a capacity of 10, demands from 1 to 3, and coordinates from -1
    // to 1 (from 1.9 and -1.9). Over 40 customers and 82 coordinate values, every whole value in
    // those ranges is expected to appear.
    const CapacitatedVehicleRoutingProblem p(40, 10.9, 1.5, 3.99, 1.9, -1.9, true);
    EXPECT_EQ(p.GetVehicleCapacity(), 10);
    EXPECT_EQ(std::set<double>(p.GetDemands().begin(), p.GetDemands().end()),
              (std::set<double>{1, 2, 3}));
    std::set<double> coordinates;
    for (const Point& point : p.GetCoordinates())
        coordinates.insert({point.x, point.y});
    EXPECT_EQ(coordinates, (std::set<double>{-1, 0, 1}));
}

TEST(CapacitatedVehicleRoutingProblem, LoadsItsInstanceFile)
{
    ScratchFolder folder;
    // The file holds the count, the capacity, the depot's x y, then x y demand for each customer.
    // Blank and space-only lines are skipped, words after the numbers on a line are ignored, and
    // text after the last customer is never read.
    const CapacitatedVehicleRoutingProblem p = LoadText<CapacitatedVehicleRoutingProblem>(
        folder, "  \n2\n\n10 litres\n-1 -2\n3 0 1e-007\n \n3 4 10 more\nignored");
    ExpectSame(p, CapacitatedVehicleRoutingProblem(2, {1e-7, 10}, {{-1, -2}, {3, 0}, {3, 4}}, 10));
}

TEST(CapacitatedVehicleRoutingProblem, LoadRejectsBrokenFiles)
{
    ScratchFolder folder;
    const std::string reading = ReadingError(folder);
    const auto load = Loading<CapacitatedVehicleRoutingProblem>(folder);
    // The count, the capacity and the depot are read before any rule is checked. So "0\n10\n"
    // fails as a reading error, while "0\n10\n0 0\n" reaches the count check. A count of -3 also
    // fails while reading.
    ExpectFailures<std::runtime_error>({
        {"no customers, depot missing", load("0\n10\n"), reading},
        {"no customers, capacity missing", load("0\n"), reading},
        {"depot with one value", load("1\n10\n0\n3 4 1\n"), reading},
        {"missing customer line", load("2\n10\n0 0\n3 4 1\n"), reading},
        {"customer without demand", load("1\n10\n0 0\n3 4\n"), reading},
        {"tab line", load("1\n10\n0 0\n\t\n3 4 1\n"), reading},
        {"huge count", load("-3\n10\n0 0\n3 4 1\n3 4 1\n"), reading},
        // Texts that would give a position that is not finite are no
        // numbers to the reader.
        {"infinite depot", load("1\n10\ninf 0\n3 4 1\n"), reading},
        {"NaN customer", load("1\n10\n0 0\n3 nan 1\n"), reading},
        {"customer beyond the largest double",
         load("1\n10\n0 0\n" + std::string(400, '9') + " 4 1\n"), reading},
    });
    ExpectFailures<std::invalid_argument>({
        {"no customers", load("0\n10\n0 0\n"), kCount},
        {"zero capacity", load("1\n0\n0 0\n3 4 1\n"), kCapacity},
        {"demand above capacity", load("1\n10\n0 0\n3 4 11\n"), kDemand},
    });
}

TEST(CapacitatedVehicleRoutingProblem, SavesAndPrintsItsRecords)
{
    ScratchFolder folder;
    const std::string name = folder.File("instance.txt");
    const CapacitatedVehicleRoutingProblem p(2, {0.1, 12.5}, {{-1, 2.5}, {3, 0}, {1.0 / 3, 4}}, 20);
    p.Save(name);
    // The lines are the count, the capacity, the depot, then x y demand for each customer, at 17
    // significant digits so that values read back exactly. Print rounds to 6 digits.
    EXPECT_EQ(ReadFile(name),
              "2\n20\n-1 2.5\n3 0 0.10000000000000001\n0.33333333333333331 4 12.5\n");
    EXPECT_EQ(CaptureStdout([&] { p.Print(); }),
              "Capacitated vehicle routing problem\n"
              "Vehicle capacity: 20\n"
              "Depot coordinates: x = -1 y = 2.5\n"
              "Number of customers: 2\n"
              "Coordinates and demands of customers:\n"
              "customer 1: x = 3 y = 0 demand = 0.1\n"
              "customer 2: x = 0.333333 y = 4 demand = 12.5\n");
}

TEST(CapacitatedVehicleRoutingProblem, EvaluateCutsTheScheduleIntoRoutes)
{
    // A single customer at (3, 4) is 5 away, so the route is 5 out and 5 back.
    EXPECT_EQ(CapacitatedVehicleRoutingProblem(1, {1}, {{0, 0}, {3, 4}}, 1).Evaluate({1}), 10);
    // One route 3 + 4 + 5; with capacity 1 two routes 3 + 3 and 5 + 5.
    EXPECT_EQ(Sample(2).Evaluate({1, 2}), 12);
    // With capacity 1 the order does not matter: each customer gets its own round trip, 2 × 3 + 2
    // × 5 = 16.
    EXPECT_EQ(Sample(1).Evaluate({1, 2}), 16);
    EXPECT_EQ(Sample(1).Evaluate({2, 1}), 16);
    // Customers at 1, 2 and 3 on the x axis.
    const std::vector<Point> line = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    // Demands that add up exactly to the capacity: one route there and back.
    EXPECT_EQ(CapacitatedVehicleRoutingProblem(3, {2, 3, 5}, line, 10).Evaluate({1, 2, 3}), 6);
    // One unit more on the last customer: it gets a route of its own.
    EXPECT_EQ(CapacitatedVehicleRoutingProblem(3, {2, 3, 6}, line, 10).Evaluate({1, 2, 3}), 4 + 6);
    // The first customer of a route is the one that did not fit.
    EXPECT_EQ(CapacitatedVehicleRoutingProblem(3, {6, 5, 4}, line, 10).Evaluate({1, 2, 3}), 2 + 6);
    // A customer on the depot adds legs of length 0.
    const CapacitatedVehicleRoutingProblem onDepot(2, {1, 1}, {{1, 1}, {1, 1}, {4, 5}}, 5);
    // The depot and customer 1 are both at (1, 1), and customer 2 at (4, 5) is 5 away, so the
    // total is 0 + 0 + 5 + 5 = 10.
    EXPECT_EQ(onDepot.Evaluate({1, 2}), 10);
}

TEST(CapacitatedVehicleRoutingProblem, InvalidSchedulesWriteNoFile)
{
    using P = CapacitatedVehicleRoutingProblem;
    ScratchFolder folder;
    // The rejected schedules are empty, too short, too long with a repeat, repeating an index,
    // containing 0, and out of range (3). Both Evaluate and EvaluateAndSave must refuse each one,
    // and no solution file may be left behind.
    ExpectInvalidSchedulesWriteNoFile<P>(
        folder, Sample(), {{}, {1}, {1, 2, 1}, {2, 2}, {0, 1}, {1, 3}}, kSchedule,
        {{"evaluate", &P::Evaluate, &P::EvaluateAndSave}});
}

TEST(CapacitatedVehicleRoutingProblem, EvaluateAndSaveWritesTheSolution)
{
    ScratchFolder folder;
    const std::string name = folder.File("solution.txt");
    EXPECT_EQ(Sample(1).EvaluateAndSave({2, 1}, name), 16);
    // The file holds the schedule with a space after each index, then the total length on the next
    // line.
    EXPECT_EQ(ReadFile(name), "2 1 \n16");
    // SaveSolution writes the value it is given rather than a computed length: here 0.1, although
    // the route is 12 long, written at 17 significant digits.
    Sample().SaveSolution({1, 2}, 0.1, name);
    EXPECT_EQ(ReadFile(name), "1 2 \n0.10000000000000001");
}

} // namespace
