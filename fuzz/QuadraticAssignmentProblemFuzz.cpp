#include "QuadraticAssignmentProblem.h"
#include "ReaderFuzzer.h"

namespace {

bool Equal(const velmora::QuadraticAssignmentProblem& a, const velmora::QuadraticAssignmentProblem& b)
{
    using velmora::fuzz::Same;
    return a.GetNumberOfObjects() == b.GetNumberOfObjects() && Same(a.GetFlows(), b.GetFlows()) &&
           Same(a.GetDistances(), b.GetDistances()) && Same(a.GetCosts(), b.GetCosts());
}

} // namespace

VELMORA_FUZZ_INSTANCE_READER(velmora::QuadraticAssignmentProblem, Equal)
