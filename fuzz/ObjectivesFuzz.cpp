// The schedule check, the objective functions and the solution files of all
// seven classes. The input is a digit that chooses the class (0 knapsack,
// 1 bin packing, 2 linear and 3 quadratic assignment, 4 flow shop,
// 5 travelling salesman, 6 vehicle routing; any other byte counts modulo 7),
// then an instance file, a '|', and a schedule file. For an instance and a
// schedule that both load:
// - IsValidSchedule agrees with the rule, recomputed here from the schedule;
// - every objective of an invalid schedule fails with the class's message,
//   and of a valid one returns a value (the knapsack may find its capacity
//   exceeded instead);
// - its file variant gives the same value or the same failure; a failure
//   writes no file, a value writes the solution file that the streams write,
//   which loads back as the schedule and whose last line reads back as the
//   value.

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "ReaderFuzzer.h"
#include "ScheduleGenerator.h"
#include "TextFile.h"

using namespace velmora;
using fuzz::ScratchFile;

namespace {

// Both forms of one objective as member pointers of the problem class. Value is the class's result
// type: unsigned int for bin packing, double for every other class.
template <typename Problem, typename Value>
struct Objective {
    Value (Problem::*evaluate)(const Schedule&) const;
    Value (Problem::*evaluateAndSave)(const Schedule&, const std::string&) const;
};

// Only declared, so a Problem without its own specialisation fails to compile. Each specialisation
// gives Value, the message kInvalid, Size, Valid and Objectives.
template <typename Problem>
struct Rules;

// Takes the schedule by value, so sorting leaves the caller's copy alone. After sorting, position
// i must hold i + 1 and the size must equal n. With n = 3, {2, 1, 3} sorts to {1, 2, 3} and
// passes; {1, 2} passes the loop but fails the size check; {1, 1} stops at its second entry.
bool IsPermutation(Schedule schedule, unsigned int n)
{
    std::sort(schedule.begin(), schedule.end());
    for (std::size_t i = 0; i < schedule.size(); ++i)
        if (schedule[i] != i + 1)
            return false;
    return schedule.size() == n;
}

// The rule of every class but the knapsack: a permutation of all elements.
struct PermutationRule {
    static bool Valid(const Schedule& schedule, unsigned int n)
    {
        return IsPermutation(schedule, n);
    }
};

template <>
struct Rules<KnapsackProblem> {
    using Value = double;
    // Must match the library's invalid_argument message exactly, because the objective check
    // compares whole failure strings.
    static constexpr const char* kInvalid =
        "Schedule must contain values from 1 to n where n is number of objects.";
    static unsigned int Size(const KnapsackProblem& p) { return p.GetNumberOfObjects(); }
    // A selection rule: after sorting, at least one entry, no more than n, all within 1 to n and
    // no two equal. With n = 4, {3, 1} passes, {2, 2} fails on the duplicate, {5} on the range and
    // {} on emptiness.
    static bool Valid(Schedule schedule, unsigned int n)
    {
        std::sort(schedule.begin(), schedule.end());
        return !schedule.empty() && schedule.size() <= n && schedule.front() >= 1 &&
               schedule.back() <= n &&
               std::adjacent_find(schedule.begin(), schedule.end()) == schedule.end();
    }
    static std::vector<Objective<KnapsackProblem, Value>> Objectives()
    {
        return {{&KnapsackProblem::Evaluate, &KnapsackProblem::EvaluateAndSave}};
    }
};

template <>
struct Rules<BinPackingProblem> : PermutationRule {
    using Value = unsigned int;
    static constexpr const char* kInvalid = "Schedule must be permutation of objects.";
    static unsigned int Size(const BinPackingProblem& p) { return p.GetNumberOfObjects(); }
    static std::vector<Objective<BinPackingProblem, Value>> Objectives()
    {
        return {{&BinPackingProblem::Evaluate, &BinPackingProblem::EvaluateAndSave}};
    }
};

template <>
struct Rules<LinearAssignmentProblem> : PermutationRule {
    using Value = double;
    static constexpr const char* kInvalid = "Schedule must be permutation of objects.";
    static unsigned int Size(const LinearAssignmentProblem& p) { return p.GetNumberOfObjects(); }
    static std::vector<Objective<LinearAssignmentProblem, Value>> Objectives()
    {
        using P = LinearAssignmentProblem;
        return {{&P::EvaluateSum, &P::EvaluateSumAndSave},
                {&P::EvaluateBottleneck, &P::EvaluateBottleneckAndSave}};
    }
};

template <>
struct Rules<QuadraticAssignmentProblem> : PermutationRule {
    using Value = double;
    static constexpr const char* kInvalid = "Schedule must be permutation of objects.";
    static unsigned int Size(const QuadraticAssignmentProblem& p) { return p.GetNumberOfObjects(); }
    static std::vector<Objective<QuadraticAssignmentProblem, Value>> Objectives()
    {
        using P = QuadraticAssignmentProblem;
        return {{&P::EvaluateSum, &P::EvaluateSumAndSave},
                {&P::EvaluateBottleneck, &P::EvaluateBottleneckAndSave}};
    }
};

template <>
struct Rules<FlowShopSchedulingProblem> : PermutationRule {
    using Value = double;
    static constexpr const char* kInvalid = "Schedule must be permutation of jobs.";
    static unsigned int Size(const FlowShopSchedulingProblem& p) { return p.GetNumberOfJobs(); }
    static std::vector<Objective<FlowShopSchedulingProblem, Value>> Objectives()
    {
        using P = FlowShopSchedulingProblem;
        // Checked in the order listed, so "objective 2" in a failure names the blocking variant.
        return {{&P::EvaluatePermutative, &P::EvaluatePermutativeAndSave},
                {&P::EvaluateWithBlocking, &P::EvaluateWithBlockingAndSave},
                {&P::EvaluateNoWait, &P::EvaluateNoWaitAndSave}};
    }
};

template <>
struct Rules<TravellingSalesmanProblem> : PermutationRule {
    using Value = double;
    static constexpr const char* kInvalid = "Schedule must be permutation of cities.";
    static unsigned int Size(const TravellingSalesmanProblem& p) { return p.GetNumberOfCities(); }
    static std::vector<Objective<TravellingSalesmanProblem, Value>> Objectives()
    {
        using P = TravellingSalesmanProblem;
        return {{&P::Evaluate, &P::EvaluateAndSave}};
    }
};

template <>
struct Rules<CapacitatedVehicleRoutingProblem> : PermutationRule {
    using Value = double;
    static constexpr const char* kInvalid = "Schedule must be permutation of customers.";
    static unsigned int Size(const CapacitatedVehicleRoutingProblem& p)
    {
        return p.GetNumberOfCustomers();
    }
    static std::vector<Objective<CapacitatedVehicleRoutingProblem, Value>> Objectives()
    {
        using P = CapacitatedVehicleRoutingProblem;
        return {{&P::Evaluate, &P::EvaluateAndSave}};
    }
};

// How reference::Try describes an exception.
template <typename Exception>
std::string Failure(const std::string& message)
{
    return std::string(typeid(Exception).name()) + ": " + message;
}

// stat succeeds only for an existing path; this tells whether a failed evaluation left a solution
// file behind.
bool Exists(const std::string& fileName)
{
    struct stat status;
    return stat(fileName.c_str(), &status) == 0;
}

// The overload is chosen by the objective's Value: doubles compare through reference::Same,
// unsigned counts exactly. Either fails when the line does not extract as a number.
bool ReadsBackAs(const std::string& line, double value)
{
    double read = 0;
    return textfile::Record(line).Extract(read) && reference::Same(read, value);
}

bool ReadsBackAs(const std::string& line, unsigned int value)
{
    unsigned int read = 0;
    return textfile::Record(line).Extract(read) && read == value;
}

template <typename Problem>
void CheckObjectives(const std::string& instance, const std::string& scheduleFile)
{
    // An instance or schedule that fails to load ends the check quietly; only inputs where both
    // load are checked further.
    const auto loaded = reference::Try([&] { return Problem(instance); });
    if (!loaded.result)
        return;
    const Problem& problem = *loaded.result;
    const auto read = reference::Try([&] { return ScheduleGenerator().Load(scheduleFile); });
    if (!read.result)
        return;
    const Schedule& schedule = *read.result;

    const bool valid = problem.IsValidSchedule(schedule);
    // The library's verdict is compared with the rule recomputed here over the class's element
    // count, e.g. the number of jobs for flow shop.
    if (valid != Rules<Problem>::Valid(schedule, Rules<Problem>::Size(problem)))
        ScratchFile::Fail(std::string("IsValidSchedule says the schedule is ") +
                          (valid ? "valid" : "invalid"));

    // One solution path is reused by every objective in turn.
    const std::string& solution = fuzz::SavedFile().Path();
    int index = 0;
    for (const auto& objective : Rules<Problem>::Objectives()) {
        // Objectives are numbered from 1 in the order Objectives lists them.
        const std::string which = "objective " + std::to_string(++index) + ": ";
        const auto value = reference::Try([&] { return (problem.*objective.evaluate)(schedule); });
        // An invalid schedule must fail with invalid_argument carrying kInvalid; a value or any
        // other failure is reported.
        if (!valid && value.failure != Failure<std::invalid_argument>(Rules<Problem>::kInvalid))
            ScratchFile::Fail(which + "an invalid schedule " + value.Describe());
        // A valid schedule must give a value, except that a knapsack selection may instead
        // overflow the capacity with exactly this runtime_error.
        const bool mayNotFit = std::is_same<Problem, KnapsackProblem>::value;
        const std::string exceeded = Failure<std::runtime_error>("Knapsack capacity exceeded.");
        if (valid && !value.result && !(mayNotFit && value.failure == exceeded))
            ScratchFile::Fail(which + "a valid schedule " + value.Describe());

        // Removing the file first means the Exists check below sees only what this call writes,
        // not a file left by the previous objective.
        std::remove(solution.c_str());
        const auto saved = reference::Try(
            [&] { return (problem.*objective.evaluateAndSave)(schedule, solution); });
        // The file variant must return the same value or fail with the same description as the
        // plain evaluation.
        if (!reference::Same(saved, value))
            ScratchFile::Fail(which + "the objective " + value.Describe() + ", its file variant " +
                              saved.Describe());
        if (!saved.result) {
            if (Exists(solution))
                ScratchFile::Fail(which + "a failed evaluation wrote a solution file");
            continue;
        }
        const std::string written = fuzz::SavedFile().Read();
        // The file must hold exactly the bytes reference::SaveSolution produces for this schedule
        // and value.
        if (written != reference::SaveSolution(schedule, *saved.result))
            ScratchFile::Fail(which + "the solution file holds other bytes than the streams write");
        if (ScheduleGenerator().Load(solution) != schedule)
            ScratchFile::Fail(which + "the solution file loads as another schedule");
        // The text after the last newline; with no newline, npos + 1 wraps to 0 and the whole text
        // is taken.
        const std::string valueLine = written.substr(written.rfind('\n') + 1);
        // Only a finite value is read back; a bin count cast to double is finite in every case.
        if (std::isfinite(static_cast<double>(*saved.result)) &&
            !ReadsBackAs(valueLine, *saved.result))
            ScratchFile::Fail(which + "the value line \"" + valueLine +
                              "\" does not read back as the value");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An empty input has no class byte to choose with.
    if (size == 0)
        return 0;
    // Drops the class byte and splits the rest at its first '|', so the instance cannot contain a
    // '|' but the schedule can. For example, "0ab|c|d" checks the knapsack with instance "ab" and
    // schedule "c|d".
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos)
        return 0;
    // Static, so the two scratch files are made once and rewritten for each input; Write returns
    // each file's path.
    static const ScratchFile instanceFile("instance"), scheduleFile("schedule");
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const std::string& instance = instanceFile.Write(bytes, bar);
    const std::string& schedule = scheduleFile.Write(bytes + bar + 1, text.size() - bar - 1);
    // '0' chooses the knapsack, '1' bin packing, and so on.
    switch ((data[0] + 1) % 7) {
    case 0: CheckObjectives<KnapsackProblem>(instance, schedule); break;
    case 1: CheckObjectives<BinPackingProblem>(instance, schedule); break;
    case 2: CheckObjectives<LinearAssignmentProblem>(instance, schedule); break;
    case 3: CheckObjectives<QuadraticAssignmentProblem>(instance, schedule); break;
    case 4: CheckObjectives<FlowShopSchedulingProblem>(instance, schedule); break;
    case 5: CheckObjectives<TravellingSalesmanProblem>(instance, schedule); break;
    // Here (data[0] + 1) % 7 is 6: every case from 0 to 5 is listed above.
    default: CheckObjectives<CapacitatedVehicleRoutingProblem>(instance, schedule); break;
    }
    return 0;
}
