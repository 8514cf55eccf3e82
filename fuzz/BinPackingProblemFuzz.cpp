#include "BinPackingProblem.h"
#include "ReaderFuzzer.h"

namespace {

bool Equal(const velmora::BinPackingProblem& a, const velmora::BinPackingProblem& b)
{
    using velmora::fuzz::Same;
    return a.GetNumberOfObjects() == b.GetNumberOfObjects() && Same(a.GetWeights(), b.GetWeights()) &&
           Same(a.GetBinCapacity(), b.GetBinCapacity());
}

} // namespace

VELMORA_FUZZ_INSTANCE_READER(velmora::BinPackingProblem, Equal)
