// Reading and writing the instance, solution and schedule files at the largest
// size the program accepts, each beside its charconv reference: a reader that
// takes the same file in one piece and converts its numbers with
// std::from_chars, and a writer that formats the same bytes with std::to_chars
// and writes them at once. The references check nothing, skip no blank lines
// and do not protect the old file; a library operation should stay within
// twice its reference.
//
//   build/library_bench --benchmark_filter='^File'
//   TMPDIR=/dev/shm build/library_bench --benchmark_filter='^File'

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "BinPackingProblem.h"
#include "CapacitatedVehicleRoutingProblem.h"
#include "FlowShopSchedulingProblem.h"
#include "KnapsackProblem.h"
#include "LinearAssignmentProblem.h"
#include "QuadraticAssignmentProblem.h"
#include "ScheduleGenerator.h"
#include "TravellingSalesmanProblem.h"

using namespace velmora;

namespace {

// The size of every instance built here and the length of every schedule drawn with
// RandomPermutation, so each schedule has one entry per object, job, city or customer of the
// instance it is paired with.
constexpr unsigned int kSize = 300;

// In $TMPDIR, or /tmp: TMPDIR=/dev/shm leaves out the disk.
std::string ScratchName(const char* role)
{
    // An unset or empty TMPDIR falls back to /tmp, so a run needs no setup.
    const char* folder = std::getenv("TMPDIR");
    // The process id keeps concurrent runs apart, and the role keeps apart the files one benchmark
    // holds at once, such as the library and charconv copies it compares; for process 4242 and
    // role load the name is /tmp/velmora-file-bench-4242-load.txt.
    return std::string(folder && *folder ? folder : "/tmp") + "/velmora-file-bench-" +
           std::to_string(getpid()) + "-" + role + ".txt";
}

std::string ReadAll(const std::string& fileName)
{
    // Opening at the end makes tellg report the file's size, and binary mode keeps the bytes as
    // they are, so two files compare equal only when they match byte for byte.
    std::ifstream file(fileName, std::ios::binary | std::ios::ate);
    std::string text(static_cast<std::size_t>(file.tellg()), '\0');
    // Back to the start before reading, since the position is still at the end after tellg.
    file.seekg(0);
    file.read(&text[0], static_cast<std::streamsize>(text.size()));
    return text;
}

// ---- The charconv references ----

class CharconvReader {
public:
    // The whole file is read into text first, and only then are the cursor and the end set on its
    // buffer, which text owns for the reader's lifetime.
    explicit CharconvReader(const std::string& fileName) : text(ReadAll(fileName))
    {
        next = text.data();
        end = next + text.size();
    }

    template <typename T>
    T Next()
    {
        // Only spaces and newlines are skipped, the separators that CharconvWriter produces.
        while (next != end && (*next == ' ' || *next == '\n'))
            ++next;
        // A token that from_chars cannot read leaves value at T{}, zero, and returns ptr at the
        // token's start, so the cursor does not move.
        T value{};
        // Parsing stops at the first character that is not part of the number, leaving the cursor
        // on the separator that the next call skips.
        next = std::from_chars(next, end, value).ptr;
        return value;
    }

    // Reads count numbers in file order, one Next each; a line's end is just another separator, so
    // the values may span lines.
    std::vector<double> Values(unsigned int count)
    {
        std::vector<double> values(count);
        for (double& value : values)
            value = Next<double>();
        return values;
    }

    // Fills rows by columns row-major, each row by one Values call, matching the one-line-per-row
    // layout that Row writes.
    Matrix Rows(unsigned int rows, unsigned int columns)
    {
        Matrix matrix(rows);
        for (std::vector<double>& row : matrix)
            row = Values(columns);
        return matrix;
    }

private:
    // Owns the file's bytes; next and end point into its buffer.
    std::string text;
    // The cursor: the first byte not yet consumed.
    const char* next;
    const char* end;
};

// Builds the whole file in memory and writes it with one fwrite.
class CharconvWriter {
public:
    template <typename T>
    CharconvWriter& operator<<(T value)
    {
        // 32 bytes hold any integer up to 64 bits and any double in general format with 17
        // significant digits, whose longest form, such as -1.2345678901234567e-308, takes 24
        // characters.
        char buffer[32];
        std::to_chars_result result;
        // Floating-point values are written in general format with 17 significant digits, enough
        // for every double to read back exactly: 0.1 becomes 0.10000000000000001 and 1000 becomes
        // 1000. Integer types take the plain decimal overload, chosen at compile time.
        if constexpr (std::is_floating_point_v<T>)
            result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::general, 17);
        else
            result = std::to_chars(buffer, buffer + sizeof buffer, value);
        // result.ptr is one past the last written character.
        text.append(buffer, result.ptr);
        return *this;
    }
    // For a char argument this non-template overload wins over the template, so separators are
    // appended as themselves rather than formatted as character codes.
    CharconvWriter& operator<<(char c)
    {
        text += c;
        return *this;
    }
    CharconvWriter& Row(const std::vector<double>& row)
    {
        // Every value is followed by a space, so the row {1, 2.5} becomes 1 2.5 with a trailing
        // space before its newline.
        for (double value : row)
            *this << value << ' ';
        return *this << '\n';
    }
    void Save(const std::string& fileName) const
    {
        // Mode w truncates any old file before the single write.
        std::FILE* file = std::fopen(fileName.c_str(), "w");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }

private:
    std::string text;
};

