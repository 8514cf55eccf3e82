#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "FlowShopSchedulingProblem.h"
#include "TestFiles.h"

using velmora::FlowShopSchedulingProblem;
using velmora::Schedule;
using Matrix = std::vector<std::vector<double>>;

namespace {

// Rows are machines 1 to 3, columns jobs 1 to 3.
FlowShopSchedulingProblem Small()
{
    return FlowShopSchedulingProblem(3, 3, {{5, 3, 3}, {5, 1, 4}, {2, 1, 2}});
}

struct SetDataCase {
    const char* name;
    unsigned int jobs, machines;
    Matrix times;
    const char* message;
};

const char* const shape =
    "Processing times of jobs on machines must be matrix of dimensions [machines x jobs].";
const char* const notPositive = "Processing time of job on machine must be greater than zero.";

const SetDataCase setDataCases[] = {
    {"ZeroJobsFirst", 0, 0, {}, "Number of jobs must be greater than zero."},
    {"ZeroMachines", 2, 0, {}, "Number of machines must be greater than zero."},
    {"TooFewRows", 2, 3, {{1, 2}, {3, 4}}, shape},
    {"TooManyRows", 2, 1, {{1, 2}, {3, 4}}, shape},
    // Jobs by machines, the transpose, is rejected.
    {"Transposed", 3, 2, {{1, 2}, {3, 4}, {5, 6}}, shape},
    {"ShortRow", 3, 2, {{1, 2, 3}, {4, 5}}, shape},
    {"LongRow", 2, 2, {{1, 2, 3}, {4, 5}}, shape},
    {"ZeroTime", 2, 2, {{1, 2}, {0, 5}}, notPositive},
    {"NegativeTime", 2, 2, {{-1, 2}, {4, 5}}, notPositive},
    // A row's values are scanned before the next row's length.
    {"ValueBeforeLaterShape", 2, 2, {{1, 0}, {4}}, notPositive},
    {"ShapeBeforeLaterValue", 2, 2, {{1}, {0, 1}}, shape},
};

class FlowShopSetData : public ::testing::TestWithParam<SetDataCase> {};

struct GenerateCase {
    const char* name;
    unsigned int jobs, machines;
    double minTime, maxTime;
    bool integer;
    const char* message;
};

const GenerateCase generateCases[] = {
    {"ZeroJobsFirst", 0, 0, 0, 0, false, "Number of jobs must be greater than zero."},
    {"ZeroMachines", 3, 0, 0, 0, false, "Number of machines must be greater than zero."},
    {"MinZero", 3, 2, 0, 0, false, "Minimal processing time of job on machine must be greater than zero."},
    {"MaxNegative", 3, 2, 1, -1, false, "Maximal processing time of job on machine must be greater than zero."},
    {"IntegerMinTruncatesToZero", 3, 2, 0.9, 5, true, "Minimal processing time of job on machine must be greater than zero."},
    {"IntegerMaxTruncatesToZero", 3, 2, 5, 0.5, true, "Maximal processing time of job on machine must be greater than zero."},
};

class FlowShopGenerate : public ::testing::TestWithParam<GenerateCase> {};

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

} // namespace

TEST_P(FlowShopSetData, ReportsTheFirstFailedCheckAndKeepsTheInstance)
{
    const SetDataCase& c = GetParam();
    FlowShopSchedulingProblem fssp = Small();
    ExpectThrowWithMessage<std::invalid_argument>(
        [&] { fssp.SetData(c.jobs, c.machines, c.times); }, c.message);
    ExpectThrowWithMessage<std::invalid_argument>(
        [&] { FlowShopSchedulingProblem(c.jobs, c.machines, c.times); }, c.message);
    EXPECT_EQ(fssp.GetNumberOfJobs(), 3u);
    EXPECT_EQ(fssp.GetNumberOfMachines(), 3u);
    EXPECT_EQ(fssp.GetProcessingTimes(), Small().GetProcessingTimes());
}

INSTANTIATE_TEST_SUITE_P(Checks, FlowShopSetData, ::testing::ValuesIn(setDataCases),
                         CaseName<SetDataCase>);

