/*
 * Checks a quadratic assignment instance class from each side it offers. SetData validates counts,
 * shapes and signs in a fixed order, and a failing call leaves the old data in place. Generate
 * fills the three matrices with random values between bounds. Instance files load line by line and
 * save at full precision, and the sum and bottleneck objectives are traced by hand on small
 * instances. Each failing call is a deferred lambda in a table, which ExpectFailures runs and
 * compares against the exact exception text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <set>

#include "QuadraticAssignmentProblem.h"
#include "TestFiles.h"

using velmora::Matrix;
using velmora::QuadraticAssignmentProblem;

namespace {

// ExpectThrowWithMessage compares messages whole, so any change of wording in the library must be
// mirrored here.
const std::string kCount = "Number of objects must be greater than zero.";
const std::string kFlowsShape = "Flows must be matrix of dimensions [objects x objects].";
const std::string kFlow = "Flows must be greater than or equal to zero.";
const std::string kDistancesShape = "Distances must be matrix of dimensions [objects x objects].";
const std::string kDistance = "Distances must be greater than or equal to zero.";
const std::string kCostsShape = "Costs of assignment must be matrix of dimensions [objects x objects].";
const std::string kCost = "Cost of assignment must be greater than or equal to zero.";
const std::string kMinFlow = "Minimal flow must be greater than or equal to zero.";
const std::string kMaxFlow = "Maximal flow must be greater than or equal to zero.";
const std::string kMinDistance = "Minimal distance must be greater than or equal to zero.";
const std::string kMaxDistance = "Maximal distance must be greater than or equal to zero.";
const std::string kMinCost = "Minimal cost of assignment must be greater than or equal to zero.";
const std::string kMaxCost = "Maximal cost of assignment must be greater than or equal to zero.";
const std::string kSchedule = "Schedule must be permutation of objects.";
// Shows that NaN is refused with the same message as a negative value.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Flows 0 1 / 2 0, distances 0 5 / 7 0, costs 1 2 / 3 4.
QuadraticAssignmentProblem Sample() { return {2, {{0, 1}, {2, 0}}, {{0, 5}, {7, 0}}, {{1, 2}, {3, 4}}}; }

// Compares all four parts of two instances; after a table of failing calls it shows that none of
// the calls changed the object.
void ExpectSame(const QuadraticAssignmentProblem& a, const QuadraticAssignmentProblem& b)
{
    EXPECT_EQ(a.GetNumberOfObjects(), b.GetNumberOfObjects());
    EXPECT_EQ(a.GetFlows(), b.GetFlows());
    EXPECT_EQ(a.GetDistances(), b.GetDistances());
    EXPECT_EQ(a.GetCosts(), b.GetCosts());
}

// Some rows break two rules at once, so the message shows which check runs first. Flows are
// checked before distances, and distances before costs. Within a matrix the row count comes first,
// then the rows one by one, with a row's values checked before the next row's length: {{-1, 2},
// {3}} reports the negative flow, not the short row.
TEST(QuadraticAssignmentProblem, SetDataChecksInOrder)
{
    QuadraticAssignmentProblem p = Sample();
    const Matrix ok = {{1, 2}, {3, 4}};
    // The outer lambda copies the arguments into the inner one and holds p by reference, so
    // SetData runs only when ExpectFailures calls that row.
    auto set = [&](unsigned int n, Matrix flows, Matrix distances, Matrix costs) {
        return [=, &p] { p.SetData(n, flows, distances, costs); };
    };
    ExpectFailures<std::invalid_argument>({
        {"no objects", set(0, {}, {}, {}), kCount},
        {"too few flow rows", set(2, {{1, 2}}, ok, ok), kFlowsShape},
        {"short flow row", set(2, {{1, 2}, {3}}, ok, ok), kFlowsShape},
        {"long flow row", set(2, {{1, 2, 3}, {3, 4}}, ok, ok), kFlowsShape},
        {"negative flow", set(2, {{1, 2}, {3, -0.5}}, ok, ok), kFlow},
        {"NaN flow", set(1, {{kNaN}}, {{1}}, {{1}}), kFlow},
        {"bad flow before a later bad length", set(2, {{-1, 2}, {3}}, ok, ok), kFlow},
        {"flows before distances", set(2, {{1}, {3, 4}}, {{-1, 2}, {3, 4}}, ok), kFlowsShape},
        {"distance rows before a negative cost", set(2, ok, {{1, 2}}, {{1, 2}, {3, -4}}), kDistancesShape},
        {"long distance row", set(2, ok, {{1, 2}, {3, 4, 5}}, ok), kDistancesShape},
        {"negative distance", set(2, ok, {{1, -2}, {3, 4}}, ok), kDistance},
        {"too many cost rows", set(2, ok, ok, {{1, 2}, {3, 4}, {5, 6}}), kCostsShape},
        {"empty cost row", set(2, ok, ok, {{1, 2}, {}}), kCostsShape},
        {"negative cost", set(2, ok, ok, {{1, 2}, {-3, 4}}), kCost},
    });
    // None of the failed SetData calls altered the sample data.
    ExpectSame(p, Sample());
}

// No rule asks for symmetry, nonzero entries or a zero diagonal, and a 3-object instance may
// replace the 2-object sample whole.
TEST(QuadraticAssignmentProblem, SetDataAcceptsZerosAndAsymmetricMatrices)
{
    QuadraticAssignmentProblem p = Sample();
    const Matrix zeros(3, std::vector<double>(3, 0));
    const Matrix asymmetric = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    p.SetData(3, zeros, asymmetric, zeros);
    EXPECT_EQ(p.GetNumberOfObjects(), 3u);
    EXPECT_EQ(p.GetFlows(), zeros);
    EXPECT_EQ(p.GetDistances(), asymmetric);
    EXPECT_EQ(p.GetCosts(), zeros);
}

TEST(QuadraticAssignmentProblem, GenerateChecksInOrderAfterTruncation)
{
    QuadraticAssignmentProblem p = Sample();
    // b holds the six bounds in the order minimal and maximal flow, minimal and maximal distance,
    // minimal and maximal cost.
    auto generate = [&](unsigned int n, std::vector<double> b, bool integer) {
        return [=, &p] { p.Generate(n, b[0], b[1], b[2], b[3], b[4], b[5], integer); };
    };
    // Without integer mode, a bound just below zero such as -0.5 or -1e-9 is refused. In integer
    // mode the bounds are truncated toward zero first, so -1.5 becomes -1 and fails, while 1e10
    // saturates to INT_MIN and fails as a minimal cost.
    ExpectFailures<std::invalid_argument>({
        {"no objects", generate(0, {-1, -1, -1, -1, -1, -1}, false), kCount},
        {"minimal flow", generate(3, {-1, -1, 1, 1, 1, 1}, false), kMinFlow},
        {"maximal flow", generate(3, {1, -1, -1, 1, 1, 1}, false), kMaxFlow},
        {"minimal distance", generate(3, {1, 1, -0.5, -1, 1, 1}, false), kMinDistance},
        {"maximal distance", generate(3, {1, 1, 1, -1, -1, 1}, false), kMaxDistance},
        {"minimal cost", generate(3, {1, 1, 1, 1, -1, -1}, false), kMinCost},
        {"maximal cost", generate(3, {1, 1, 1, 1, 1, -1e-9}, false), kMaxCost},
        {"NaN maximal cost", generate(3, {1, 1, 1, 1, 1, kNaN}, false), kMaxCost},
        {"maximal cost truncates to -1", generate(3, {1, 1, 1, 1, 1, -1.5}, true), kMaxCost},
        {"huge minimal cost becomes INT_MIN", generate(3, {1, 1, 1, 1, 1e10, 1}, true), kMinCost},
    });
    // Generate's failures also leave the sample untouched.
    ExpectSame(p, Sample());
    // -0.5 truncates to 0 and passes.
    p.Generate(3, 0, 0, -0.5, 0.9, 0, 0, true);
    // 0.9 truncates to 0 as well, so both distance bounds are 0 and every distance is 0.
    EXPECT_EQ(p.GetDistances(), Matrix(3, std::vector<double>(3, 0)));
}

TEST(QuadraticAssignmentProblem, GenerateDrawsEachMatrixWithinItsOwnReversedBounds)
{
    // The distance bounds are given reversed, minimum 30 and maximum 20, yet the draws still fall
    // between 20 and 30. Equal cost bounds of 100 force every cost to 100.
    const QuadraticAssignmentProblem p(6, 1, 2, 30, 20, 100, 100, false);
    ASSERT_EQ(p.GetNumberOfObjects(), 6u);
    const struct { const Matrix& matrix; double low, high; } expected[] = {
        {p.GetFlows(), 1, 2}, {p.GetDistances(), 20, 30}, {p.GetCosts(), 100, 100}};
    for (const auto& e : expected) {
        ASSERT_EQ(e.matrix.size(), 6u);
        for (const std::vector<double>& row : e.matrix) {
            ASSERT_EQ(row.size(), 6u);
            for (double value : row) {
                EXPECT_GE(value, e.low);
                EXPECT_LE(value, e.high);
            }
        }
    }
}

TEST(QuadraticAssignmentProblem, GenerateInIntegerModeTruncatesAndDrawsWholeNumbers)
{
    // Flow bounds 3.9 and 1 truncate to 3 and 1 and are drawn in reverse order. Distances 0 and
    // 0.9 become 0 and 0, and costs 2.5 and 2.1 both become 2. With 64 entries per matrix, all
    // three flow values 1, 2 and 3 are expected to appear.
    const QuadraticAssignmentProblem p(8, 3.9, 1, 0, 0.9, 2.5, 2.1, true);
    auto drawn = [](const Matrix& matrix) {
        std::set<double> values;
        for (const std::vector<double>& row : matrix)
            values.insert(row.begin(), row.end());
        return values;
    };
    EXPECT_EQ(drawn(p.GetFlows()), (std::set<double>{1, 2, 3}));
    EXPECT_EQ(drawn(p.GetDistances()), (std::set<double>{0}));
    EXPECT_EQ(drawn(p.GetCosts()), (std::set<double>{2}));
}

TEST(QuadraticAssignmentProblem, LoadsItsInstanceFile)
{
    // The first text shows that blank or spaces-only lines are skipped anywhere. It also shows
    // that words after the count are ignored, that a third value on a row of two is dropped, and
    // that text after the last row is not read.
    ScratchFolder folder;
    // +2 and 2.7 both read as the count 2; the last line may lack its line end.
    ExpectSame(LoadText<QuadraticAssignmentProblem>(
                   folder, "\n   \n+2 objects\n0 1\n\n2 0 9\n0 5\n7 0\n  \n1 2\n3 4\nignored"),
               Sample());
    // Besides the count, this text shows that a value with a three-digit exponent such as 1e-007
    // is read as 1e-7.
    const QuadraticAssignmentProblem p =
        LoadText<QuadraticAssignmentProblem>(folder, "2.7\n0 1\n2 0\n0 5\n7 0\n1 2\n3 1e-007");
    EXPECT_EQ(p.GetCosts(), (Matrix{{1, 2}, {3, 1e-7}}));
}

TEST(QuadraticAssignmentProblem, LoadRejectsBrokenFiles)
{
    ScratchFolder folder;
    const std::string reading = ReadingError(folder);
    const auto load = Loading<QuadraticAssignmentProblem>(folder);
    // A line holding only a tab is not treated as blank and breaks the read, unlike the
    // spaces-only line the loader skips. Every structural fault gives the one reading message.
    ExpectFailures<std::runtime_error>({
        {"count not a number", load("two\n"), reading},
        {"distance rows missing", load("2\n0 1\n2 0\n"), reading},
        {"a cost row missing", load("2\n0 1\n2 0\n0 5\n7 0\n1 2\n"), reading},
        {"short row", load("2\n0 1\n2\n0 5\n7 0\n1 2\n3 4\n"), reading},
        {"tab line between the matrices", load("2\n0 1\n2 0\n\t\n0 5\n7 0\n1 2\n3 4\n"), reading},
    });
    // These files read in full, so their values reach the same checks as SetData and give its
    // messages.
    ExpectFailures<std::invalid_argument>({
        {"zero objects", load("0\n"), kCount},
        {"negative distance", load("2\n0 1\n2 0\n0 -5\n7 0\n1 2\n3 4\n"), kDistance},
    });
}

// The rows grow as values are read, so a count that the file does not back
// with values costs no memory and fails at once.
TEST(QuadraticAssignmentProblem, HugeDeclaredCountsFailQuicklyAsReadingErrors)
{
    ScratchFolder folder;
    const std::string reading = ReadingError(folder);
    const auto load = Loading<QuadraticAssignmentProblem>(folder);
    const auto start = std::chrono::steady_clock::now();
    // Each count fails while reading, none with the count message, and the file never has to
    // supply the declared number of rows.
    ExpectFailures<std::runtime_error>({
        {"100000 objects", load("100000\n1 2 3\n4 5 6\n"), reading},
        {"-3 objects", load("-3\n1 2 3\n"), reading},
        {"4294967295 objects", load("4294967295\n"), reading},
    });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(QuadraticAssignmentProblem, SavesAndPrintsRowLines)
{
    ScratchFolder folder;
    const std::string name = folder.File("instance.txt");
    const QuadraticAssignmentProblem p(2, {{0.1, 12.5}, {1.0 / 3, 1e-07}}, {{0, 5}, {7, 0}},
                                       {{1, 2}, {3, 1e20}});
    // Save writes the count, then every matrix row as values each followed by a space. It uses 17
    // significant digits, so 0.1 appears as 0.10000000000000001 and reads back to the same double.
    p.Save(name);
    EXPECT_EQ(ReadFile(name),
              "2\n"
              "0.10000000000000001 12.5 \n0.33333333333333331 9.9999999999999995e-08 \n"
              "0 5 \n7 0 \n"
              "1 2 \n3 1e+20 \n");
    // Print uses the stream default of six significant digits instead, so 1/3 shows as 0.333333
    // and 1e-07 stays short.
    EXPECT_EQ(CaptureStdout([&] { p.Print(); }),
              "Quadratic assignment problem\n"
              "Number of objects: 2\n"
              "Flows:\n0.1 12.5 \n0.333333 1e-07 \n"
              "Distances:\n0 5 \n7 0 \n"
              "Costs:\n1 2 \n3 1e+20 \n");
}

TEST(QuadraticAssignmentProblem, SumAndBottleneck)
{
    const QuadraticAssignmentProblem p = Sample();
    // 2, 1: facility 1 at location 2, facility 2 at location 1: products
    // 1 * 7 and 2 * 5, costs 2 and 3.
    EXPECT_EQ(p.EvaluateSum({2, 1}), 22);
    // The bottleneck is the largest single term: the product 2 * 5 = 10 beats 7 and the costs 2
    // and 3.
    EXPECT_EQ(p.EvaluateBottleneck({2, 1}), 10);
    // 1, 2: products 1 * 5 and 2 * 7, costs 1 and 4.
    EXPECT_EQ(p.EvaluateSum({1, 2}), 24);
    // Here 2 * 7 = 14 is the largest term.
    EXPECT_EQ(p.EvaluateBottleneck({1, 2}), 14);
    // One object: the diagonal product and the cost, added or competing.
    const QuadraticAssignmentProblem single(1, {{3}}, {{4}}, {{5}});
    // 3 * 4 = 12 plus the cost 5 gives 17. The bottleneck keeps 12 over 5, and with a cost of 20
    // the cost wins instead.
    EXPECT_EQ(single.EvaluateSum({1}), 17);
    EXPECT_EQ(single.EvaluateBottleneck({1}), 12);
    EXPECT_EQ(QuadraticAssignmentProblem(1, {{3}}, {{4}}, {{20}}).EvaluateBottleneck({1}), 20);
    // The diagonal of the distances follows the locations.
    const QuadraticAssignmentProblem diagonal(2, {{9, 0}, {0, 0}}, {{1, 0}, {0, 2}},
                                              {{0, 0}, {0, 0}});
    // Under 1, 2 facility 1 sits at location 1, giving 9 * 1 = 9. Under 2, 1 it sits at location
    // 2, giving 9 * 2 = 18.
    EXPECT_EQ(diagonal.EvaluateBottleneck({1, 2}), 9);
    EXPECT_EQ(diagonal.EvaluateBottleneck({2, 1}), 18);
    EXPECT_EQ(diagonal.EvaluateSum({2, 1}), 18);
    // All bounds zero give all-zero matrices, so any permutation scores 0.
    const QuadraticAssignmentProblem zeros(3, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(zeros.EvaluateSum({3, 1, 2}), 0);
    EXPECT_EQ(zeros.EvaluateBottleneck({2, 3, 1}), 0);
}

// With two objects every schedule is its own inverse, which hides a swap of
// the roles of flows and distances or a transposed matrix; a 3-cycle does not.
TEST(QuadraticAssignmentProblem, MatricesKeepTheirRolesUnderACycle)
{
    const QuadraticAssignmentProblem p(3, {{0, 1, 2}, {3, 0, 4}, {5, 6, 0}},
                                       {{0, 7, 1}, {2, 0, 9}, {4, 3, 0}},
                                       {{1, 20, 3}, {4, 5, 30}, {25, 8, 9}});
    // Facilities 1, 2, 3 at locations 2, 3, 1. Products f(i, j) * d(s[i], s[j]):
    // 1 * 9, 2 * 2, 3 * 3, 4 * 4, 5 * 7, 6 * 1 (79); costs 20, 30 and 25.
    EXPECT_EQ(p.EvaluateSum({2, 3, 1}), 79 + 75);
    // 5 * 7 = 35, from f(3, 1) and d(1, 2), beats the largest cost of 30.
    EXPECT_EQ(p.EvaluateBottleneck({2, 3, 1}), 35);
}

TEST(QuadraticAssignmentProblem, InvalidSchedulesWriteNoFile)
{
    using P = QuadraticAssignmentProblem;
    ScratchFolder folder;
    // The schedules are empty, too short, too long with a repeat, a repeat, one with a zero and
    // one out of range. Each must be refused before the save variants create solution.txt.
    ExpectInvalidSchedulesWriteNoFile<P>(
        folder, Sample(), {{}, {1}, {1, 2, 1}, {1, 1}, {0, 1}, {2, 3}}, kSchedule,
        {{"sum", &P::EvaluateSum, &P::EvaluateSumAndSave},
         {"bottleneck", &P::EvaluateBottleneck, &P::EvaluateBottleneckAndSave}});
}

TEST(QuadraticAssignmentProblem, FileVariantsWriteTheirValue)
{
    ScratchFolder folder;
    const std::string name = folder.File("solution.txt");
    const QuadraticAssignmentProblem p = Sample();
    // The solution file holds the schedule with a space after each label, a line end, then the
    // value with no line end. Each call overwrites the file.
    EXPECT_EQ(p.EvaluateSumAndSave({2, 1}, name), 22);
    EXPECT_EQ(ReadFile(name), "2 1 \n22");
    EXPECT_EQ(p.EvaluateBottleneckAndSave({1, 2}, name), 14);
    EXPECT_EQ(ReadFile(name), "1 2 \n14");
    // SaveSolution writes whatever value it is given, here 0.1, which is not the schedule's
    // objective value, at full precision.
    p.SaveSolution({2, 1}, 0.1, name);
    EXPECT_EQ(ReadFile(name), "2 1 \n0.10000000000000001");
}

} // namespace
