/*
 * Tests the knapsack problem class, which holds an object count, a weight and a profit for each
 * object, and a capacity. SetData and Generate are given failing inputs that fix the order of
 * their checks and show that a failure keeps the old data. Load, Save and Print are compared with
 * exact text. A schedule here is a selection of distinct objects, and Evaluate sums the profits of
 * a selection whose total weight fits the capacity; the save variants write the selection and its
 * value to a file.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "KnapsackProblem.h"
#include "TestFiles.h"

using velmora::KnapsackProblem;
using velmora::Schedule;

namespace {

const std::string kCount = "Number of objects must be greater than zero.";
const std::string kCapacity = "Knapsack capacity must be greater than zero.";
const std::string kWeightsLength = "Length of array of weights of objects must equal to number of objects.";
// The weight rule has an upper bound too: an object heavier than the capacity is rejected when the
// instance is built, not only when a selection is evaluated.
const std::string kWeight = "Weight of object must be greater than zero and less than or equal to knapsack capacity.";
const std::string kProfitsLength = "Length of array of profits of objects must equal to number of objects.";
const std::string kProfit = "Profit of object must be greater than zero.";
const std::string kMinWeight = "Minimal weight of object must be greater than zero and less than or equal to knapsack capacity.";
const std::string kMaxWeight = "Maximal weight of object must be greater than zero and less than or equal to knapsack capacity.";
const std::string kMinProfit = "Minimal profit of object must be greater than zero.";
const std::string kMaxProfit = "Maximal profit of object must be greater than zero.";
const std::string kSchedule = "Schedule must contain values from 1 to n where n is number of objects.";
// NaN passes no ordered comparison, so each bound check must reject it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// With weights 4, 6 and 10 against capacity 10, object 3 alone, or objects 1 and 2 together, fill
// the knapsack exactly.
KnapsackProblem Sample() { return {3, {4, 6, 10}, {1.5, 2.25, 4}, 10}; }

TEST(KnapsackProblem, SetDataChecksInOrder)
{
    KnapsackProblem p = Sample();
    auto set = [&](unsigned int n, std::vector<double> w, std::vector<double> pr, double c) {
        return [=, &p] { p.SetData(n, w, pr, c); };
    };
    // The checks run in this order: count, then capacity (before any length, so a bad capacity
    // wins over short arrays), then the length of the weights, each weight, the length of the
    // profits and each profit. An infinite capacity is rejected, and a weight of 10.5 exceeds
    // capacity 10.
    ExpectFailures<std::invalid_argument>({
        {"no objects before capacity", set(0, {}, {}, -1), kCount},
        {"zero capacity", set(1, {1}, {1}, 0), kCapacity},
        {"negative capacity before lengths", set(2, {1}, {}, -5), kCapacity},
        {"NaN capacity", set(1, {1}, {1}, kNaN), kCapacity},
        {"infinite capacity", set(1, {1}, {1}, std::numeric_limits<double>::infinity()), kCapacity},
        {"short weights before profits", set(2, {1}, {0}, 10), kWeightsLength},
        {"long weights", set(1, {1, 2}, {1}, 10), kWeightsLength},
        {"zero weight before profits length", set(2, {1, 0}, {1}, 10), kWeight},
        {"weight above capacity", set(2, {1, 10.5}, {1, 1}, 10), kWeight},
        {"negative weight", set(1, {-1}, {1}, 10), kWeight},
        {"NaN weight", set(1, {kNaN}, {1}, 10), kWeight},
        {"short profits", set(2, {1, 2}, {1}, 10), kProfitsLength},
        {"zero profit", set(2, {1, 2}, {1, 0}, 10), kProfit},
        {"NaN profit", set(1, {1}, {kNaN}, 10), kProfit},
    });
    // Only the weights are compared here; they show that the sample survived all fourteen
    // failures.
    EXPECT_EQ(p.GetWeights(), Sample().GetWeights());
}

TEST(KnapsackProblem, SetDataReplacesEverything)
{
    KnapsackProblem p = Sample();
    // A weight of 10 equals the capacity and is accepted; the count drops from 3 to 2, and every
    // accessor must report the new data.
    p.SetData(2, {10, 0.5}, {7, 8}, 10);
    EXPECT_EQ(p.GetNumberOfObjects(), 2u);
    EXPECT_EQ(p.GetWeights(), (std::vector<double>{10, 0.5}));
    EXPECT_EQ(p.GetProfits(), (std::vector<double>{7, 8}));
    EXPECT_EQ(p.GetKnapsackCapacity(), 10);
}

TEST(KnapsackProblem, GenerateChecksInOrderAfterTruncation)
{
    KnapsackProblem p = Sample();
    auto generate = [&](unsigned int n, double c, double w1, double w2, double p1, double p2,
                        bool integer) {
        return [=, &p] { p.Generate(n, c, w1, w2, p1, p2, integer); };
    };
    // The checks run count, capacity, minimum weight, maximum weight, minimum profit and maximum
    // profit, each after integer truncation: capacity 0.5, minimum weight 0.5 and minimum profit
    // 0.9 all become 0. Both weight bounds must also not exceed the capacity, as 10.5 and 11
    // against 10 show.
    ExpectFailures<std::invalid_argument>({
        {"no objects", generate(0, 0, 0, 0, 0, 0, false), kCount},
        {"zero capacity", generate(1, 0, 0, 0, 0, 0, false), kCapacity},
        {"capacity truncates to zero", generate(1, 0.5, 0.1, 0.1, 1, 1, true), kCapacity},
        {"min weight zero", generate(1, 10, 0, 0, 0, 0, false), kMinWeight},
        {"min weight above capacity", generate(1, 10, 10.5, 1, 1, 1, false), kMinWeight},
        {"min weight truncates to zero", generate(1, 10, 0.5, 1, 1, 1, true), kMinWeight},
        {"max weight above capacity", generate(1, 10, 1, 11, 0, 0, false), kMaxWeight},
        {"max weight negative", generate(1, 10, 1, -1, 1, 1, false), kMaxWeight},
        {"min profit zero", generate(1, 10, 1, 2, 0, 0, false), kMinProfit},
        {"min profit truncates to zero", generate(1, 10, 1, 2, 0.9, 1, true), kMinProfit},
        {"max profit negative", generate(1, 10, 1, 2, 1, -3, false), kMaxProfit},
        {"max profit NaN", generate(1, 10, 1, 2, 1, kNaN, false), kMaxProfit},
    });
    EXPECT_EQ(p.GetProfits(), Sample().GetProfits());
}

TEST(KnapsackProblem, GenerateDrawsWithinReversedBounds)
{
    // The arguments are the count, the capacity, two weight bounds, two profit bounds and the
    // integer flag; the bounds 8, 2 and 50, 5 are given maximum first and must still bound every
    // draw.
    const KnapsackProblem p(200, 10, 8, 2, 50, 5, false);
    EXPECT_EQ(p.GetNumberOfObjects(), 200u);
    EXPECT_EQ(p.GetKnapsackCapacity(), 10);
    ASSERT_EQ(p.GetWeights().size(), 200u);
    ASSERT_EQ(p.GetProfits().size(), 200u);
    for (unsigned int i = 0; i < 200; ++i) {
        EXPECT_GE(p.GetWeights()[i], 2);
        EXPECT_LE(p.GetWeights()[i], 8);
        EXPECT_GE(p.GetProfits()[i], 5);
        EXPECT_LE(p.GetProfits()[i], 50);
    }
}

TEST(KnapsackProblem, GenerateInIntegerModeTruncatesAndDrawsWholeNumbers)
{
    // Capacity 10.9 truncates to 10, the weight bounds 3.9 and 1.2 to 3 and 1, and the profit
    // bounds 2.5 and 4.99 to 2 and 4; the 300 draws must hit every whole number in each range and
    // nothing else.
    const KnapsackProblem p(300, 10.9, 3.9, 1.2, 2.5, 4.99, true);
    EXPECT_EQ(p.GetKnapsackCapacity(), 10);
    std::set<double> weights(p.GetWeights().begin(), p.GetWeights().end());
    std::set<double> profits(p.GetProfits().begin(), p.GetProfits().end());
    EXPECT_EQ(weights, (std::set<double>{1, 2, 3}));
    EXPECT_EQ(profits, (std::set<double>{2, 3, 4}));
}

TEST(KnapsackProblem, LoadsItsInstanceFile)
{
    ScratchFolder folder;
    const KnapsackProblem p = LoadText<KnapsackProblem>(
        folder, "\n  \n2\n\n10\n   3 5e-007\n\n7 1 ignored");
    EXPECT_EQ(p.GetNumberOfObjects(), 2u);
    EXPECT_EQ(p.GetKnapsackCapacity(), 10);
    EXPECT_EQ(p.GetWeights(), (std::vector<double>{3, 7}));
    EXPECT_EQ(p.GetProfits(), (std::vector<double>{5e-7, 1}));
    // A count written as 3.7 is read as 3, and the extra line "more" is never read.
    EXPECT_EQ(LoadText<KnapsackProblem>(folder, "3.7\n10\n1 1\n2 2\n3 3\nmore\n").GetNumberOfObjects(), 3u);
}

TEST(KnapsackProblem, LoadRejectsBrokenFiles)
{
    ScratchFolder folder;
    const std::string name = folder.File("instance.txt");
    auto load = [&](const std::string& content) {
        return [&folder, content] { LoadText<KnapsackProblem>(folder, content); };
    };
    // A missing object line, a line with one number or a tab-only line is a reading error. The
    // capacity is read before the count is validated, so a file with count 0 and no capacity fails
    // on reading.
    ExpectFailures<std::runtime_error>({
        {"missing object line", load("2\n10\n3 5\n"), "Error reading file " + name},
        {"object line with one number", load("2\n10\n3 5\n7\n"), "Error reading file " + name},
        {"tab line", load("2\n10\n3 5\n\t\n7 1\n"), "Error reading file " + name},
        {"missing capacity", load("0\n"), "Error reading file " + name},
    });
    // Once the file parses, the SetData rules apply: count 0 with a capacity fails on the count,
    // and weight 11 against capacity 10 fails on the weight.
    ExpectFailures<std::invalid_argument>({
        {"zero objects with capacity", load("0\n10\n"), kCount},
        {"weight above capacity", load("1\n10\n11 1\n"), kWeight},
    });
}

TEST(KnapsackProblem, SavesItsRecords)
{
    ScratchFolder folder;
    const std::string name = folder.File("instance.txt");
    // The file holds the count, the capacity, then one "weight profit" line per object, with 0.1
    // written at 17 significant digits.
    KnapsackProblem(2, {3, 0.1}, {12.5, 7}, 10).Save(name);
    EXPECT_EQ(ReadFile(name), "2\n10\n3 12.5\n0.10000000000000001 7\n");
}

TEST(KnapsackProblem, PrintsAtDefaultPrecision)
{
    // Print shows the capacity before the count and uses six significant digits, so 1/3 appears as
    // 0.333333.
    const KnapsackProblem p(2, {3, 0.1}, {12.5, 1.0 / 3}, 10);
    EXPECT_EQ(CaptureStdout([&] { p.Print(); }),
              "Knapsack problem\n"
              "Knapsack capacity: 10\n"
              "Number of objects: 2\n"
              "Weights and profits of objects:\n"
              "object 1: weight = 3 profit = 12.5\n"
              "object 2: weight = 0.1 profit = 0.333333\n");
}

TEST(KnapsackProblem, ValidSchedulesAreNonEmptySelections)
{
    const KnapsackProblem p = Sample();
    // A valid schedule is non-empty, lists distinct objects from 1 to 3 and may leave objects out.
    for (const Schedule& s : {Schedule{1}, Schedule{3, 1}, Schedule{2, 3, 1}})
        EXPECT_TRUE(p.IsValidSchedule(s));
    for (const Schedule& s : {Schedule{}, Schedule{0}, Schedule{4}, Schedule{1, 1},
                              Schedule{1, 2, 3, 1}}) {
        // An empty list, 0, 4, a repeat or a list longer than the object count fails
        // IsValidSchedule, and Evaluate throws invalid_argument with kSchedule on the same input.
        EXPECT_FALSE(p.IsValidSchedule(s));
        ExpectThrowWithMessage<std::invalid_argument>([&] { p.Evaluate(s); }, kSchedule);
    }
}

TEST(KnapsackProblem, EvaluateSumsProfitsOfSelectionsThatFit)
{
    const KnapsackProblem p = Sample(); // weights 4 6 10, capacity 10
    EXPECT_EQ(p.Evaluate({3}), 4);         // exactly the capacity
    EXPECT_EQ(p.Evaluate({1, 2}), 3.75);   // adds up exactly to the capacity
    // The sum does not depend on the order of the selection.
    EXPECT_EQ(p.Evaluate({2, 1}), 3.75);
    EXPECT_EQ(p.Evaluate({2}), 2.25);
    // Weights 4 + 10 = 14 exceed 10, so these selections throw runtime_error, a different type
    // from the schedule error.
    for (const Schedule& s : {Schedule{1, 3}, Schedule{3, 1}, Schedule{1, 2, 3}})
        ExpectThrowWithMessage<std::runtime_error>([&] { p.Evaluate(s); },
                                                   "Knapsack capacity exceeded.");
}

TEST(KnapsackProblem, EvaluateAndSaveWritesTheSolution)
{
    ScratchFolder folder;
    const std::string name = folder.File("solution.txt");
    const KnapsackProblem p(2, {1, 2}, {0.1, 12.5}, 10);
    // Profits 12.5 + 0.1 give 12.6; the file lists the selection in the order given, then the
    // value.
    EXPECT_EQ(p.EvaluateAndSave({2, 1}, name), 12.6);
    EXPECT_EQ(ReadFile(name), "2 1 \n12.6");
    p.SaveSolution({1}, 3, name);
    EXPECT_EQ(ReadFile(name), "1 \n3");
    // The old content must survive three failures: a repeated object, a schedule longer than a
    // one-object instance, and a selection over capacity. Each error must come before anything is
    // written.
    WriteText(name, "old");
    EXPECT_THROW(p.EvaluateAndSave({1, 1}, name), std::invalid_argument);
    EXPECT_THROW(KnapsackProblem(1, {1}, {1}, 1).EvaluateAndSave({1, 1}, name),
                 std::invalid_argument);
    EXPECT_THROW(Sample().EvaluateAndSave({1, 3}, name), std::runtime_error);
    EXPECT_EQ(ReadFile(name), "old");
}

} // namespace