TEST_P(FlowShopGenerate, ReportsTheFirstFailedCheckAndKeepsTheInstance)
{
    const GenerateCase& c = GetParam();
    FlowShopSchedulingProblem fssp = Small();
    ExpectThrowWithMessage<std::invalid_argument>(
        [&] { fssp.Generate(c.jobs, c.machines, c.minTime, c.maxTime, c.integer); }, c.message);
    EXPECT_EQ(fssp.GetNumberOfJobs(), 3u);
    EXPECT_EQ(fssp.GetProcessingTimes(), Small().GetProcessingTimes());
}

INSTANTIATE_TEST_SUITE_P(Checks, FlowShopGenerate, ::testing::ValuesIn(generateCases),
                         CaseName<GenerateCase>);

TEST(FlowShopGenerateTest, DrawsAMachinesByJobsMatrixBetweenReversedBounds)
{
    const FlowShopSchedulingProblem fssp(5, 2, 9.5, 0.25, false);
    EXPECT_EQ(fssp.GetNumberOfJobs(), 5u);
    EXPECT_EQ(fssp.GetNumberOfMachines(), 2u);
    ASSERT_EQ(fssp.GetProcessingTimes().size(), 2u);
    for (const std::vector<double>& machine : fssp.GetProcessingTimes()) {
        ASSERT_EQ(machine.size(), 5u);
        for (double time : machine) {
            EXPECT_GE(time, 0.25);
            EXPECT_LE(time, 9.5);
        }
    }
}

TEST(FlowShopGenerateTest, IntegerModeDrawsWholeNumbersFromTheTruncatedBounds)
{
    const FlowShopSchedulingProblem fssp(20, 4, 2.9, 1.2, true);
    bool sawTwo = false;
    for (const std::vector<double>& machine : fssp.GetProcessingTimes())
        for (double time : machine) {
            EXPECT_TRUE(time == 1 || time == 2) << time;
            sawTwo = sawTwo || time == 2;
        }
    EXPECT_TRUE(sawTwo) << "the upper bound is included";
}

TEST(FlowShopEvaluate, MakespansOfTheSmallInstanceUnderTheThreeModels)
{
    const FlowShopSchedulingProblem fssp = Small();
    // Permutative: machine 3 completes at 12, 13, 17.
    EXPECT_EQ(fssp.EvaluatePermutative({1, 2, 3}), 17);
    // Blocking: job 2 cannot leave machine 2 before job 1 leaves machine 3 at
    // 12, so job 3 gets machine 2 only at 13 and completes at 13 + 4 + 2.
    EXPECT_EQ(fssp.EvaluateWithBlocking({1, 2, 3}), 19);
    // No-wait: job 2 starts at 9 so as to meet machine 3 free at 12; job 3
    // starts on machine 1 at 14 and runs straight through to 20.
    EXPECT_EQ(fssp.EvaluateNoWait({1, 2, 3}), 20);
}

TEST(FlowShopEvaluate, ScheduleNamesJobsNotPositions)
{
    // Jobs in the order 3, 1, 2: every model completes at 16, worked by hand.
    const FlowShopSchedulingProblem fssp = Small();
    EXPECT_EQ(fssp.EvaluatePermutative({3, 1, 2}), 16);
    EXPECT_EQ(fssp.EvaluateWithBlocking({3, 1, 2}), 16);
    EXPECT_EQ(fssp.EvaluateNoWait({3, 1, 2}), 16);
    // Job 1 is long on machine 1 only, job 2 on machine 2 only.
    const FlowShopSchedulingProblem twoJobs(2, 2, {{10, 1}, {1, 10}});
    EXPECT_EQ(twoJobs.EvaluatePermutative({2, 1}), 12);
    EXPECT_EQ(twoJobs.EvaluatePermutative({1, 2}), 21);
    EXPECT_EQ(twoJobs.EvaluateWithBlocking({2, 1}), 12);
    EXPECT_EQ(twoJobs.EvaluateNoWait({1, 2}), 21);
}

