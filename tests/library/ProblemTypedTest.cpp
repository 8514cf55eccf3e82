// Behaviour that every problem class shares, written once and run on each.
//
// To add a class: write a ProblemTraits specialisation below (a small valid
// instance with doubles that need all 17 digits, generated instances, a call
// of SetData that must fail, and a comparison of every read accessor), then
// add the class to ProblemTypes.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <sys/stat.h>
#include <utility>

#include "BinPackingProblem.h"
#include "CapacitatedVehicleRoutingProblem.h"
#include "FlowShopSchedulingProblem.h"
#include "KnapsackProblem.h"
#include "LinearAssignmentProblem.h"
#include "QuadraticAssignmentProblem.h"
#include "TravellingSalesmanProblem.h"
#include "Differential.h"
#include "PointPairs.h"
#include "TestFiles.h"

using namespace velmora;

namespace {

// Resumes the search just past the inserted text, so a replacement that contains from is not
// replaced again: turning "\n" into "\r\n" in "a\nb" resumes at index 3, after the new line end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Replaces the first line, the count of the elements.
std::string WithCount(const std::string& text, const std::string& count)
{
    // The text must contain a line end; otherwise find returns npos and substr throws
    // out_of_range.
    return count + text.substr(text.find('\n'));
}

// Replaces the first value of the second line.
std::string WithSecondValue(const std::string& text, const std::string& value)
{
    // The value ends at the next space or line end: "3\n0.1 12.5\n" with "inf" becomes "3\ninf
    // 12.5\n".
    const std::size_t start = text.find('\n') + 1;
    const std::size_t end = text.find_first_of(" \n", start);
    return text.substr(0, start) + value + text.substr(end);
}

using Text = const std::string&;
using Change = std::pair<std::string, std::function<std::string(Text)>>;

// Ways of writing an instance file by hand that the stream reference reads in
// its own way; the library must read each as the reference does.
const std::vector<Change>& OddFileChanges()
{
    // Built once on first use and shared by every typed test; each change maps the reference's
    // saved sample text to a variant. The NUL case builds its string with an explicit length,
    // since a C-string constructor would stop at the NUL, and "a line short" cuts after the
    // second-to-last line end, which needs the text to end with a line end.
    static const std::vector<Change> changes = {
        {"as saved", [](Text t) { return t; }},
        {"carriage returns", [](Text t) { return ReplaceAll(t, "\n", "\r\n"); }},
        {"tabs before every line", [](Text t) { return "\t" + ReplaceAll(t, "\n", "\n\t"); }},
        {"blank lines between", [](Text t) { return "\n  \n" + ReplaceAll(t, "\n", "\n   \n\n"); }},
        {"a tab line", [](Text t) { return WithCount(t, t.substr(0, t.find('\n')) + "\n\t"); }},
        {"plus signs",
         [](Text t) { return "+" + ReplaceAll(ReplaceAll(t, " ", " +"), "\n", "\n+"); }},
        {"text after the values", [](Text t) { return ReplaceAll(t, "\n", " x 1e\n"); }},
        {"no final line end", [](Text t) { return t.substr(0, t.size() - 1); }},
        {"a line short", [](Text t) { return t.substr(0, t.rfind('\n', t.size() - 2) + 1); }},
        {"a NUL byte", [](Text t) { return ReplaceAll(t, "\n", std::string("\0\n", 2)); }},
        {"points as exponents", [](Text t) { return ReplaceAll(t, ".", "e"); }},
        {"exponents with two signs",
         [](Text t) { return ReplaceAll(ReplaceAll(t, "e-", "e+-"), "e+3", "e--3"); }},
        {"count -3", [](Text t) { return WithCount(t, "-3"); }},
        {"count with a sign", [](Text t) { return "+" + t; }},
        {"count with a fraction",
         [](Text t) { return WithCount(t, t.substr(0, t.find('\n')) + ".7"); }},
        {"count 0", [](Text t) { return WithCount(t, "0"); }},
        {"count 2^32", [](Text t) { return WithCount(t, "4294967296"); }},
        {"count -4294967295", [](Text t) { return WithCount(t, "-4294967295"); }},
        {"count in hexadecimal", [](Text t) { return WithCount(t, "0x3"); }},
        {"value inf", [](Text t) { return WithSecondValue(t, "inf"); }},
        {"value nan", [](Text t) { return WithSecondValue(t, "nan"); }},
        {"value 1e999", [](Text t) { return WithSecondValue(t, "1e999"); }},
        {"value 1e-999", [](Text t) { return WithSecondValue(t, "1e-999"); }},
        {"value -0", [](Text t) { return WithSecondValue(t, "-0"); }},
        {"value in hexadecimal", [](Text t) { return WithSecondValue(t, "0x1p3"); }},
        {"value with 40 digits",
         [](Text t) {
             // The digits go beyond double precision, so the parsed value depends on how the
             // reader rounds; the library and the reference must agree.
             return WithSecondValue(t, "1.000000000000000055511151231257827021181583404541015625");
         }},
        {"value 1e", [](Text t) { return WithSecondValue(t, "1e"); }},
    };
    // Returned by reference to the static list, so every test loops over the same changes.
    return changes;
}

// Left undefined, so a class without a specialisation fails to compile when it is added to
// ProblemTypes.
template <typename Problem>
struct ProblemTraits;

template <>
struct ProblemTraits<KnapsackProblem> {
    // The arguments are count, weights, profits and capacity; 0.1, 1/3 and 1e-07 need all 17
    // digits to survive a round trip.
    static KnapsackProblem Sample() { return {3, {0.1, 2, 1e-07}, {12.5, 1.0 / 3, 7}, 10.5}; }
    // Twenty objects, capacity 100.5, weights from 1 to 50 and profits from 1 to 1000.
    static KnapsackProblem Generated(bool integer) { return {20, 100.5, 1, 50, 1, 1000, integer}; }
    // Only the profit of -1 breaks a rule; the count, capacity and both lengths are valid.
    static void FailSetData(KnapsackProblem& p) { p.SetData(2, {1, 2}, {1, -1}, 10); }
    static void ExpectEqual(const KnapsackProblem& a, const KnapsackProblem& b)
    {
        EXPECT_EQ(a.GetNumberOfObjects(), b.GetNumberOfObjects());
        EXPECT_EQ(a.GetWeights(), b.GetWeights());
        EXPECT_EQ(a.GetProfits(), b.GetProfits());
        EXPECT_EQ(a.GetKnapsackCapacity(), b.GetKnapsackCapacity());
    }
};

template <>
struct ProblemTraits<BinPackingProblem> {
    static BinPackingProblem Sample() { return {3, {0.1, 2, 1e-07}, 10.5}; }
    static BinPackingProblem Generated(bool integer) { return {20, 100.5, 1, 50, integer}; }
    static void FailSetData(BinPackingProblem& p) { p.SetData(2, {1, 11}, 10); }
    static void ExpectEqual(const BinPackingProblem& a, const BinPackingProblem& b)
    {
        EXPECT_EQ(a.GetNumberOfObjects(), b.GetNumberOfObjects());
        EXPECT_EQ(a.GetWeights(), b.GetWeights());
        EXPECT_EQ(a.GetBinCapacity(), b.GetBinCapacity());
    }
};

template <>
struct ProblemTraits<LinearAssignmentProblem> {
    static LinearAssignmentProblem Sample() { return {2, {{0.1, 2}, {1.0 / 3, 1e-07}}}; }
    static LinearAssignmentProblem Generated(bool integer) { return {20, 0, 1000.5, integer}; }
    // The second row is one value short of the 2 by 2 shape.
    static void FailSetData(LinearAssignmentProblem& p) { p.SetData(2, {{1, 2}, {3}}); }
    static void ExpectEqual(const LinearAssignmentProblem& a, const LinearAssignmentProblem& b)
    {
        EXPECT_EQ(a.GetNumberOfObjects(), b.GetNumberOfObjects());
        EXPECT_EQ(a.GetCosts(), b.GetCosts());
    }
};

template <>
struct ProblemTraits<QuadraticAssignmentProblem> {
    static QuadraticAssignmentProblem Sample()
    {
        return {2, {{0.1, 2}, {1.0 / 3, 1e-07}}, {{0, 5}, {7, 0.3}}, {{1, 2}, {3, 1e300}}};
    }
    static QuadraticAssignmentProblem Generated(bool integer)
    {
        return {20, 0, 1000.5, 10.5, 0, 0, 1e6, integer};
    }
    static void FailSetData(QuadraticAssignmentProblem& p)
    {
        p.SetData(2, {{1, 2}, {3, 4}}, {{1, 2}, {3, 4}}, {{1, 2}, {3, -1}});
    }
    static void ExpectEqual(const QuadraticAssignmentProblem& a, const QuadraticAssignmentProblem& b)
    {
        EXPECT_EQ(a.GetNumberOfObjects(), b.GetNumberOfObjects());
        EXPECT_EQ(a.GetFlows(), b.GetFlows());
        EXPECT_EQ(a.GetDistances(), b.GetDistances());
        EXPECT_EQ(a.GetCosts(), b.GetCosts());
    }
};

template <>
struct ProblemTraits<FlowShopSchedulingProblem> {
    // Two machine rows of three jobs each, with values that need all 17 digits.
    static FlowShopSchedulingProblem Sample() { return {3, 2, {{0.1, 2, 1e-07}, {1.0 / 3, 5, 6}}}; }
    // The time bounds 1000.5 and 1.5 are given maximum first.
    static FlowShopSchedulingProblem Generated(bool integer) { return {20, 7, 1000.5, 1.5, integer}; }
    static void FailSetData(FlowShopSchedulingProblem& p) { p.SetData(2, 2, {{1, 2}, {3}}); }
    static void ExpectEqual(const FlowShopSchedulingProblem& a, const FlowShopSchedulingProblem& b)
    {
        EXPECT_EQ(a.GetNumberOfJobs(), b.GetNumberOfJobs());
        EXPECT_EQ(a.GetNumberOfMachines(), b.GetNumberOfMachines());
        EXPECT_EQ(a.GetProcessingTimes(), b.GetProcessingTimes());
    }
};

template <>
struct ProblemTraits<TravellingSalesmanProblem> {
    // Coordinates may be negative, and -1e300 tests a large magnitude.
    static TravellingSalesmanProblem Sample() { return {3, {{0.1, -2}, {1.0 / 3, 1e-07}, {-1e300, 5}}}; }
    static TravellingSalesmanProblem Generated(bool integer) { return {20, 1000.5, -1000.5, integer}; }
    // Three cities are declared but only one coordinate pair is given.
    static void FailSetData(TravellingSalesmanProblem& p) { p.SetData(3, {{0, 0}}); }
    static void ExpectEqual(const TravellingSalesmanProblem& a, const TravellingSalesmanProblem& b)
    {
        EXPECT_EQ(a.GetNumberOfCities(), b.GetNumberOfCities());
        EXPECT_EQ(AsPairs(a.GetCoordinates()), AsPairs(b.GetCoordinates()));
    }
};

template <>
struct ProblemTraits<CapacitatedVehicleRoutingProblem> {
    static CapacitatedVehicleRoutingProblem Sample()
    {
        return {2, {0.1, 1.0 / 3}, {{-0.1, 2}, {1e-07, 3}, {5, -6}}, 10.5};
    }
    static CapacitatedVehicleRoutingProblem Generated(bool integer)
    {
        return {20, 100.5, 1, 50, -1000.5, 1000.5, integer};
    }
    static void FailSetData(CapacitatedVehicleRoutingProblem& p)
    {
        p.SetData(2, {1, 11}, {{0, 0}, {1, 1}, {2, 2}}, 10);
    }
    static void ExpectEqual(const CapacitatedVehicleRoutingProblem& a,
                            const CapacitatedVehicleRoutingProblem& b)
    {
        EXPECT_EQ(a.GetNumberOfCustomers(), b.GetNumberOfCustomers());
        EXPECT_EQ(a.GetDemands(), b.GetDemands());
        EXPECT_EQ(AsPairs(a.GetCoordinates()), AsPairs(b.GetCoordinates()));
        EXPECT_EQ(a.GetVehicleCapacity(), b.GetVehicleCapacity());
    }
};

template <typename Problem>
class ProblemTest : public ::testing::Test {
protected:
    using Traits = ProblemTraits<Problem>;