// Each Kind bundles a problem type, the one instance its benchmarks use, and a charconv reader and
// writer for the layout that problem's Save writes; FILE_BENCHMARKS and AND_SAVE_BENCHMARKS take
// these structs as template arguments.
struct Knapsack {
    using Problem = KnapsackProblem;
    // Make returns a fresh instance on each call; the benchmarks call it once, outside the timed
    // loop.
    static Problem Make() { return {kSize, kSize * 10.0, 1, 10, 1, 100, false}; }
    static void CharconvLoad(const std::string& name)
    {
        CharconvReader file(name);
        // The layout: the object count, the capacity, then one line per object holding its weight
        // and its profit.
        const auto n = file.Next<unsigned int>();
        const double capacity = file.Next<double>();
        std::vector<double> weights(n), profits(n);
        for (unsigned int i = 0; i < n; ++i) {
            weights[i] = file.Next<double>();
            profits[i] = file.Next<double>();
        }
        // DoNotOptimize on the parsed data keeps the compiler from dropping the parsing as unused
        // work.
        benchmark::DoNotOptimize(capacity);
        benchmark::DoNotOptimize(weights.data());
        benchmark::DoNotOptimize(profits.data());
    }
    static void CharconvSave(const Problem& p, const std::string& name)
    {
        CharconvWriter out;
        // Writes the layout that CharconvLoad reads, in the same order; CharconvWritesTheSameBytes
        // compares this output with Save before any timing.
        out << p.GetNumberOfObjects() << '\n' << p.GetKnapsackCapacity() << '\n';
        for (unsigned int i = 0; i < p.GetNumberOfObjects(); ++i)
            out << p.GetWeights()[i] << ' ' << p.GetProfits()[i] << '\n';
        out.Save(name);
    }
};

struct BinPacking {
    using Problem = BinPackingProblem;
    static Problem Make() { return {kSize, 100, 1, 60, false}; }
    static void CharconvLoad(const std::string& name)
    {
        CharconvReader file(name);
        // The bin layout: the object count, the bin capacity, then one weight per line.
        const auto n = file.Next<unsigned int>();
        const double capacity = file.Next<double>();
        const std::vector<double> weights = file.Values(n);
        benchmark::DoNotOptimize(capacity);
        benchmark::DoNotOptimize(weights.data());
    }
    static void CharconvSave(const Problem& p, const std::string& name)
    {
        CharconvWriter out;
        out << p.GetNumberOfObjects() << '\n' << p.GetBinCapacity() << '\n';
        for (double weight : p.GetWeights())
            out << weight << '\n';
        out.Save(name);
    }
};

struct LinearAssignment {
    using Problem = LinearAssignmentProblem;
    static Problem Make() { return {kSize, 0, 1000, false}; }
    static void CharconvLoad(const std::string& name)
    {
        CharconvReader file(name);
        // A count n followed by n rows of n costs.
        const auto n = file.Next<unsigned int>();
        const Matrix costs = file.Rows(n, n);
        benchmark::DoNotOptimize(costs.data());
    }
    static void CharconvSave(const Problem& p, const std::string& name)
    {
        CharconvWriter out;
        out << p.GetNumberOfObjects() << '\n';
        for (const std::vector<double>& row : p.GetCosts())
            out.Row(row);
        out.Save(name);
    }
};

