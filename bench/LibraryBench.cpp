// Costs of the library operations at the largest size the program accepts.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "BinPackingProblem.h"
#include "KnapsackProblem.h"
#include "LinearAssignmentProblem.h"
#include "ScheduleGenerator.h"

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

} // namespace
