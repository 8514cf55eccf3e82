/*
 * Tests a bin packing instance. SetData and Generate validate the object count, the weights and
 * the capacity in a fixed order. Instances are read from and written to text files. Evaluate
 * places objects in schedule order and returns the number of bins used. Each failing call is
 * checked against its exact exception message and must leave the instance's earlier data in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "BinPackingProblem.h"
#include "TestFiles.h"

using velmora::BinPackingProblem;
using velmora::Schedule;

namespace {

// These are the exact texts that each std::invalid_argument is expected to carry, so any change of
// wording in the library fails these tests.
const std::string kCount = "Number of objects must be greater than zero.";
const std::string kCapacity = "Bin capacity must be greater than zero.";
const std::string kWeightsLength = "Length of array of weights of objects must equal to number of objects.";
const std::string kWeight = "Weight of object must be greater than zero and less than or equal to bin capacity.";
const std::string kMinWeight = "Minimal weight of object must be greater than zero and less than or equal to bin capacity.";
const std::string kMaxWeight = "Maximal weight of object must be greater than zero and less than or equal to bin capacity.";
const std::string kSchedule = "Schedule must be permutation of objects.";
// NaN fails every comparison, so the same checks that reject zero or negative values must also
// catch it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(BinPackingProblem, SetDataChecksInOrder)
{
    BinPackingProblem p(2, {1, 2}, 5);
    // Each call is wrapped in a lambda so ExpectFailures can run it later. The arguments are
    // captured by value, while p is shared so every failure acts on the one instance.
    auto set = [&](unsigned int n, std::vector<double> w, double c) {
        return [=, &p] { p.SetData(n, w, c); };
    };
    // Several cases break two rules at once, and the earlier rule must win: count before capacity,
    // capacity before the length of the weights, and length before the weight values.
    ExpectFailures<std::invalid_argument>({
        {"no objects before capacity", set(0, {}, -1), kCount},
        {"zero capacity before length", set(2, {1}, 0), kCapacity},
        {"NaN capacity", set(1, {1}, kNaN), kCapacity},
        {"short weights", set(2, {1}, 10), kWeightsLength},
        {"long weights", set(1, {1, 2}, 10), kWeightsLength},
        {"zero weight", set(2, {1, 0}, 10), kWeight},
        {"weight above capacity", set(2, {10.5, 1}, 10), kWeight},
        {"NaN weight", set(1, {kNaN}, 10), kWeight},
    });
    // The failed calls left the data from the constructor untouched.
    EXPECT_EQ(p.GetWeights(), (std::vector<double>{1, 2}));
    EXPECT_EQ(p.GetBinCapacity(), 5);
}

TEST(BinPackingProblem, GenerateChecksInOrderAfterTruncation)
{
    BinPackingProblem p(2, {1, 2}, 5);
    auto generate = [&](unsigned int n, double c, double w1, double w2, bool integer) {
        return [=, &p] { p.Generate(n, c, w1, w2, integer); };
    };
    // In integer mode the capacity and the weight bounds are truncated before they are checked. A
    // capacity of 0.99 becomes 0 and fails the capacity check. With a capacity of 9.99 truncated
    // to 9, a maximal weight of 10.1 truncates to 10 and exceeds it.
    ExpectFailures<std::invalid_argument>({
        {"no objects", generate(0, 0, 0, 0, false), kCount},
        {"negative capacity", generate(1, -1, 0, 0, false), kCapacity},
        {"capacity truncates to zero", generate(1, 0.99, 0.5, 0.5, true), kCapacity},
        {"min weight zero", generate(1, 10, 0, 0, false), kMinWeight},
        {"min weight above capacity", generate(1, 10, 10.1, 1, false), kMinWeight},
        {"max weight above truncated capacity", generate(1, 9.99, 1, 9.5 + 0.6, true), kMaxWeight},
        {"max weight negative", generate(1, 10, 1, -2, false), kMaxWeight},
    });
    EXPECT_EQ(p.GetNumberOfObjects(), 2u);
}

TEST(BinPackingProblem, GenerateDrawsWithinBounds)
{
    // The minimal weight 7.5 and the maximal weight 2.5 are passed in reverse, yet every draw
    // still falls within [2.5, 7.5].
    const BinPackingProblem real(200, 10, 7.5, 2.5, false);
    EXPECT_EQ(real.GetNumberOfObjects(), 200u);
    ASSERT_EQ(real.GetWeights().size(), 200u);
    for (double w : real.GetWeights()) {
        EXPECT_GE(w, 2.5);
        EXPECT_LE(w, 7.5);
    }
    // Truncation gives a capacity of 9 and weights from 1 (from 1.5) to 9 (from 9.5). Over 300
    // draws both ends are expected to appear, and every weight must be a whole number.
    const BinPackingProblem whole(300, 9.99, 1.5, 9.5, true);
    EXPECT_EQ(whole.GetBinCapacity(), 9);
    const std::set<double> drawn(whole.GetWeights().begin(), whole.GetWeights().end());
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), 9);
    for (double w : drawn)
        EXPECT_EQ(w, std::trunc(w));
}

TEST(BinPackingProblem, LoadsItsInstanceFile)
{
    ScratchFolder folder;
    // Leading spaces and blank lines are skipped, text after a number on a line is ignored ("5 x"
    // gives 5), and exponent notation is read.
    const BinPackingProblem p = LoadText<BinPackingProblem>(folder, "  \n3\n10\n\n6\n 5 x\n1e-007");
    EXPECT_EQ(p.GetNumberOfObjects(), 3u);
    EXPECT_EQ(p.GetBinCapacity(), 10);
    EXPECT_EQ(p.GetWeights(), (std::vector<double>{6, 5, 1e-7}));
}

TEST(BinPackingProblem, LoadRejectsBrokenFiles)
{
    ScratchFolder folder;
    const std::string reading = ReadingError(folder);
    const auto load = Loading<BinPackingProblem>(folder);
    // A missing line, a line holding only a tab, or a letter in place of a number counts as a
    // reading error. Values that parse but break a rule give the SetData messages instead.
    ExpectFailures<std::runtime_error>({
        {"missing weight line", load("2\n10\n3\n"), reading},
        {"tab line", load("2\n10\n\t\n3\n4\n"), reading},
        {"letter for a weight", load("1\n10\nx\n"), reading},
    });
    ExpectFailures<std::invalid_argument>({
        {"zero objects with capacity", load("0\n10\n"), kCount},
        {"zero capacity", load("1\n0\n1\n"), kCapacity},
    });
}

TEST(BinPackingProblem, SavesAndPrintsItsRecords)
{
    ScratchFolder folder;
    const std::string name = folder.File("instance.txt");
    const BinPackingProblem p(2, {0.1, 1.0 / 3}, 12.5);
    p.Save(name);
    // The file holds the count, the capacity, then one weight per line at 17 significant digits,
    // so 0.1 and 1/3 read back exactly. Print rounds to 6 digits.
    EXPECT_EQ(ReadFile(name), "2\n12.5\n0.10000000000000001\n0.33333333333333331\n");
    EXPECT_EQ(CaptureStdout([&] { p.Print(); }),
              "Bin packing problem\n"
              "Bin capacity: 12.5\n"
              "Number of objects: 2\n"
              "Weights of objects:\n"
              "object 1: weight = 0.1\n"
              "object 2: weight = 0.333333\n");
}

TEST(BinPackingProblem, NextFitCountsBins)
{
    // A new bin opens whenever the next weight does not fit, and earlier bins are never reused.
    // For example, weights 6, 5, 5 in order 2, 1, 3 give: 5; then 6 makes 11 > 10, so bin 2 opens;
    // then 5 makes 11 again, so bin 3 opens.
    const struct {
        std::vector<double> weights;
        double capacity;
        Schedule schedule;
        unsigned int bins;
    } cases[] = {
        {{7}, 10, {1}, 1},
        {{2, 3, 5}, 10, {3, 1, 2}, 1},        // exactly the capacity
        {{6, 5, 5}, 10, {1, 2, 3}, 2},        // the third fills the second bin
        {{6, 5, 5}, 10, {2, 1, 3}, 3},
        {{4, 7, 5}, 10, {1, 2, 3}, 3},        // a closed bin is not revisited
        {{10, 10, 10, 10}, 10, {4, 2, 3, 1}, 4},
    };
    for (const auto& c : cases) {
        const BinPackingProblem p(static_cast<unsigned int>(c.weights.size()), c.weights, c.capacity);
        EXPECT_EQ(p.Evaluate(c.schedule), c.bins);
    }
}

TEST(BinPackingProblem, RejectsSchedulesThatAreNoPermutation)
{
    // Schedules are 1-based permutations of all objects. The rejected ones are empty, too short,
    // repeating an index, containing 0, out of range, or too long, and Evaluate must throw for
    // each.
    const BinPackingProblem p(3, {1, 2, 3}, 10);
    EXPECT_TRUE(p.IsValidSchedule({2, 3, 1}));
    for (const Schedule& s : {Schedule{}, Schedule{1, 2}, Schedule{1, 2, 2}, Schedule{0, 1, 2},
                              Schedule{1, 2, 4}, Schedule{1, 2, 3, 1}}) {
        EXPECT_FALSE(p.IsValidSchedule(s));
        ExpectThrowWithMessage<std::invalid_argument>([&] { p.Evaluate(s); }, kSchedule);
    }
}

TEST(BinPackingProblem, EvaluateAndSaveWritesTheCountAsInteger)
{
    ScratchFolder folder;
    const std::string name = folder.File("solution.txt");
    const BinPackingProblem p(4, {6, 5, 5, 4}, 10);
    // The order 1 4 2 3 packs 6 + 4 = 10 and 5 + 5 = 10, which is two bins. The file holds the
    // schedule with a space after each index, then the count on the next line with no decimal
    // part.
    EXPECT_EQ(p.EvaluateAndSave({1, 4, 2, 3}, name), 2u);
    EXPECT_EQ(ReadFile(name), "1 4 2 3 \n2");
    WriteText(name, "old");
    // An invalid schedule throws before the file is written, so its earlier content "old"
    // survives.
    EXPECT_THROW(p.EvaluateAndSave({1, 1, 2, 3}, name), std::invalid_argument);
    EXPECT_EQ(ReadFile(name), "old");
}

} // namespace
