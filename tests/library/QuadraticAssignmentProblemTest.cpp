#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "TestFiles.h"
#include "QuadraticAssignmentProblem.h"

using velmora::QuadraticAssignmentProblem;
using velmora::Schedule;
using Matrix = std::vector<std::vector<double>>;

namespace {

// The instance whose values are worked out by hand below.
QuadraticAssignmentProblem Small()
{
    return QuadraticAssignmentProblem(2, {{0, 1}, {2, 0}}, {{0, 5}, {7, 0}}, {{1, 2}, {3, 4}});
}

struct SetDataCase {
    const char* name;
    unsigned int n;
    Matrix flows, distances, costs;
    const char* message;
};

const Matrix ok2 = {{1, 2}, {3, 4}};

const SetDataCase setDataCases[] = {
    {"ZeroObjects", 0, {}, {}, {}, "Number of objects must be greater than zero."},
    {"FlowsTooFewRows", 2, {{1, 2}}, ok2, ok2, "Flows must be matrix of dimensions [objects x objects]."},
    {"FlowsShortRow", 2, {{1, 2}, {3}}, ok2, ok2, "Flows must be matrix of dimensions [objects x objects]."},
    {"FlowsLongRow", 2, {{1, 2, 3}, {3, 4}}, ok2, ok2, "Flows must be matrix of dimensions [objects x objects]."},
    {"FlowsNegative", 2, {{1, 2}, {3, -0.5}}, ok2, ok2, "Flows must be greater than or equal to zero."},
    // A row's values are scanned before the next row's length.
    {"FlowsValueBeforeLaterShape", 2, {{-1, 2}, {3}}, ok2, ok2, "Flows must be greater than or equal to zero."},
    {"FlowsBeforeDistances", 2, {{1}, {3, 4}}, {{-1, 2}, {3, 4}}, ok2, "Flows must be matrix of dimensions [objects x objects]."},
    {"DistancesTooFewRowsBeforeCosts", 2, ok2, {{1, 2}}, {{1, 2}, {3, -4}}, "Distances must be matrix of dimensions [objects x objects]."},
    {"DistancesLongRow", 2, ok2, {{1, 2}, {3, 4, 5}}, ok2, "Distances must be matrix of dimensions [objects x objects]."},
    {"DistancesNegative", 2, ok2, {{1, -2}, {3, 4}}, ok2, "Distances must be greater than or equal to zero."},
    {"CostsTooManyRows", 2, ok2, ok2, {{1, 2}, {3, 4}, {5, 6}}, "Costs of assignment must be matrix of dimensions [objects x objects]."},
    {"CostsShortRow", 2, ok2, ok2, {{1, 2}, {}}, "Costs of assignment must be matrix of dimensions [objects x objects]."},
    {"CostsNegative", 2, ok2, ok2, {{1, 2}, {-3, 4}}, "Cost of assignment must be greater than or equal to zero."},
};

class QuadraticAssignmentSetData : public ::testing::TestWithParam<SetDataCase> {};

struct GenerateCase {
    const char* name;
    unsigned int n;
    double minFlow, maxFlow, minDistance, maxDistance, minCost, maxCost;
    bool integer;
    const char* message;
};

const GenerateCase generateCases[] = {
    {"ZeroObjectsFirst", 0, -1, -1, -1, -1, -1, -1, false, "Number of objects must be greater than zero."},
    {"MinFlow", 3, -1, 1, 1, 1, 1, 1, false, "Minimal flow must be greater than or equal to zero."},
    {"MinFlowBeforeMaxFlow", 3, -1, -1, 1, 1, 1, 1, false, "Minimal flow must be greater than or equal to zero."},
    {"MaxFlow", 3, 1, -1, -1, 1, 1, 1, false, "Maximal flow must be greater than or equal to zero."},
    {"MinDistance", 3, 1, 1, -0.5, -1, 1, 1, false, "Minimal distance must be greater than or equal to zero."},
    {"MaxDistance", 3, 1, 1, 1, -1, -1, 1, false, "Maximal distance must be greater than or equal to zero."},
    {"MinCost", 3, 1, 1, 1, 1, -1, -1, false, "Minimal cost of assignment must be greater than or equal to zero."},
    {"MaxCost", 3, 1, 1, 1, 1, 1, -1e-9, false, "Maximal cost of assignment must be greater than or equal to zero."},
    {"IntegerMaxCost", 3, 1, 1, 1, 1, 1, -1.5, true, "Maximal cost of assignment must be greater than or equal to zero."},
    {"IntegerHugeBoundBecomesIntMin", 3, 1, 1, 1, 1, 1e10, 1, true, "Minimal cost of assignment must be greater than or equal to zero."},
};

class QuadraticAssignmentGenerate : public ::testing::TestWithParam<GenerateCase> {};

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

} // namespace

