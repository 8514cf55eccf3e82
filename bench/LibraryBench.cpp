// Costs of the objectives at the largest size the program accepts. Loading
// and saving are timed beside their charconv reference in FileBench.cpp.

#include <benchmark/benchmark.h>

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

// The same size FileBench uses, so each instance is built with kSize as its first argument and
// each schedule drawn here has 300 entries.
constexpr unsigned int kSize = 300;

void LapEvaluateSum(benchmark::State& state)
{
    // Problem and schedule are built before the loop, so each iteration times only the objective
    // on one fixed random permutation.
    const LinearAssignmentProblem problem(kSize, 0, 1000, false);
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    // DoNotOptimize keeps the returned value, so the call is not removed as dead code.
    for (auto _ : state)
        benchmark::DoNotOptimize(problem.EvaluateSum(schedule));
}
BENCHMARK(LapEvaluateSum);

void LapEvaluateBottleneck(benchmark::State& state)
{
    const LinearAssignmentProblem problem(kSize, 0, 1000, false);
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(problem.EvaluateBottleneck(schedule));
}
BENCHMARK(LapEvaluateBottleneck);

void KpEvaluate(benchmark::State& state)
{
    // Every object fits, so the whole selection is evaluated.
    const KnapsackProblem problem(kSize, kSize * 10.0, 1, 10, 1, 100, false);
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(problem.Evaluate(schedule));
}
BENCHMARK(KpEvaluate);

void BppEvaluate(benchmark::State& state)
{
    // The same pattern for each problem: a fixed instance, a permutation of kSize, and only the
    // evaluation inside the loop.
    const BinPackingProblem problem(kSize, 100, 1, 60, false);
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(problem.Evaluate(schedule));
}
BENCHMARK(BppEvaluate);

// Builds the instance for the two quadratic assignment benchmarks; each calls it once, outside its
// loop.
QuadraticAssignmentProblem Qap() { return {kSize, 0, 1000, 0, 1000, 0, 1000, false}; }

void QapEvaluateSum(benchmark::State& state)
{
    const QuadraticAssignmentProblem problem = Qap();
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(problem.EvaluateSum(schedule));
}
BENCHMARK(QapEvaluateSum);

void QapEvaluateBottleneck(benchmark::State& state)
{
    const QuadraticAssignmentProblem problem = Qap();
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(problem.EvaluateBottleneck(schedule));
}
BENCHMARK(QapEvaluateBottleneck);

// The largest shop the program accepts: 300 jobs on 300 machines.
FlowShopSchedulingProblem Fssp() { return {kSize, kSize, 1, 1000, false}; }

// The template argument is a pointer to a const member that takes a schedule and returns a double;
// each registration below makes its own instantiation and benchmark name, so the three makespans
// are timed on the same shop size and schedule length.
template <double (FlowShopSchedulingProblem::*Makespan)(const Schedule&) const>
void FsspEvaluate(benchmark::State& state)
{
    const FlowShopSchedulingProblem problem = Fssp();
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    for (auto _ : state)
        benchmark::DoNotOptimize((problem.*Makespan)(schedule));
}
BENCHMARK_TEMPLATE(FsspEvaluate, &FlowShopSchedulingProblem::EvaluatePermutative);
BENCHMARK_TEMPLATE(FsspEvaluate, &FlowShopSchedulingProblem::EvaluateWithBlocking);
BENCHMARK_TEMPLATE(FsspEvaluate, &FlowShopSchedulingProblem::EvaluateNoWait);

void TspEvaluate(benchmark::State& state)
{
    const TravellingSalesmanProblem problem(kSize, -1000, 1000, false);
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(problem.Evaluate(schedule));
}
BENCHMARK(TspEvaluate);

void CvrpEvaluate(benchmark::State& state)
{
    // The schedule orders the kSize customers; the constructor's arguments are those of
    // FileBench's VehicleRouting instance.
    const CapacitatedVehicleRoutingProblem problem(kSize, 100, 1, 60, -1000, 1000, false);
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(problem.Evaluate(schedule));
}
BENCHMARK(CvrpEvaluate);

} // namespace