TEST(FlowShopEvaluate, OneJobOrOneMachineGivesTheSumInEveryModel)
{
    const FlowShopSchedulingProblem oneJob(1, 3, {{2}, {3.5}, {4}});
    const FlowShopSchedulingProblem oneMachine(3, 1, {{2, 3.5, 4}});
    for (const FlowShopSchedulingProblem* fssp : {&oneJob, &oneMachine}) {
        const Schedule schedule = fssp->GetNumberOfJobs() == 1 ? Schedule{1} : Schedule{2, 3, 1};
        EXPECT_EQ(fssp->EvaluatePermutative(schedule), 9.5);
        EXPECT_EQ(fssp->EvaluateWithBlocking(schedule), 9.5);
        EXPECT_EQ(fssp->EvaluateNoWait(schedule), 9.5);
    }
}

TEST(FlowShopEvaluate, AJobMovedLaterOnTheFirstMachineDelaysItsSuccessor)
{
    // Times (machine 1, machine 2): job 1 (1, 5), job 2 (1, 1), job 3 (5, 1).
    const FlowShopSchedulingProblem fssp(3, 2, {{1, 1, 5}, {5, 1, 1}});
    // Unlimited waiting room: machine 1 completes 1, 2, 7; machine 2 6, 7, 8.
    EXPECT_EQ(fssp.EvaluatePermutative({1, 2, 3}), 8);
    // No-wait: job 2 would wait for machine 2 until 6, so it starts at 5 and
    // holds machine 1 until 6; job 3 then runs from 6 to 11 and 11 to 12.
    EXPECT_EQ(fssp.EvaluateNoWait({1, 2, 3}), 12);
    // Blocking: job 2 stays on machine 1 until machine 2 is free at 6.
    EXPECT_EQ(fssp.EvaluateWithBlocking({1, 2, 3}), 12);
}

TEST(FlowShopEvaluate, RejectsEveryNonPermutationWithoutWritingAFile)
{
    const FlowShopSchedulingProblem fssp = Small();
    const Schedule bad[] = {{}, {1, 2}, {1, 2, 3, 1}, {1, 1, 2}, {0, 1, 2}, {1, 2, 4}};
    const std::string message = "Schedule must be permutation of jobs.";
    ScratchFolder folder;
    const std::string solution = folder.File("solution.txt");
    using Objective = double (FlowShopSchedulingProblem::*)(const Schedule&) const;
    using FileObjective =
        double (FlowShopSchedulingProblem::*)(const Schedule&, const std::string&) const;
    const Objective objectives[] = {&FlowShopSchedulingProblem::EvaluatePermutative,
                                    &FlowShopSchedulingProblem::EvaluateWithBlocking,
                                    &FlowShopSchedulingProblem::EvaluateNoWait};
    const FileObjective fileObjectives[] = {
        &FlowShopSchedulingProblem::EvaluatePermutativeAndSave,
        &FlowShopSchedulingProblem::EvaluateWithBlockingAndSave,
        &FlowShopSchedulingProblem::EvaluateNoWaitAndSave};
    for (const Schedule& schedule : bad) {
        EXPECT_FALSE(fssp.IsValidSchedule(schedule));
        for (Objective objective : objectives)
            ExpectThrowWithMessage<std::invalid_argument>(
                [&] { (fssp.*objective)(schedule); }, message);
        for (FileObjective objective : fileObjectives)
            ExpectThrowWithMessage<std::invalid_argument>(
                [&] { (fssp.*objective)(schedule, solution); }, message);
        EXPECT_TRUE(folder.Names().empty());
    }
}

TEST(FlowShopEvaluate, FileVariantsWriteTheScheduleAndTheirOwnValue)
{
    const FlowShopSchedulingProblem fssp = Small();
    ScratchFolder folder;
    const std::string solution = folder.File("solution.txt");
    EXPECT_EQ(fssp.EvaluatePermutativeAndSave({1, 2, 3}, solution), 17);
    EXPECT_EQ(ReadText(solution), "1 2 3 \n17");
    EXPECT_EQ(fssp.EvaluateWithBlockingAndSave({1, 2, 3}, solution), 19);
    EXPECT_EQ(ReadText(solution), "1 2 3 \n19");
    EXPECT_EQ(fssp.EvaluateNoWaitAndSave({1, 2, 3}, solution), 20);
    EXPECT_EQ(ReadText(solution), "1 2 3 \n20");
    fssp.SaveSolution({3, 1, 2}, 0.1, solution);
    EXPECT_EQ(ReadText(solution), "3 1 2 \n0.10000000000000001");
}

