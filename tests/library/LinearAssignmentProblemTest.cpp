/*
 * Tests the linear assignment problem class, whose costs form a square matrix with one row and one
 * column per object. SetData, Generate and Load are given failing inputs that fix the order of
 * their checks and show that the old costs remain, while Save and Print are compared with exact
 * text. A schedule is a permutation that pairs the objects, and it is scored in two ways, the sum
 * of the chosen costs and the largest of them, each with a variant that also writes the schedule
 * and its value to a file.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "LinearAssignmentProblem.h"
#include "TestFiles.h"

using velmora::LinearAssignmentProblem;
using velmora::Matrix;

namespace {

const std::string kCount = "Number of objects must be greater than zero.";
const std::string kShape = "Costs of assignment must be matrix of dimensions [objects x objects].";
// Unlike the other problems, zero is a valid cost; only negative values and NaN are rejected.
const std::string kCost = "Cost of assignment must be greater than or equal to zero.";
const std::string kMinCost = "Minimal cost of assignment must be greater than or equal to zero.";
const std::string kMaxCost = "Maximal cost of assignment must be greater than or equal to zero.";
const std::string kSchedule = "Schedule must be permutation of objects.";
const double kNaN = std::numeric_limits<double>::quiet_NaN();

LinearAssignmentProblem Sample() { return {2, {{1, 4}, {2, 3}}}; }

TEST(LinearAssignmentProblem, SetDataChecksInOrder)
{
    LinearAssignmentProblem p = Sample();
    auto set = [&](unsigned int n, Matrix costs) { return [=, &p] { p.SetData(n, costs); }; };
    // After the count, rows are checked one at a time, length before values: the short first row
    // wins over the -1 in the second row, while the -1 in row one wins over the short row two.
    ExpectFailures<std::invalid_argument>({
        {"no objects", set(0, {}), kCount},
        {"too few rows", set(2, {{1, 2}}), kShape},
        {"too many rows", set(1, {{1}, {2}}), kShape},
        {"long row", set(2, {{1, 2}, {1, 2, 3}}), kShape},
        {"short first row", set(2, {{1}, {-1, 2}}), kShape},
        {"bad value before a later bad length", set(2, {{1, -1}, {1}}), kCost},
        {"negative value", set(2, {{1, 2}, {3, -0.5}}), kCost},
        {"NaN value", set(1, {{kNaN}}), kCost},
    });
    EXPECT_EQ(p.GetCosts(), Sample().GetCosts());
}

TEST(LinearAssignmentProblem, GenerateChecksInOrderAfterTruncation)
{
    LinearAssignmentProblem p = Sample();
    auto generate = [&](unsigned int n, double lo, double hi, bool integer) {
        return [=, &p] { p.Generate(n, lo, hi, integer); };
    };
    // The minimum is checked before the maximum; in integer mode -1.5 truncates toward zero to -1,
    // which still fails.
    ExpectFailures<std::invalid_argument>({
        {"no objects", generate(0, -1, -1, false), kCount},
        {"negative minimum", generate(2, -0.5, -1, false), kMinCost},
        {"minimum truncates to -1", generate(2, -1.5, 1, true), kMinCost},
        {"negative maximum", generate(2, 0, -1, false), kMaxCost},
    });
    EXPECT_EQ(p.GetCosts(), Sample().GetCosts());
    p.Generate(3, -0.5, 0, true); // -0.5 truncates to 0
    // Both bounds are 0 after truncation, so zero is the only value to draw and the whole 3 by 3
    // matrix is zeros.
    EXPECT_EQ(p.GetCosts(), Matrix(3, std::vector<double>(3, 0)));
}

TEST(LinearAssignmentProblem, GenerateFillsTheWholeMatrixWithinBounds)
{
    // The reversed bounds 9.5 and 0.5 must still limit every one of the 400 costs.
    const LinearAssignmentProblem real(20, 9.5, 0.5, false);
    ASSERT_EQ(real.GetCosts().size(), 20u);
    for (const auto& row : real.GetCosts()) {
        ASSERT_EQ(row.size(), 20u);
        for (double c : row) {
            EXPECT_GE(c, 0.5);
            EXPECT_LE(c, 9.5);
        }
    }
    // Integer bounds 3.7 and 1.2 truncate to 3 and 1.
    const LinearAssignmentProblem whole(20, 3.7, 1.2, true);
    std::set<double> drawn;
    for (const auto& row : whole.GetCosts())
        drawn.insert(row.begin(), row.end());
    EXPECT_EQ(drawn, (std::set<double>{1, 2, 3}));
}

TEST(LinearAssignmentProblem, LoadsItsInstanceFile)
{
    ScratchFolder folder;
    const LinearAssignmentProblem p =
        LoadText<LinearAssignmentProblem>(folder, "\n2\n  \n1 4 99\n2 1e-007");
    EXPECT_EQ(p.GetNumberOfObjects(), 2u);
    EXPECT_EQ(p.GetCosts(), (Matrix{{1, 4}, {2, 1e-7}}));
}

TEST(LinearAssignmentProblem, LoadRejectsBrokenFiles)
{
    ScratchFolder folder;
    const std::string reading = ReadingError(folder);
    const auto load = Loading<LinearAssignmentProblem>(folder);
    // A short or missing cost row, or a tab-only line, is a reading error; files that parse fully
    // then meet the SetData rules.
    ExpectFailures<std::runtime_error>({
        {"short cost line", load("2\n1 4\n2\n"), reading},
        {"missing cost line", load("2\n1 4\n"), reading},
        {"tab line", load("1\n\t\n1\n"), reading},
    });
    ExpectFailures<std::invalid_argument>({
        {"zero objects", load("0\n"), kCount},
        {"negative cost", load("1\n-1\n"), kCost},
    });
}

TEST(LinearAssignmentProblem, SavesAndPrintsRowLines)
{
    ScratchFolder folder;
    const std::string name = folder.File("instance.txt");
    // Save writes 17 significant digits with a space after each value; Print writes six.
    const LinearAssignmentProblem p(2, {{0.1, 12.5}, {1.0 / 3, 0}});
    p.Save(name);
    EXPECT_EQ(ReadFile(name), "2\n0.10000000000000001 12.5 \n0.33333333333333331 0 \n");
    EXPECT_EQ(CaptureStdout([&] { p.Print(); }),
              "Linear assignment problem\n"
              "Number of objects: 2\n"
              "Costs:\n"
              "0.1 12.5 \n"
              "0.333333 0 \n");
}

TEST(LinearAssignmentProblem, SumAndBottleneck)
{
    const LinearAssignmentProblem p = Sample();
    // Schedule {2, 1} picks the costs 4 and 2, giving sum 6 and bottleneck 4; {1, 2} picks 1 and
    // 3, giving 4 and 3.
    EXPECT_EQ(p.EvaluateSum({2, 1}), 6);
    EXPECT_EQ(p.EvaluateBottleneck({2, 1}), 4);
    EXPECT_EQ(p.EvaluateSum({1, 2}), 4);
    EXPECT_EQ(p.EvaluateBottleneck({1, 2}), 3);
    const LinearAssignmentProblem single(1, {{7.5}});
    EXPECT_EQ(single.EvaluateSum({1}), 7.5);
    EXPECT_EQ(single.EvaluateBottleneck({1}), 7.5);
    const LinearAssignmentProblem zeros(3, Matrix(3, std::vector<double>(3, 0)));
    EXPECT_EQ(zeros.EvaluateSum({3, 1, 2}), 0);
    EXPECT_EQ(zeros.EvaluateBottleneck({3, 1, 2}), 0);
}

TEST(LinearAssignmentProblem, InvalidSchedulesWriteNoFile)
{
    using P = LinearAssignmentProblem;
    ScratchFolder folder;
    // Schedules of the wrong length, with repeats, with 0 or naming object 3 must fail both
    // objectives and both save variants.
    ExpectInvalidSchedulesWriteNoFile<P>(
        folder, Sample(), {{1}, {1, 2, 1}, {1, 1}, {0, 1}, {2, 3}}, kSchedule,
        {{"sum", &P::EvaluateSum, &P::EvaluateSumAndSave},
         {"bottleneck", &P::EvaluateBottleneck, &P::EvaluateBottleneckAndSave}});
}

TEST(LinearAssignmentProblem, FileVariantsWriteTheirValue)
{
    ScratchFolder folder;
    const std::string name = folder.File("solution.txt");
    const LinearAssignmentProblem p(2, {{0.1, 4}, {2, 0.2}});
    // 0.1 + 0.2 is not exactly 0.3 in binary, and the file keeps the 17-digit result
    // 0.30000000000000004.
    EXPECT_EQ(p.EvaluateSumAndSave({1, 2}, name), 0.1 + 0.2);
    EXPECT_EQ(ReadFile(name), "1 2 \n0.30000000000000004");
    EXPECT_EQ(p.EvaluateBottleneckAndSave({2, 1}, name), 4);
    EXPECT_EQ(ReadFile(name), "2 1 \n4");
}

} // namespace
