/*
 * Tests the random schedule source and its one-line file format. RandomPermutation yields
 * orderings of 1..n, RandomSubset yields non-empty sets of distinct labels from 1..n, and both
 * refuse n = 0. Load and Save read and write a schedule as a line of labels, with the file error
 * messages checked exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ScheduleGenerator.h"
#include "Support.h"
#include "TestFiles.h"

using velmora::Schedule;
using velmora::ScheduleGenerator;
using velmora::support::IsPermutation;

namespace {

const std::string kNoElements = "Number of elements must be greater than zero.";

TEST(ScheduleGenerator, RandomPermutationsArePermutations)
{
    ScheduleGenerator generator;
    EXPECT_EQ(generator.RandomPermutation(1), Schedule{1});
    std::set<Schedule> seen;
    // Three elements have six orders, and 200 draws make missing any one of them very unlikely.
    for (int i = 0; i < 200; ++i) {
        const Schedule s = generator.RandomPermutation(3);
        EXPECT_TRUE(IsPermutation(s, 3));
        seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 6u); // every order turns up
    EXPECT_TRUE(IsPermutation(generator.RandomPermutation(300), 300));
}

TEST(ScheduleGenerator, RandomSubsetsAreNonEmptySelections)
{
    ScheduleGenerator generator;
    // One element leaves only the subset {1}.
    EXPECT_EQ(generator.RandomSubset(1), Schedule{1});
    std::set<std::size_t> sizes;
    for (int i = 0; i < 300; ++i) {
        Schedule s = generator.RandomSubset(5);
        ASSERT_FALSE(s.empty());
        sizes.insert(s.size());
        // Sorting lets adjacent_find detect a repeat; the subset itself need not come out sorted.
        std::sort(s.begin(), s.end());
        EXPECT_EQ(std::adjacent_find(s.begin(), s.end()), s.end());
        EXPECT_GE(s.front(), 1u);
        EXPECT_LE(s.back(), 5u);
    }
    // Every size from 1 to 5 turns up, so the subset size itself varies.
    EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2, 3, 4, 5}));
}

TEST(ScheduleGenerator, RefusesZeroElements)
{
    ScheduleGenerator generator;
    ExpectFailures<std::invalid_argument>({
        {"permutation", [&] { generator.RandomPermutation(0); }, kNoElements},
        {"subset", [&] { generator.RandomSubset(0); }, kNoElements},
    });
}

TEST(ScheduleGenerator, LoadsTheFirstNonBlankLine)
{
    ScratchFolder folder;
    const std::string name = folder.File("schedule.txt");
    // Load reads integers from the first line that is not empty or all spaces and stops at the
    // first token that is not an integer: "3 1 x 2" gives two labels and "1.5 2" gives 1. A
    // tab-only line counts as content, so it yields an empty schedule rather than skipping to "3 1
    // 2".
    const struct { std::string content; Schedule schedule; } cases[] = {
        {"\n   \n3 1 2\n4 5\n", {3, 1, 2}},
        {"3 1 2 \n12.5", {3, 1, 2}},          // a solution file
        {"3 1 x 2\n", {3, 1}},
        {"1.5 2\n", {1}},
        {"\t\n3 1 2\n", {}},
        {"  7", {7}},
    };
    for (const auto& c : cases) {
        WriteText(name, c.content);
        EXPECT_EQ(ScheduleGenerator().Load(name), c.schedule) << c.content;
    }
}

TEST(ScheduleGenerator, ReportsFileErrors)
{
    ScratchFolder folder;
    const std::string empty = folder.File("empty.txt");
    const std::string blank = folder.File("blank.txt");
    const std::string missing = folder.File("missing.txt");
    WriteText(empty, "");
    WriteText(blank, "\n  \n");
    ScheduleGenerator generator;
    // /dev/full accepts the open but fails every write, which is how the write error is reached.
    ExpectFailures<std::runtime_error>({
        {"empty file", [&] { generator.Load(empty); }, "Error reading file " + empty},
        {"blank file", [&] { generator.Load(blank); }, "Error reading file " + blank},
        {"missing file", [&] { generator.Load(missing); }, "Error opening file " + missing},
        {"folder", [&] { generator.Load(folder.Path()); }, "Error opening file " + folder.Path()},
        {"missing folder", [&] { generator.Save({1}, folder.File("no/s.txt")); },
         "Error opening file " + folder.File("no/s.txt")},
        {"full device", [&] { generator.Save({1}, "/dev/full"); },
         "Error writing file /dev/full"},
    });
    ExpectThrowWithMessage<std::invalid_argument>([&] { generator.Save({}, missing); },
                                                  "Schedule is empty.");
    // Only the two files written above remain, so none of the failing saves created a file, the
    // empty-schedule save included.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"blank.txt", "empty.txt"}));
}

TEST(ScheduleGenerator, SavesWithoutLineEndAndLoadsBack)
{
    ScratchFolder folder;
    const std::string name = folder.File("schedule.txt");
    ScheduleGenerator generator;
    generator.Save({3, 1, 2}, name);
    // Save puts a space after every label and no line end, and Load reads that back unchanged.
    EXPECT_EQ(ReadFile(name), "3 1 2 ");
    EXPECT_EQ(generator.Load(name), (Schedule{3, 1, 2}));
}

} // namespace
