/*
 * Fuzzes the vehicle routing instance reader against the stream reference. Two instances count as
 * equal when their customer count, demands, coordinates and vehicle capacity agree under
 * fuzz::Same.
 */
#include "CapacitatedVehicleRoutingProblem.h"
#include "ReaderFuzzer.h"

namespace {

bool Equal(const velmora::CapacitatedVehicleRoutingProblem& a, const velmora::CapacitatedVehicleRoutingProblem& b)
{
    using velmora::fuzz::Same;
    return a.GetNumberOfCustomers() == b.GetNumberOfCustomers() && Same(a.GetDemands(), b.GetDemands()) &&
           Same(a.GetCoordinates(), b.GetCoordinates()) && Same(a.GetVehicleCapacity(), b.GetVehicleCapacity());
}

} // namespace

VELMORA_FUZZ_INSTANCE_READER(velmora::CapacitatedVehicleRoutingProblem, Equal)
