#include "KnapsackProblem.h"
#include "ReaderFuzzer.h"

namespace {

bool Equal(const velmora::KnapsackProblem& a, const velmora::KnapsackProblem& b)
{
    using velmora::fuzz::Same;
    return a.GetNumberOfObjects() == b.GetNumberOfObjects() && Same(a.GetWeights(), b.GetWeights()) &&
           Same(a.GetProfits(), b.GetProfits()) && Same(a.GetKnapsackCapacity(), b.GetKnapsackCapacity());
}

} // namespace

VELMORA_FUZZ_INSTANCE_READER(velmora::KnapsackProblem, Equal)