TEST_P(QuadraticAssignmentSetData, ReportsTheFirstFailedCheckAndKeepsTheInstance)
{
    const SetDataCase& c = GetParam();
    QuadraticAssignmentProblem qap = Small();
    ExpectThrowWithMessage<std::invalid_argument>(
        [&] { qap.SetData(c.n, c.flows, c.distances, c.costs); }, c.message);
    ExpectThrowWithMessage<std::invalid_argument>(
        [&] { QuadraticAssignmentProblem(c.n, c.flows, c.distances, c.costs); }, c.message);
    EXPECT_EQ(qap.GetNumberOfObjects(), 2u);
    EXPECT_EQ(qap.GetFlows(), Small().GetFlows());
    EXPECT_EQ(qap.GetDistances(), Small().GetDistances());
    EXPECT_EQ(qap.GetCosts(), Small().GetCosts());
}

INSTANTIATE_TEST_SUITE_P(Checks, QuadraticAssignmentSetData, ::testing::ValuesIn(setDataCases),
                         CaseName<SetDataCase>);

TEST(QuadraticAssignmentSetDataTest, AcceptsZerosAndAsymmetricMatricesAndReplacesEverything)
{
    QuadraticAssignmentProblem qap = Small();
    const Matrix zeros = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    const Matrix asymmetric = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    qap.SetData(3, zeros, asymmetric, zeros);
    EXPECT_EQ(qap.GetNumberOfObjects(), 3u);
    EXPECT_EQ(qap.GetFlows(), zeros);
    EXPECT_EQ(qap.GetDistances(), asymmetric);
    EXPECT_EQ(qap.GetCosts(), zeros);
}

TEST_P(QuadraticAssignmentGenerate, ReportsTheFirstFailedCheckAndKeepsTheInstance)
{
    const GenerateCase& c = GetParam();
    QuadraticAssignmentProblem qap = Small();
    ExpectThrowWithMessage<std::invalid_argument>(
        [&] {
            qap.Generate(c.n, c.minFlow, c.maxFlow, c.minDistance, c.maxDistance, c.minCost,
                         c.maxCost, c.integer);
        },
        c.message);
    EXPECT_EQ(qap.GetNumberOfObjects(), 2u);
    EXPECT_EQ(qap.GetDistances(), Small().GetDistances());
}

INSTANTIATE_TEST_SUITE_P(Checks, QuadraticAssignmentGenerate, ::testing::ValuesIn(generateCases),
                         CaseName<GenerateCase>);