struct QuadraticAssignment {
    using Problem = QuadraticAssignmentProblem;
    static Problem Make() { return {kSize, 0, 1000, 0, 1000, 0, 1000, false}; }
    static void CharconvLoad(const std::string& name)
    {
        CharconvReader file(name);
        // After the count come the flow, distance and cost matrices, n rows each with no separator
        // between them, so the reader depends on this order.
        const auto n = file.Next<unsigned int>();
        const Matrix flows = file.Rows(n, n);
        const Matrix distances = file.Rows(n, n);
        const Matrix costs = file.Rows(n, n);
        benchmark::DoNotOptimize(flows.data());
        benchmark::DoNotOptimize(distances.data());
        benchmark::DoNotOptimize(costs.data());
    }
    static void CharconvSave(const Problem& p, const std::string& name)
    {
        CharconvWriter out;
        out << p.GetNumberOfObjects() << '\n';
        // Pointers avoid copying the three 300 x 300 matrices while visiting them in file order.
        for (const Matrix* matrix : {&p.GetFlows(), &p.GetDistances(), &p.GetCosts()})
            for (const std::vector<double>& row : *matrix)
                out.Row(row);
        out.Save(name);
    }
};

struct FlowShop {
    using Problem = FlowShopSchedulingProblem;
    static Problem Make() { return {kSize, kSize, 1, 1000, false}; }
    static void CharconvLoad(const std::string& name)
    {
        CharconvReader file(name);
        // Jobs come before machines, and the processing times follow as one row per machine of one
        // value per job.
        const auto jobs = file.Next<unsigned int>();
        const auto machines = file.Next<unsigned int>();
        const Matrix times = file.Rows(machines, jobs);
        benchmark::DoNotOptimize(times.data());
    }
    static void CharconvSave(const Problem& p, const std::string& name)
    {
        CharconvWriter out;
        out << p.GetNumberOfJobs() << '\n' << p.GetNumberOfMachines() << '\n';
        for (const std::vector<double>& row : p.GetProcessingTimes())
            out.Row(row);
        out.Save(name);
    }
};

struct TravellingSalesman {
    using Problem = TravellingSalesmanProblem;
    static Problem Make() { return {kSize, -1000, 1000, false}; }
    static void CharconvLoad(const std::string& name)
    {
        CharconvReader file(name);
        const auto n = file.Next<unsigned int>();
        // A count, then one line of x and y per city.
        std::vector<Point> cities(n);
        for (Point& city : cities) {
            city.x = file.Next<double>();
            city.y = file.Next<double>();
        }
        benchmark::DoNotOptimize(cities.data());
    }
    static void CharconvSave(const Problem& p, const std::string& name)
    {
        CharconvWriter out;
        out << p.GetNumberOfCities() << '\n';
        for (const Point& city : p.GetCoordinates())
            out << city.x << ' ' << city.y << '\n';
        out.Save(name);
    }
};

struct VehicleRouting {
    using Problem = CapacitatedVehicleRoutingProblem;
    static Problem Make() { return {kSize, 100, 1, 60, -1000, 1000, false}; }
    static void CharconvLoad(const std::string& name)
    {
        CharconvReader file(name);
        const auto n = file.Next<unsigned int>();
        const double capacity = file.Next<double>();
        // Point 0 is the depot, written before the customers; points 1 to n pair with demands 0 to
        // n - 1, so 300 customers give 301 points and 300 demands.
        std::vector<Point> points(n + 1);
        std::vector<double> demands(n);
        points[0].x = file.Next<double>();
        points[0].y = file.Next<double>();
        for (unsigned int i = 1; i <= n; ++i) {
            points[i].x = file.Next<double>();
            points[i].y = file.Next<double>();
            demands[i - 1] = file.Next<double>();
        }
        benchmark::DoNotOptimize(capacity);
        benchmark::DoNotOptimize(points.data());
        benchmark::DoNotOptimize(demands.data());
    }
    static void CharconvSave(const Problem& p, const std::string& name)
    {
        CharconvWriter out;
        const std::vector<Point>& points = p.GetCoordinates();
        // The depot has no demand, so its line carries only its coordinates; each customer line
        // adds the demand after x and y.
        out << p.GetNumberOfCustomers() << '\n' << p.GetVehicleCapacity() << '\n'
            << points[0].x << ' ' << points[0].y << '\n';
        for (unsigned int i = 1; i <= p.GetNumberOfCustomers(); ++i)
            out << points[i].x << ' ' << points[i].y << ' ' << p.GetDemands()[i - 1] << '\n';
        out.Save(name);
    }
};

// Writes the schedule on one line, each number followed by a space, then the value on the next
// line without a final newline: schedule {2, 0, 1} with value 7 gives 2 0 1, a space, a newline
// and 7. Value is a template parameter, so an integral value takes the decimal overload and a
// double the 17-digit one.
template <typename Value>
void CharconvSaveSolution(const Schedule& schedule, Value value, const std::string& name)
{
    CharconvWriter out;
    for (unsigned int number : schedule)
        out << number << ' ';
    out << '\n' << value;
    out.Save(name);
}

