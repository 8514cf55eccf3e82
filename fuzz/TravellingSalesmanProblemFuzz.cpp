/*
 * Defines the travelling salesman reader's fuzz target, with an equality that compares the city
 * count and the coordinates.
 */
#include "ReaderFuzzer.h"
#include "TravellingSalesmanProblem.h"

namespace {

bool Equal(const velmora::TravellingSalesmanProblem& a, const velmora::TravellingSalesmanProblem& b)
{
    using velmora::fuzz::Same;
    return a.GetNumberOfCities() == b.GetNumberOfCities() && Same(a.GetCoordinates(), b.GetCoordinates());
}

} // namespace

VELMORA_FUZZ_INSTANCE_READER(velmora::TravellingSalesmanProblem, Equal)
