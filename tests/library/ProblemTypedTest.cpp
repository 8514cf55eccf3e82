// Behaviour that every problem class shares, written once and run on each.
//
// To add a class: write a ProblemTraits specialisation below (a small valid
// instance with doubles that need all 17 digits, generated instances, a call
// of SetData that must fail, and a comparison of every read accessor), then
// add the class to ProblemTypes.

#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>

#include "BinPackingProblem.h"
#include "CapacitatedVehicleRoutingProblem.h"
#include "FlowShopSchedulingProblem.h"
#include "KnapsackProblem.h"
#include "LinearAssignmentProblem.h"
#include "QuadraticAssignmentProblem.h"
#include "TravellingSalesmanProblem.h"
#include "TestFiles.h"

using namespace velmora;

namespace {

template <typename Problem>
struct ProblemTraits;

template <>
struct ProblemTraits<KnapsackProblem> {
    static KnapsackProblem Sample() { return {3, {0.1, 2, 1e-07}, {12.5, 1.0 / 3, 7}, 10.5}; }
    static KnapsackProblem Generated(bool integer) { return {20, 100.5, 1, 50, 1, 1000, integer}; }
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
    static FlowShopSchedulingProblem Sample() { return {3, 2, {{0.1, 2, 1e-07}, {1.0 / 3, 5, 6}}}; }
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
    static TravellingSalesmanProblem Sample() { return {3, {{0.1, -2}, {1.0 / 3, 1e-07}, {-1e300, 5}}}; }
    static TravellingSalesmanProblem Generated(bool integer) { return {20, 1000.5, -1000.5, integer}; }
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

    void ExpectRoundTrip(const Problem& original)
    {
        const std::string name = folder.File("instance.txt");
        original.Save(name);
        Traits::ExpectEqual(Problem(name), original);
    }

    // A file's content must not change when loading it into `problem` fails.
    void ExpectLoadFailureKeepsState(const std::string& content, const std::string& message)
    {
        const std::string name = folder.File("broken.txt");
        WriteText(name, content);
        Problem problem = Traits::Sample();
        ExpectThrowWithMessage<std::runtime_error>([&] { problem.Load(name); }, message + name);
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
    this->ExpectRoundTrip(TestFixture::Traits::Sample());
    this->ExpectRoundTrip(TestFixture::Traits::Generated(false));
    this->ExpectRoundTrip(TestFixture::Traits::Generated(true));
}

TYPED_TEST(ProblemTest, FailedSetDataKeepsTheInstance)
{
    TypeParam problem = TestFixture::Traits::Sample();
    EXPECT_THROW(TestFixture::Traits::FailSetData(problem), std::invalid_argument);
    TestFixture::Traits::ExpectEqual(problem, TestFixture::Traits::Sample());
}

TYPED_TEST(ProblemTest, FailedLoadKeepsTheInstance)
{
    this->ExpectLoadFailureKeepsState("1\n", "Error reading file ");
    this->ExpectLoadFailureKeepsState("", "Error reading file ");
    this->ExpectLoadFailureKeepsState("x\n", "Error reading file ");
}

TYPED_TEST(ProblemTest, MissingFileIsAnOpeningError)
{
    const std::string name = this->folder.File("missing.txt");
    ExpectThrowWithMessage<std::runtime_error>([&] { TypeParam problem(name); },
                                               "Error opening file " + name);
}

// A count of -3 reads as 4294967293: the load must run out of lines, not of memory.
TYPED_TEST(ProblemTest, HugeDeclaredCountIsAReadingError)
{
    const std::string name = this->folder.File("huge.txt");
    std::string content = "-3\n";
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
    ASSERT_EQ(mkdir(this->folder.File("sub").c_str(), 0755), 0);
    const std::string failures[][2] = {
        {this->folder.File("missing/instance.txt"), "Error opening file "},
        {this->folder.File("sub"), "Error opening file "},
        {"/dev/full", "Error writing file "},
    };
    for (const auto& failure : failures)
        ExpectThrowWithMessage<std::runtime_error>([&] { problem.Save(failure[0]); },
                                                   failure[1] + failure[0]);
    EXPECT_EQ(ReadText(existing), old);
    EXPECT_EQ(this->folder.Names(), (std::vector<std::string>{"existing.txt", "sub"}));
    problem.Save(existing);
    TestFixture::Traits::ExpectEqual(TypeParam(existing), problem);
}

TYPED_TEST(ProblemTest, SaveWritesThroughASymbolicLink)
{
    const std::string target = this->folder.File("target.txt");
    const std::string link = this->folder.File("link.txt");
    WriteText(target, "old\n");
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    const TypeParam problem = TestFixture::Traits::Sample();
    problem.Save(link);
    struct stat status;
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    TestFixture::Traits::ExpectEqual(TypeParam(target), problem);
}

} // namespace
