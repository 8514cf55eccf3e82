/*
 * Tests the flow shop problem class, whose processing times form a matrix with one row per machine
 * and one column per job. The validation tests pass bad input to SetData, Generate and Load,
 * expect each call to fail with the message of the earliest failing check, and then confirm that
 * the object still holds its sample data. Save, Print and the solution files are compared with
 * exact text. Three makespan models (unlimited waiting room, blocking and no wait) are traced by
 * hand on small instances.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <set>

#include "FlowShopSchedulingProblem.h"
#include "TestFiles.h"

using velmora::FlowShopSchedulingProblem;
using velmora::Matrix;
using velmora::Schedule;

namespace {

// The tests below expect these exact messages, so a change to the wording in the library must be
// made here too.
const std::string kJobs = "Number of jobs must be greater than zero.";
const std::string kMachines = "Number of machines must be greater than zero.";
const std::string kShape = "Processing times of jobs on machines must be matrix of dimensions [machines x jobs].";
const std::string kTime = "Processing time of job on machine must be greater than zero.";
const std::string kMinTime = "Minimal processing time of job on machine must be greater than zero.";
const std::string kMaxTime = "Maximal processing time of job on machine must be greater than zero.";
const std::string kSchedule = "Schedule must be permutation of jobs.";
// A quiet NaN fails every ordered comparison, so NaN cases show that a value is rejected unless
// "greater than zero" holds for it, not only when it is zero or below.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Rows are machines 1 to 3, columns jobs 1 to 3.
FlowShopSchedulingProblem Sample() { return {3, 3, {{5, 3, 3}, {5, 1, 4}, {2, 1, 2}}}; }

// Compares every read accessor; after a list of failing calls, this is how the tests show that the
// object kept its earlier data.
void ExpectSame(const FlowShopSchedulingProblem& a, const FlowShopSchedulingProblem& b)
{
    EXPECT_EQ(a.GetNumberOfJobs(), b.GetNumberOfJobs());
    EXPECT_EQ(a.GetNumberOfMachines(), b.GetNumberOfMachines());
    EXPECT_EQ(a.GetProcessingTimes(), b.GetProcessingTimes());
}

TEST(FlowShopSchedulingProblem, SetDataChecksInOrder)
{
    FlowShopSchedulingProblem p = Sample();
    // The inner lambda copies the arguments, so each case owns its own matrix, and captures p by
    // reference, so every failing call targets the one object that is checked after the list.
    auto set = [&](unsigned int jobs, unsigned int machines, Matrix times) {
        return [=, &p] { p.SetData(jobs, machines, times); };
    };
    // Cases follow the order of the checks: the job count comes before the machine count, then the
    // row count, then each row in turn, with a row's length checked before its values. The last
    // two cases fix that order: in {{1, 0}, {4}} the zero in row one is met before the short
    // second row, while in {{1}, {0, 1}} the short first row is met before the zero.
    ExpectFailures<std::invalid_argument>({
        {"no jobs before no machines", set(0, 0, {}), kJobs},
        {"no machines", set(2, 0, {}), kMachines},
        {"too few rows", set(2, 3, {{1, 2}, {3, 4}}), kShape},
        {"too many rows", set(2, 1, {{1, 2}, {3, 4}}), kShape},
        {"jobs by machines", set(3, 2, {{1, 2}, {3, 4}, {5, 6}}), kShape},
        {"short row", set(3, 2, {{1, 2, 3}, {4, 5}}), kShape},
        {"long row", set(2, 2, {{1, 2, 3}, {4, 5}}), kShape},
        {"zero time", set(2, 2, {{1, 2}, {0, 5}}), kTime},
        {"negative time", set(2, 2, {{-1, 2}, {4, 5}}), kTime},
        {"NaN time", set(1, 1, {{kNaN}}), kTime},
        {"bad value before a later bad length", set(2, 2, {{1, 0}, {4}}), kTime},
        {"bad length before a later bad value", set(2, 2, {{1}, {0, 1}}), kShape},
    });
    // None of the failed calls may leave a partial change behind.
    ExpectSame(p, Sample());
}

TEST(FlowShopSchedulingProblem, GenerateChecksInOrderAfterTruncation)
{
    FlowShopSchedulingProblem p = Sample();
    // Captures arguments by value and p by reference, as in the SetData test above.
    auto generate = [&](unsigned int jobs, unsigned int machines, double lo, double hi,
                        bool integer) {
        return [=, &p] { p.Generate(jobs, machines, lo, hi, integer); };
    };
    // Integer mode truncates the bounds before they are checked: 0.9 becomes 0 and fails the
    // minimum check, and 0.5 becomes 0 and fails the maximum check, although both are positive
    // reals. The minimum is checked before the maximum, and a NaN maximum fails like a negative
    // one.
    ExpectFailures<std::invalid_argument>({
        {"no jobs", generate(0, 0, 0, 0, false), kJobs},
        {"no machines", generate(3, 0, 0, 0, false), kMachines},
        {"zero minimum", generate(3, 2, 0, 0, false), kMinTime},
        {"negative maximum", generate(3, 2, 1, -1, false), kMaxTime},
        {"NaN maximum", generate(3, 2, 1, kNaN, false), kMaxTime},
        {"minimum truncates to zero", generate(3, 2, 0.9, 5, true), kMinTime},
        {"maximum truncates to zero", generate(3, 2, 5, 0.5, true), kMaxTime},
    });
    ExpectSame(p, Sample());
}

TEST(FlowShopSchedulingProblem, GenerateDrawsAMachinesByJobsMatrixWithinReversedBounds)
{
    // The bounds are passed maximum first (9.5, then 0.25), so reversed bounds are accepted and
    // every time must still lie in [0.25, 9.5]; the matrix must have 2 rows of 5.
    const FlowShopSchedulingProblem real(5, 2, 9.5, 0.25, false);
    EXPECT_EQ(real.GetNumberOfJobs(), 5u);
    EXPECT_EQ(real.GetNumberOfMachines(), 2u);
    ASSERT_EQ(real.GetProcessingTimes().size(), 2u);
    for (const std::vector<double>& machine : real.GetProcessingTimes()) {
        ASSERT_EQ(machine.size(), 5u);
        for (double time : machine) {
            EXPECT_GE(time, 0.25);
            EXPECT_LE(time, 9.5);
        }
    }
    // In integer mode 3.9 and 1.2 truncate to 3 and 1, so the 80 drawn times must take the values
    // 1, 2 and 3 and no other.
    const FlowShopSchedulingProblem whole(20, 4, 3.9, 1.2, true);
    std::set<double> drawn;
    for (const std::vector<double>& machine : whole.GetProcessingTimes())
        drawn.insert(machine.begin(), machine.end());
    EXPECT_EQ(drawn, (std::set<double>{1, 2, 3}));
}

TEST(FlowShopSchedulingProblem, LoadsItsInstanceFile)
{
    ScratchFolder folder;
    // The loader skips blank and space-only lines, ignores a value beyond the job count on a
    // machine line (the 99) and anything after the last machine line, and reads exponent notation
    // such as 1e-007.
    const FlowShopSchedulingProblem p = LoadText<FlowShopSchedulingProblem>(
        folder, "  \n3\n\n2\n5 3 3 99\n \n5 1 1e-007\nignored");
    ExpectSame(p, FlowShopSchedulingProblem(3, 2, {{5, 3, 3}, {5, 1, 1e-7}}));
}

TEST(FlowShopSchedulingProblem, LoadRejectsBrokenFiles)
{
    ScratchFolder folder;
    const std::string reading = ReadingError(folder);
    const auto load = Loading<FlowShopSchedulingProblem>(folder);
    // A tab-only line is a reading error, although a space-only line is skipped. With zero jobs
    // the machine lines are still read, so a missing one fails as a reading error before the job
    // count is validated.
    ExpectFailures<std::runtime_error>({
        {"machine count missing", load("3\n"), reading},
        {"machine line missing", load("3\n2\n5 3 3\n"), reading},
        {"short machine line", load("3\n2\n5 3 3\n5 1\n"), reading},
        {"tab line", load("3\n2\n5 3 3\n\t\n5 1 4\n"), reading},
        {"no jobs, a machine line missing", load("0\n2\nx\n"), reading},
    });
    // Files that parse fully then meet the SetData rules, so these fail with the validation
    // messages; with zero machines no machine line is expected at all.
    ExpectFailures<std::invalid_argument>({
        // Without jobs the machine lines must be there, whatever they hold.
        {"no jobs", load("0\n2\nx\ny\n"), kJobs},
        {"no machines reads no machine line", load("3\n0\n"), kMachines},
        {"zero time", load("2\n1\n1 0\n"), kTime},
    });
}

// The matrix grows as lines and values are read, so counts that the file does
// not back cost no memory and fail at once.
TEST(FlowShopSchedulingProblem, HugeDeclaredCountsFailQuicklyAsReadingErrors)
{
    ScratchFolder folder;
    const std::string reading = ReadingError(folder);
    const auto load = Loading<FlowShopSchedulingProblem>(folder);
    // The -3 counts read as very large unsigned values; each case must fail on the data that is
    // missing, and all four must finish within the two seconds checked below.
    const auto start = std::chrono::steady_clock::now();
    ExpectFailures<std::runtime_error>({
        {"100000 jobs", load("100000\n2\n1 2\n3 4\n"), reading},
        {"-3 machines", load("2\n-3\n1 2\n3 4\n"), reading},
        {"no jobs and -3 machines", load("0\n-3\n\n1\n2\n"), reading},
        {"-3 jobs and machines", load("-3\n-3\n"), reading},
    });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(FlowShopSchedulingProblem, SavesAndPrintsMachineLines)
{
    ScratchFolder folder;
    const std::string name = folder.File("instance.txt");
    // 0.1, 1/3 and 1e-07 need all 17 significant digits in the file, with a space after each
    // value. Print uses the stream's default six digits, so 1234567 prints as 1.23457e+06.
    const FlowShopSchedulingProblem p(3, 2, {{5, 0.1, 1.0 / 3}, {12.5, 1e-07, 1234567}});
    p.Save(name);
    EXPECT_EQ(ReadFile(name), "3\n2\n5 0.10000000000000001 0.33333333333333331 \n"
                              "12.5 9.9999999999999995e-08 1234567 \n");
    EXPECT_EQ(CaptureStdout([&] { p.Print(); }),
              "Flow shop scheduling problem\n"
              "Number of jobs: 3\n"
              "Number of machines: 2\n"
              "Processing times:\n"
              "5 0.1 0.333333 \n"
              "12.5 1e-07 1.23457e+06 \n");
}

TEST(FlowShopSchedulingProblem, MakespansUnderTheThreeModels)
{
    const FlowShopSchedulingProblem p = Sample();
    // Unlimited waiting room: machine 3 completes the jobs at 12, 13 and 17.
    EXPECT_EQ(p.EvaluatePermutative({1, 2, 3}), 17);
    // Blocking: job 2 leaves machine 2 only at 12, when job 1 leaves machine
    // 3; job 3 gets machine 2 at 13 and completes at 13 + 4 + 2.
    EXPECT_EQ(p.EvaluateWithBlocking({1, 2, 3}), 19);
    // No wait: job 2 starts at 8 so as to meet machine 3 free at 12 and
    // completes on the machines at 11, 12 and 13; job 3 follows on machine 1
    // from 11 and completes at 14, 18 and 20.
    EXPECT_EQ(p.EvaluateNoWait({1, 2, 3}), 20);
    // The schedule names jobs: in the order 3, 1, 2 every model gives 16.
    EXPECT_EQ(p.EvaluatePermutative({3, 1, 2}), 16);
    // The waiting-room value of 16 traces as machine 1 completing at 3, 8 and 11, machine 2 at 7,
    // 13 and 14, and machine 3 at 9, 15 and 16; blocking and no wait are expected to give the same
    // 16.
    EXPECT_EQ(p.EvaluateWithBlocking({3, 1, 2}), 16);
    EXPECT_EQ(p.EvaluateNoWait({3, 1, 2}), 16);
}

TEST(FlowShopSchedulingProblem, AJobMovedLaterOnTheFirstMachineDelaysItsSuccessor)
{
    // (machine 1, machine 2): job 1 (1, 5), job 2 (1, 1), job 3 (5, 1).
    const FlowShopSchedulingProblem p(3, 2, {{1, 1, 5}, {5, 1, 1}});
    // Machine 1 completes at 1, 2, 7 and machine 2 at 6, 7, 8.
    EXPECT_EQ(p.EvaluatePermutative({1, 2, 3}), 8);
    // Job 2 must not wait for machine 2, so it starts at 5 and holds machine 1
    // until 6; job 3 then runs from 6 to 11 and from 11 to 12.
    EXPECT_EQ(p.EvaluateNoWait({1, 2, 3}), 12);
    // Blocking: job 2 stays on machine 1 until machine 2 is free at 6.
    EXPECT_EQ(p.EvaluateWithBlocking({1, 2, 3}), 12);
}

TEST(FlowShopSchedulingProblem, OneJobOrOneMachineGivesTheSumInEveryModel)
{
    // Both instances hold the times 2, 3.5 and 4: one job visits three machines, or three jobs
    // share a single machine, so no two operations can overlap and every model gives their sum,
    // 9.5, whatever the job order.
    const FlowShopSchedulingProblem oneJob(1, 3, {{2}, {3.5}, {4}});
    const FlowShopSchedulingProblem oneMachine(3, 1, {{2, 3.5, 4}});
    for (const auto& [p, s] : {std::make_pair(&oneJob, Schedule{1}),
                               std::make_pair(&oneMachine, Schedule{2, 3, 1})}) {
        EXPECT_EQ(p->EvaluatePermutative(s), 9.5);
        EXPECT_EQ(p->EvaluateWithBlocking(s), 9.5);
        EXPECT_EQ(p->EvaluateNoWait(s), 9.5);
    }
}

TEST(FlowShopSchedulingProblem, InvalidSchedulesWriteNoFile)
{
    using P = FlowShopSchedulingProblem;
    ScratchFolder folder;
    // The schedules are empty, too short, too long, a repeat of a job, one holding 0 and one
    // naming job 4 of 3; each evaluation and each save variant must reject every one of them with
    // kSchedule.
    ExpectInvalidSchedulesWriteNoFile<P>(
        folder, Sample(), {{}, {1, 2}, {1, 2, 3, 1}, {1, 1, 2}, {0, 1, 2}, {1, 2, 4}}, kSchedule,
        {{"permutative", &P::EvaluatePermutative, &P::EvaluatePermutativeAndSave},
         {"blocking", &P::EvaluateWithBlocking, &P::EvaluateWithBlockingAndSave},
         {"no wait", &P::EvaluateNoWait, &P::EvaluateNoWaitAndSave}});
}

TEST(FlowShopSchedulingProblem, FileVariantsWriteTheirValue)
{
    ScratchFolder folder;
    const std::string name = folder.File("solution.txt");
    const FlowShopSchedulingProblem p = Sample();
    // The solution file lists the schedule with a space after each job, then a line end, then the
    // value with no final line end; each call overwrites the previous file.
    EXPECT_EQ(p.EvaluatePermutativeAndSave({1, 2, 3}, name), 17);
    EXPECT_EQ(ReadFile(name), "1 2 3 \n17");
    EXPECT_EQ(p.EvaluateWithBlockingAndSave({1, 2, 3}, name), 19);
    EXPECT_EQ(ReadFile(name), "1 2 3 \n19");
    EXPECT_EQ(p.EvaluateNoWaitAndSave({1, 2, 3}, name), 20);
    EXPECT_EQ(ReadFile(name), "1 2 3 \n20");
    // SaveSolution writes whatever value it is given, here 0.1 at 17 significant digits, rather
    // than a makespan computed from the schedule.
    p.SaveSolution({3, 1, 2}, 0.1, name);
    EXPECT_EQ(ReadFile(name), "3 1 2 \n0.10000000000000001");
}

} // namespace
