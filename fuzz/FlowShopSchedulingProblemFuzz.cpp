#include "FlowShopSchedulingProblem.h"
#include "ReaderFuzzer.h"

namespace {

bool Equal(const velmora::FlowShopSchedulingProblem& a, const velmora::FlowShopSchedulingProblem& b)
{
    using velmora::fuzz::Same;
    return a.GetNumberOfJobs() == b.GetNumberOfJobs() && a.GetNumberOfMachines() == b.GetNumberOfMachines() &&
           Same(a.GetProcessingTimes(), b.GetProcessingTimes());
}

} // namespace

VELMORA_FUZZ_INSTANCE_READER(velmora::FlowShopSchedulingProblem, Equal)
