#include "LinearAssignmentProblem.h"
#include "ReaderFuzzer.h"

namespace {

bool Equal(const velmora::LinearAssignmentProblem& a, const velmora::LinearAssignmentProblem& b)
{
    using velmora::fuzz::Same;
    return a.GetNumberOfObjects() == b.GetNumberOfObjects() && Same(a.GetCosts(), b.GetCosts());
}

} // namespace

VELMORA_FUZZ_INSTANCE_READER(velmora::LinearAssignmentProblem, Equal)
