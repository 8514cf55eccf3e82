// Costs of the library operations at the largest size the program accepts.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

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

constexpr unsigned int kSize = 300;

std::string ScratchFile()
{
    return "/tmp/velmora-bench-" + std::to_string(getpid()) + ".txt";
}

void LapSave(benchmark::State& state)
{
    const LinearAssignmentProblem problem(kSize, 0, 1000, false);
    const std::string name = ScratchFile();
    for (auto _ : state)
        problem.Save(name);
    std::remove(name.c_str());
}
BENCHMARK(LapSave);

void LapLoad(benchmark::State& state)
{
    const std::string name = ScratchFile();
    LinearAssignmentProblem(kSize, 0, 1000, false).Save(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(LinearAssignmentProblem(name));
    std::remove(name.c_str());
}
BENCHMARK(LapLoad);

void LapEvaluateSum(benchmark::State& state)
{
    const LinearAssignmentProblem problem(kSize, 0, 1000, false);
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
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
    const BinPackingProblem problem(kSize, 100, 1, 60, false);
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(problem.Evaluate(schedule));
}
BENCHMARK(BppEvaluate);

QuadraticAssignmentProblem Qap() { return {kSize, 0, 1000, 0, 1000, 0, 1000, false}; }

void QapSave(benchmark::State& state)
{
    const QuadraticAssignmentProblem problem = Qap();
    const std::string name = ScratchFile();
    for (auto _ : state)
        problem.Save(name);
    std::remove(name.c_str());
}
BENCHMARK(QapSave);

void QapLoad(benchmark::State& state)
{
    const std::string name = ScratchFile();
    Qap().Save(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(QuadraticAssignmentProblem(name));
    std::remove(name.c_str());
}
BENCHMARK(QapLoad);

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

void FsspSave(benchmark::State& state)
{
    const FlowShopSchedulingProblem problem = Fssp();
    const std::string name = ScratchFile();
    for (auto _ : state)
        problem.Save(name);
    std::remove(name.c_str());
}
BENCHMARK(FsspSave);

void FsspLoad(benchmark::State& state)
{
    const std::string name = ScratchFile();
    Fssp().Save(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(FlowShopSchedulingProblem(name));
    std::remove(name.c_str());
}
BENCHMARK(FsspLoad);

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
    const CapacitatedVehicleRoutingProblem problem(kSize, 100, 1, 60, -1000, 1000, false);
    const Schedule schedule = ScheduleGenerator().RandomPermutation(kSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(problem.Evaluate(schedule));
}
BENCHMARK(CvrpEvaluate);

} // namespace