TEST(FlowShopFile, SaveWritesCountsThenOneRowLinePerMachine)
{
    const FlowShopSchedulingProblem fssp(3, 2, {{5, 0.1, 3}, {12.5, 1e-07, 1e+300}});
    ScratchFolder folder;
    const std::string file = folder.File("instance.txt");
    fssp.Save(file);
    EXPECT_EQ(ReadText(file),
              "3\n2\n5 0.10000000000000001 3 \n12.5 9.9999999999999995e-08 1.0000000000000001e+300 \n");
}

TEST(FlowShopFile, LoadSkipsBlankLinesAndIgnoresWhatFollowsTheRecords)
{
    ScratchFolder folder;
    const std::string file = folder.File("instance.txt");
    WriteText(file, "  \n3\n\n2\n5 3 3 99\n \n5 1 4\nignored");
    const FlowShopSchedulingProblem fssp(file);
    EXPECT_EQ(fssp.GetNumberOfJobs(), 3u);
    EXPECT_EQ(fssp.GetNumberOfMachines(), 2u);
    EXPECT_EQ(fssp.GetProcessingTimes(), (Matrix{{5, 3, 3}, {5, 1, 4}}));
}

TEST(FlowShopFile, LoadFailures)
{
    const struct { const char* name; const char* content; const char* message; } cases[] = {
        {"machine count missing", "3\n", nullptr},
        {"a machine line missing", "3\n2\n5 3 3\n", nullptr},
        {"a machine line too short", "3\n2\n5 3 3\n5 1\n", nullptr},
        {"a tab line", "3\n2\n5 3 3\n\t\n5 1 4\n", nullptr},
        // With no jobs the machine lines must still be there, whatever they hold.
        {"no jobs, machine lines present", "0\n2\nx\ny\n", "Number of jobs must be greater than zero."},
        {"no jobs, a machine line missing", "0\n2\nx\n", nullptr},
        {"no machines reads no machine line", "3\n0\n", "Number of machines must be greater than zero."},
        {"zero time", "2\n1\n1 0\n", notPositive},
    };
    ScratchFolder folder;
    const std::string file = folder.File("instance.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(file, c.content);
        if (c.message)
            ExpectThrowWithMessage<std::invalid_argument>(
                [&] { FlowShopSchedulingProblem{file}; }, c.message);
        else
            ExpectThrowWithMessage<std::runtime_error>(
                [&] { FlowShopSchedulingProblem{file}; }, "Error reading file " + file);
    }
}

TEST(FlowShopFile, HugeDeclaredCountsFailAsReadingErrorsQuickly)
{
    ScratchFolder folder;
    const std::string file = folder.File("instance.txt");
    const char* contents[] = {
        "100000\n2\n1 2\n3 4\n",  // huge job count
        "2\n-3\n1 2\n3 4\n",      // machine count 4294967293
        "0\n-3\n\n1\n2\n",        // no jobs, huge machine count
        "-3\n-3\n",
    };
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        WriteText(file, content);
        const auto start = std::chrono::steady_clock::now();
        ExpectThrowWithMessage<std::runtime_error>(
            [&] { FlowShopSchedulingProblem{file}; }, "Error reading file " + file);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
}

TEST(FlowShopPrint, WritesCountsAndOneLinePerMachine)
{
    const FlowShopSchedulingProblem fssp(2, 2, {{1.0 / 3, 12.5}, {1234567, 2}});
    EXPECT_EQ(CaptureStdout([&] { fssp.Print(); }),
              "Flow shop scheduling problem\n"
              "Number of jobs: 2\n"
              "Number of machines: 2\n"
              "Processing times:\n"
              "0.333333 12.5 \n1.23457e+06 2 \n");
}