// ---- Instance files ----

// Checks once, outside the timing, that the reference writes the very bytes
// that the library writes; a reference that wrote less would flatter the library.
template <typename Kind>
bool CharconvWritesTheSameBytes(benchmark::State& state, const typename Kind::Problem& problem)
{
    // Two names with different roles, since both files exist at once.
    const std::string library = ScratchName("library"), charconv = ScratchName("charconv");
    problem.Save(library);
    Kind::CharconvSave(problem, charconv);
    // Comparing whole contents catches any difference in digits, separators or trailing newlines.
    const bool same = ReadAll(library) == ReadAll(charconv);
    std::remove(library.c_str());
    std::remove(charconv.c_str());
    // SkipWithError reports the benchmark with this message instead of a time.
    if (!same)
        state.SkipWithError("the charconv reference writes other bytes than Save");
    return same;
}

template <typename Kind>
void FileLoad(benchmark::State& state)
{
    // The file is written once before timing, so each iteration times only constructing the
    // problem from it.
    const std::string name = ScratchName("load");
    Kind::Make().Save(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(typename Kind::Problem(name));
    std::remove(name.c_str());
}

template <typename Kind>
void FileLoadCharconv(benchmark::State& state)
{
    const std::string name = ScratchName("load");
    // The reference parses the very file the library wrote.
    Kind::Make().Save(name);
    for (auto _ : state)
        Kind::CharconvLoad(name);
    std::remove(name.c_str());
}

template <typename Kind>
void FileSave(benchmark::State& state)
{
    // Built once outside the loop; every iteration overwrites the same file, so the timing
    // includes opening and truncating it.
    const typename Kind::Problem problem = Kind::Make();
    const std::string name = ScratchName("save");
    for (auto _ : state)
        problem.Save(name);
    std::remove(name.c_str());
}

template <typename Kind>
void FileSaveCharconv(benchmark::State& state)
{
    const typename Kind::Problem problem = Kind::Make();
    // The byte check runs before the loop, so its own writes and reads stay out of the timing.
    if (!CharconvWritesTheSameBytes<Kind>(state, problem))
        return;
    const std::string name = ScratchName("save");
    for (auto _ : state)
        Kind::CharconvSave(problem, name);
    std::remove(name.c_str());
}

// Registers four benchmarks per kind, named after the template and its argument, such as
// FileLoad<Knapsack>, so library and reference results sit side by side.
#define FILE_BENCHMARKS(Kind)                  \
    BENCHMARK_TEMPLATE(FileLoad, Kind);        \
    BENCHMARK_TEMPLATE(FileLoadCharconv, Kind);   \
    BENCHMARK_TEMPLATE(FileSave, Kind);        \
    BENCHMARK_TEMPLATE(FileSaveCharconv, Kind)

FILE_BENCHMARKS(Knapsack);
FILE_BENCHMARKS(BinPacking);
FILE_BENCHMARKS(LinearAssignment);
FILE_BENCHMARKS(QuadraticAssignment);
FILE_BENCHMARKS(FlowShop);
FILE_BENCHMARKS(TravellingSalesman);
FILE_BENCHMARKS(VehicleRouting);

// ---- Solution files ----

// The value of a travelling salesman tour needs all 17 digits.
void FileSaveSolution(benchmark::State& state)
{
    const TravellingSalesmanProblem problem = TravellingSalesman::Make();
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    // Schedule and value are computed before the loop, so only writing the solution file is timed.
    const double value = problem.Evaluate(schedule);
    const std::string name = ScratchName("solution");
    for (auto _ : state)
        problem.SaveSolution(schedule, value, name);
    std::remove(name.c_str());
}
BENCHMARK(FileSaveSolution);

void FileSaveSolutionCharconv(benchmark::State& state)
{
    const TravellingSalesmanProblem problem = TravellingSalesman::Make();
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    const double value = problem.Evaluate(schedule);
    // The library writes its copy once for the byte comparison; that copy is removed before
    // timing, and the loop overwrites only the reference's file.
    const std::string library = ScratchName("library"), name = ScratchName("solution");
    problem.SaveSolution(schedule, value, library);
    CharconvSaveSolution(schedule, value, name);
    if (ReadAll(library) != ReadAll(name))
        state.SkipWithError("the charconv reference writes other bytes than SaveSolution");
    std::remove(library.c_str());
    for (auto _ : state)
        CharconvSaveSolution(schedule, value, name);
    std::remove(name.c_str());
}
BENCHMARK(FileSaveSolutionCharconv);

// An objective with its file variant, beside the objective followed by the
// reference's solution file.
template <typename Kind, auto Objective, auto AndSave>
void FileAndSave(benchmark::State& state)
{
    // Only the instance and schedule are prepared outside the loop; each iteration both evaluates
    // and writes.
    const typename Kind::Problem problem = Kind::Make();
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    const std::string name = ScratchName("solution");
    for (auto _ : state)
        benchmark::DoNotOptimize((problem.*AndSave)(schedule, name));
    std::remove(name.c_str());
}

template <typename Kind, auto Objective, auto AndSave>
void FileAndSaveCharconv(benchmark::State& state)
{
    const typename Kind::Problem problem = Kind::Make();
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    const std::string name = ScratchName("solution");
    for (auto _ : state)
        CharconvSaveSolution(schedule, (problem.*Objective)(schedule), name);
    std::remove(name.c_str());
}

// Token pasting names the file variant: Objective EvaluateSum gives EvaluateSumAndSave. Both
// templates take the same three arguments, so their registered names differ only in the prefix.
#define AND_SAVE_BENCHMARKS(Kind, Objective)                                                  \
    BENCHMARK_TEMPLATE(FileAndSave, Kind, &Kind::Problem::Objective,                          \
                       &Kind::Problem::Objective##AndSave);                                   \
    BENCHMARK_TEMPLATE(FileAndSaveCharconv, Kind, &Kind::Problem::Objective,                     \
                       &Kind::Problem::Objective##AndSave)

// Every selection of the knapsack instance fits: its capacity is ten times the
// largest weight times the number of objects.
AND_SAVE_BENCHMARKS(Knapsack, Evaluate);
AND_SAVE_BENCHMARKS(BinPacking, Evaluate);
// Each objective of a problem gets its own pair, so LinearAssignment and QuadraticAssignment
// appear twice and FlowShop three times.
AND_SAVE_BENCHMARKS(LinearAssignment, EvaluateSum);
AND_SAVE_BENCHMARKS(LinearAssignment, EvaluateBottleneck);
AND_SAVE_BENCHMARKS(QuadraticAssignment, EvaluateSum);
AND_SAVE_BENCHMARKS(QuadraticAssignment, EvaluateBottleneck);
AND_SAVE_BENCHMARKS(FlowShop, EvaluatePermutative);
AND_SAVE_BENCHMARKS(FlowShop, EvaluateWithBlocking);
AND_SAVE_BENCHMARKS(FlowShop, EvaluateNoWait);
AND_SAVE_BENCHMARKS(TravellingSalesman, Evaluate);
AND_SAVE_BENCHMARKS(VehicleRouting, Evaluate);

// ---- Schedule files ----

void FileLoadSchedule(benchmark::State& state)
{
    const std::string name = ScratchName("schedule");
    ScheduleGenerator generator;
    // The schedule file is written once by the generator, so the loop times only Load.
    generator.Save(generator.RandomPermutation(kSize), name);
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.Load(name));
    std::remove(name.c_str());
}
BENCHMARK(FileLoadSchedule);

void FileLoadScheduleCharconv(benchmark::State& state)
{
    const std::string name = ScratchName("schedule");
    ScheduleGenerator generator;
    generator.Save(generator.RandomPermutation(kSize), name);
    for (auto _ : state) {
        // The reference takes the schedule's length from kSize and reads that many numbers, one
        // Next each.
        CharconvReader file(name);
        Schedule schedule(kSize);
        for (unsigned int& number : schedule)
            number = file.Next<unsigned int>();
        benchmark::DoNotOptimize(schedule.data());
    }
    std::remove(name.c_str());
}
BENCHMARK(FileLoadScheduleCharconv);

void FileSaveSchedule(benchmark::State& state)
{
    const std::string name = ScratchName("schedule");
    ScheduleGenerator generator;
    const Schedule schedule = generator.RandomPermutation(kSize);
    // Every iteration overwrites the same file with the same schedule.
    for (auto _ : state)
        generator.Save(schedule, name);
    std::remove(name.c_str());
}
BENCHMARK(FileSaveSchedule);

void FileSaveScheduleCharconv(benchmark::State& state)
{
    const std::string name = ScratchName("schedule");
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    for (auto _ : state) {
        CharconvWriter out;
        // The same one-line layout as the solution file's first line: each number followed by a
        // space.
        for (unsigned int number : schedule)
            out << number << ' ';
        out.Save(name);
    }
    std::remove(name.c_str());
}
BENCHMARK(FileSaveScheduleCharconv);

} // namespace