TEST(QuadraticAssignmentGenerateTest, DrawsEveryMatrixWithinItsOwnBoundsInEitherOrder)
{
    QuadraticAssignmentProblem qap(6, 1, 2, 30, 20, 100, 100, false);
    ASSERT_EQ(qap.GetNumberOfObjects(), 6u);
    const struct { const Matrix& matrix; double low, high; } expected[] = {
        {qap.GetFlows(), 1, 2}, {qap.GetDistances(), 20, 30}, {qap.GetCosts(), 100, 100}};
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

TEST(QuadraticAssignmentGenerateTest, IntegerModeTruncatesBoundsAndDrawsWholeNumbers)
{
    // -0.5 truncates to 0 and passes the check; 3.9 truncates to 3.
    QuadraticAssignmentProblem qap(8, 3.9, 1, -0.5, 0.9, 0, 2.5, true);
    bool sawUpperFlow = false;
    for (const Matrix* matrix : {&qap.GetFlows(), &qap.GetDistances(), &qap.GetCosts()})
        for (const std::vector<double>& row : *matrix)
            for (double value : row)
                EXPECT_EQ(value, std::trunc(value));
    for (const std::vector<double>& row : qap.GetFlows())
        for (double value : row) {
            EXPECT_GE(value, 1);
            EXPECT_LE(value, 3);
            sawUpperFlow = sawUpperFlow || value == 3;
        }
    for (const std::vector<double>& row : qap.GetDistances())
        for (double value : row)
            EXPECT_EQ(value, 0);
    for (const std::vector<double>& row : qap.GetCosts())
        for (double value : row)
            EXPECT_LE(value, 2);
    EXPECT_TRUE(sawUpperFlow) << "the upper bound is included";
}

TEST(QuadraticAssignmentGenerateTest, AllZeroBoundsMakeEveryScheduleWorthZero)
{
    QuadraticAssignmentProblem qap(3, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(qap.EvaluateSum({3, 1, 2}), 0);
    EXPECT_EQ(qap.EvaluateBottleneck({2, 3, 1}), 0);
}

TEST(QuadraticAssignmentEvaluate, SumAndBottleneckOfTheSmallInstance)
{
    const QuadraticAssignmentProblem qap = Small();
    // Schedule 2, 1: facility 1 at location 2, facility 2 at location 1.
    // Products 0*0, 1*7, 2*5, 0*0 and costs 2, 3.
    EXPECT_EQ(qap.EvaluateSum({2, 1}), 22);
    EXPECT_EQ(qap.EvaluateBottleneck({2, 1}), 10);
    // Schedule 1, 2: products 0, 1*5, 2*7, 0 and costs 1, 4.
    EXPECT_EQ(qap.EvaluateSum({1, 2}), 24);
    EXPECT_EQ(qap.EvaluateBottleneck({1, 2}), 14);
}

TEST(QuadraticAssignmentEvaluate, DiagonalAndCostsCompeteInTheBottleneck)
{
    const QuadraticAssignmentProblem single(1, {{3}}, {{4}}, {{5}});
    EXPECT_EQ(single.EvaluateSum({1}), 17);
    EXPECT_EQ(single.EvaluateBottleneck({1}), 12);
    const QuadraticAssignmentProblem costly(1, {{3}}, {{4}}, {{20}});
    EXPECT_EQ(costly.EvaluateBottleneck({1}), 20);
    // The diagonal product of the first facility alone is the largest term.
    const QuadraticAssignmentProblem diagonal(2, {{9, 0}, {0, 0}}, {{1, 0}, {0, 2}},
                                              {{0, 0}, {0, 0}});
    EXPECT_EQ(diagonal.EvaluateBottleneck({1, 2}), 9);
    EXPECT_EQ(diagonal.EvaluateBottleneck({2, 1}), 18);
}

TEST(QuadraticAssignmentEvaluate, RejectsEveryNonPermutationWithoutWritingAFile)
{
    const QuadraticAssignmentProblem qap = Small();
    const Schedule bad[] = {{}, {1}, {1, 2, 1}, {1, 1}, {0, 1}, {2, 3}};
    const std::string message = "Schedule must be permutation of objects.";
    ScratchFolder folder;
    const std::string solution = folder.File("solution.txt");
    for (const Schedule& schedule : bad) {
        EXPECT_FALSE(qap.IsValidSchedule(schedule));
        ExpectThrowWithMessage<std::invalid_argument>([&] { qap.EvaluateSum(schedule); }, message);
        ExpectThrowWithMessage<std::invalid_argument>(
            [&] { qap.EvaluateBottleneck(schedule); }, message);
        ExpectThrowWithMessage<std::invalid_argument>(
            [&] { qap.EvaluateSumAndSave(schedule, solution); }, message);
        ExpectThrowWithMessage<std::invalid_argument>(
            [&] { qap.EvaluateBottleneckAndSave(schedule, solution); }, message);
        EXPECT_TRUE(folder.Names().empty());
    }
    EXPECT_TRUE(qap.IsValidSchedule({2, 1}));
}

TEST(QuadraticAssignmentEvaluate, FileVariantsWriteTheScheduleAndTheirOwnValue)
{
    const QuadraticAssignmentProblem qap = Small();
    ScratchFolder folder;
    const std::string solution = folder.File("solution.txt");
    EXPECT_EQ(qap.EvaluateSumAndSave({2, 1}, solution), 22);
    EXPECT_EQ(ReadText(solution), "2 1 \n22");
    EXPECT_EQ(qap.EvaluateBottleneckAndSave({1, 2}, solution), 14);
    EXPECT_EQ(ReadText(solution), "1 2 \n14");
}

TEST(QuadraticAssignmentFile, SaveWritesRowLinesEndingWithASpace)
{
    const QuadraticAssignmentProblem qap(2, {{0.1, 12.5}, {3, 1e-07}}, {{0, 5}, {7, 0}},
                                         {{1, 2}, {3, 1e20}});
    ScratchFolder folder;
    const std::string file = folder.File("instance.txt");
    qap.Save(file);
    EXPECT_EQ(ReadText(file),
              "2\n"
              "0.10000000000000001 12.5 \n3 9.9999999999999995e-08 \n"
              "0 5 \n7 0 \n"
              "1 2 \n3 1e+20 \n");
}

TEST(QuadraticAssignmentFile, LoadSkipsBlankLinesAndIgnoresWhatFollowsTheRecords)
{
    ScratchFolder folder;
    const std::string file = folder.File("instance.txt");
    WriteText(file, "\n   \n+2 objects\n0 1\n\n2 0 9\n0 5\n7 0\n  \n1 2\n3 1e-007\nmore lines\nare ignored");
    const QuadraticAssignmentProblem qap(file);
    EXPECT_EQ(qap.GetNumberOfObjects(), 2u);
    EXPECT_EQ(qap.GetFlows(), (Matrix{{0, 1}, {2, 0}}));
    EXPECT_EQ(qap.GetDistances(), (Matrix{{0, 5}, {7, 0}}));
    EXPECT_EQ(qap.GetCosts(), (Matrix{{1, 2}, {3, 1e-07}}));
    // The last line may lack its line end; 2.7 reads as the count 2.
    WriteText(file, "2.7\n0 1\n2 0\n0 5\n7 0\n1 2\n3 4");
    const QuadraticAssignmentProblem last(file);
    EXPECT_EQ(last.GetCosts(), (Matrix{{1, 2}, {3, 4}}));
}

TEST(QuadraticAssignmentFile, LoadFailures)
{
    const struct { const char* name; const char* content; const char* message; } cases[] = {
        {"empty file", "", nullptr},
        {"count not a number", "two\n", nullptr},
        {"distance rows missing", "2\n0 1\n2 0\n", nullptr},
        {"a cost row missing", "2\n0 1\n2 0\n0 5\n7 0\n1 2\n", nullptr},
        {"a row with too few values", "2\n0 1\n2\n0 5\n7 0\n1 2\n3 4\n", nullptr},
        {"a tab line between the matrices", "2\n0 1\n2 0\n\t\n0 5\n7 0\n1 2\n3 4\n", nullptr},
        {"count zero", "0\n", "Number of objects must be greater than zero."},
        {"negative distance", "2\n0 1\n2 0\n0 -5\n7 0\n1 2\n3 4\n", "Distances must be greater than or equal to zero."},
    };
    ScratchFolder folder;
    const std::string file = folder.File("instance.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(file, c.content);
        if (c.message)
            ExpectThrowWithMessage<std::invalid_argument>(
                [&] { QuadraticAssignmentProblem{file}; }, c.message);
        else
            ExpectThrowWithMessage<std::runtime_error>(
                [&] { QuadraticAssignmentProblem{file}; }, "Error reading file " + file);
    }
}

TEST(QuadraticAssignmentFile, HugeDeclaredCountsFailAsReadingErrorsQuickly)
{
    ScratchFolder folder;
    const std::string file = folder.File("instance.txt");
    const char* contents[] = {"100000\n1 2 3\n4 5 6\n", "-3\n1 2 3\n", "4294967295\n"};
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        WriteText(file, content);
        const auto start = std::chrono::steady_clock::now();
        ExpectThrowWithMessage<std::runtime_error>(
            [&] { QuadraticAssignmentProblem{file}; }, "Error reading file " + file);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
}

TEST(QuadraticAssignmentPrint, WritesTheThreeMatricesAtSixDigits)
{
    const QuadraticAssignmentProblem qap(2, {{1.0 / 3, 12.5}, {3, 0}}, {{0, 5}, {7, 0}},
                                         {{1, 2}, {3, 4}});
    EXPECT_EQ(CaptureStdout([&] { qap.Print(); }),
              "Quadratic assignment problem\n"
              "Number of objects: 2\n"
              "Flows:\n0.333333 12.5 \n3 0 \n"
              "Distances:\n0 5 \n7 0 \n"
              "Costs:\n1 2 \n3 4 \n");
}