    // Two checks: the saved bytes must equal what the stream reference writes for the same
    // instance, and loading the file back must give equal data. Every call reuses one file name,
    // so each call overwrites the last one.
    void ExpectRoundTrip(const Problem& original)
    {
        const std::string name = folder.File("instance.txt");
        original.Save(name);
        EXPECT_EQ(ReadFile(name), reference::Save(original))
            << "other bytes than the streams write";
        Traits::ExpectEqual(Problem(name), original);
    }

    // A file's content must not change when loading it into `problem` fails.
    void ExpectLoadFailureKeepsState(const std::string& content, const std::string& message)
    {
        // The message is only the prefix; the expected text appends the file name, as the
        // library's messages do.
        const std::string name = folder.File("broken.txt");
        WriteText(name, content);
        Problem problem = Traits::Sample();
        ExpectThrowWithMessage<std::runtime_error>([&] { problem.Load(name); }, message + name);
        // Load must not leave the sample partly overwritten.
        Traits::ExpectEqual(problem, Traits::Sample());
    }

    ScratchFolder folder;
};

using ProblemTypes =
    ::testing::Types<KnapsackProblem, BinPackingProblem, LinearAssignmentProblem,
                     QuadraticAssignmentProblem, FlowShopSchedulingProblem,
                     TravellingSalesmanProblem, CapacitatedVehicleRoutingProblem>;
TYPED_TEST_SUITE(ProblemTest, ProblemTypes);

TYPED_TEST(ProblemTest, SaveAndLoadKeepEveryValue)
{
    // One hand-written sample with doubles that are hard to print, then two random instances, one
    // in real and one in integer mode.
    this->ExpectRoundTrip(TestFixture::Traits::Sample());
    this->ExpectRoundTrip(TestFixture::Traits::Generated(false));
    this->ExpectRoundTrip(TestFixture::Traits::Generated(true));
}

TYPED_TEST(ProblemTest, ReadsOddFilesAsTheStreamReferenceDoes)
{
    // Every change starts from the reference's own text for the sample, so any disagreement comes
    // from the change.
    const std::string sample = reference::Save(TestFixture::Traits::Sample());
    const std::string name = this->folder.File("odd.txt");
    for (const Change& change : OddFileChanges()) {
        SCOPED_TRACE(change.first);
        WriteText(name, change.second(sample));
        // Both outcomes are wrapped so that a thrown error and a loaded instance can be compared
        // alike; the library and the reference must agree on which one happens and on its content.
        const auto loaded = reference::Try([&] { return TypeParam(name); });
        const auto expected = reference::Try([&] { return reference::Load<TypeParam>(name); });
        EXPECT_TRUE(reference::Same(loaded, expected))
            << "the library " << loaded.Describe() << ", the stream reference "
            << expected.Describe();
    }
}

TYPED_TEST(ProblemTest, FailedSetDataKeepsTheInstance)
{
    TypeParam problem = TestFixture::Traits::Sample();
    // FailSetData must throw invalid_argument, and the sample must come through unchanged.
    EXPECT_THROW(TestFixture::Traits::FailSetData(problem), std::invalid_argument);
    TestFixture::Traits::ExpectEqual(problem, TestFixture::Traits::Sample());
}

TYPED_TEST(ProblemTest, FailedLoadKeepsTheInstance)
{
    // A count with nothing after it, an empty file and a non-numeric count must all fail as
    // reading errors, with the sample intact.
    this->ExpectLoadFailureKeepsState("1\n", "Error reading file ");
    this->ExpectLoadFailureKeepsState("", "Error reading file ");
    this->ExpectLoadFailureKeepsState("x\n", "Error reading file ");
}

TYPED_TEST(ProblemTest, MissingFileIsAnOpeningError)
{
    const std::string name = this->folder.File("missing.txt");
    // The message must name the file that was not found.
    ExpectThrowWithMessage<std::runtime_error>([&] { TypeParam problem(name); },
                                               "Error opening file " + name);
}

// A count of -3 reads as 4294967293: the load must run out of lines, not of memory.
TYPED_TEST(ProblemTest, HugeDeclaredCountIsAReadingError)
{
    const std::string name = this->folder.File("huge.txt");
    std::string content = "-3\n";
    // Ten lines of five ones give every class some data to read before the lines run out.
    for (int i = 0; i < 10; ++i)
        content += "1 1 1 1 1\n";
    WriteText(name, content);
    ExpectThrowWithMessage<std::runtime_error>([&] { TypeParam problem(name); },
                                               "Error reading file " + name);
}

TYPED_TEST(ProblemTest, FailedSaveLeavesTheOldFile)
{
    const TypeParam problem = TestFixture::Traits::Sample();
    const std::string old = "old content\n";
    const std::string existing = this->folder.File("existing.txt");
    WriteText(existing, old);
    // A directory named sub gives a target that exists but cannot be opened as a file.
    ASSERT_EQ(mkdir(this->folder.File("sub").c_str(), 0755), 0);
    // Three ways to fail: a parent directory that does not exist, a path that is a directory, and
    // /dev/full, which on Linux opens but fails on write, so its message must report writing
    // rather than opening.
    const std::string failures[][2] = {
        {this->folder.File("missing/instance.txt"), "Error opening file "},
        {this->folder.File("sub"), "Error opening file "},
        {"/dev/full", "Error writing file "},
    };
    for (const auto& failure : failures)
        ExpectThrowWithMessage<std::runtime_error>([&] { problem.Save(failure[0]); },
                                                   failure[1] + failure[0]);
    // The earlier file is untouched and no new entry appears in the folder, so a failed save
    // leaves nothing behind.
    EXPECT_EQ(ReadFile(existing), old);
    EXPECT_EQ(this->folder.Names(), (std::vector<std::string>{"existing.txt", "sub"}));
    // A normal save afterwards still works and reloads equal.
    problem.Save(existing);
    TestFixture::Traits::ExpectEqual(TypeParam(existing), problem);
}

TYPED_TEST(ProblemTest, SaveWritesThroughASymbolicLink)
{
    const std::string target = this->folder.File("target.txt");
    const std::string link = this->folder.File("link.txt");
    WriteText(target, "old\n");
    // symlink and lstat are POSIX calls, like mkdir above; link.txt points at target.txt.
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    const TypeParam problem = TestFixture::Traits::Sample();
    problem.Save(link);
    struct stat status;
    // lstat describes the link itself, so after the save the path must still be a symbolic link
    // and not a regular file that replaced it.
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    // The saved data must have reached the target through the link.
    TestFixture::Traits::ExpectEqual(TypeParam(target), problem);
}

} // namespace
