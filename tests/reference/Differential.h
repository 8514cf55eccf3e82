/*
 * Decides whether the library's file layer and the stream reference agree. Same compares values
 * bit for bit and instances member by member, through their getters. Try runs a read and records
 * either its result or the exception's dynamic type and message, and Same on two Outcomes holds
 * only when both succeeded with the same value or both failed with identical text.
 */
#ifndef VELMORA_TESTS_DIFFERENTIAL_H
#define VELMORA_TESTS_DIFFERENTIAL_H

// Comparing the library's file layer with the stream reference: what a read
// gave (the instance or schedule, bit for bit, or the exception's type and
// message) and what a save wrote.

#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "StreamReference.h"

namespace velmora {
namespace reference {

// Equal to the last bit, including the sign of a zero.
inline bool Same(double a, double b)
{
    // Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to a NaN with the same bits.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool Same(unsigned int a, unsigned int b)
{
    return a == b;
}

inline bool Same(const Point& a, const Point& b)
{
    return Same(a.x, b.x) && Same(a.y, b.y);
}

template <typename T>
bool Same(const std::vector<T>& a, const std::vector<T>& b)
{
    // The sizes are checked first so that indexing b by the indices of a stays in range.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i]))
            return false;
    return true;
}

inline bool Same(const KnapsackProblem& a, const KnapsackProblem& b)
{
    // Each instance is compared by its counts first and then by every vector and scalar its
    // getters expose.
    return a.GetNumberOfObjects() == b.GetNumberOfObjects() &&
           Same(a.GetWeights(), b.GetWeights()) && Same(a.GetProfits(), b.GetProfits()) &&
           Same(a.GetKnapsackCapacity(), b.GetKnapsackCapacity());
}

inline bool Same(const BinPackingProblem& a, const BinPackingProblem& b)
{
    return a.GetNumberOfObjects() == b.GetNumberOfObjects() &&
           Same(a.GetWeights(), b.GetWeights()) && Same(a.GetBinCapacity(), b.GetBinCapacity());
}

inline bool Same(const LinearAssignmentProblem& a, const LinearAssignmentProblem& b)
{
    return a.GetNumberOfObjects() == b.GetNumberOfObjects() && Same(a.GetCosts(), b.GetCosts());
}

inline bool Same(const QuadraticAssignmentProblem& a, const QuadraticAssignmentProblem& b)
{
    return a.GetNumberOfObjects() == b.GetNumberOfObjects() && Same(a.GetFlows(), b.GetFlows()) &&
           Same(a.GetDistances(), b.GetDistances()) && Same(a.GetCosts(), b.GetCosts());
}

inline bool Same(const FlowShopSchedulingProblem& a, const FlowShopSchedulingProblem& b)
{
    return a.GetNumberOfJobs() == b.GetNumberOfJobs() &&
           a.GetNumberOfMachines() == b.GetNumberOfMachines() &&
           Same(a.GetProcessingTimes(), b.GetProcessingTimes());
}

inline bool Same(const TravellingSalesmanProblem& a, const TravellingSalesmanProblem& b)
{
    return a.GetNumberOfCities() == b.GetNumberOfCities() &&
           Same(a.GetCoordinates(), b.GetCoordinates());
}

inline bool Same(const CapacitatedVehicleRoutingProblem& a,
                 const CapacitatedVehicleRoutingProblem& b)
{
    // The coordinates include the depot at index 0, so the depot is compared as well.
    return a.GetNumberOfCustomers() == b.GetNumberOfCustomers() &&
           Same(a.GetDemands(), b.GetDemands()) && Same(a.GetCoordinates(), b.GetCoordinates()) &&
           Same(a.GetVehicleCapacity(), b.GetVehicleCapacity());
}

// What a read gave: its result, or the exception's type and message.
template <typename Result>
struct Outcome {
    // Empty when the read threw, and the failure text is then set.
    std::optional<Result> result;
    std::string failure;

    // For reports of a difference.
    std::string Describe() const
    {
        return result ? "read without failure" : "failed with " + failure;
    }
};

template <typename Read>
auto Try(Read read) -> Outcome<decltype(read())>
{
    try {
        // A successful read leaves the failure empty.
        return {read(), {}};
    } catch (const std::exception& e) {
        // Catching by reference to the polymorphic base makes typeid report the thrown type. For
        // example, a runtime_error and an invalid_argument with the same message still differ.
        return {std::nullopt, std::string(typeid(e).name()) + ": " + e.what()};
    }
}

template <typename Result>
bool Same(const Outcome<Result>& a, const Outcome<Result>& b)
{
    // A success never matches a failure. Two failures match only when their type names and
    // messages are identical.
    if (a.result && b.result)
        return Same(*a.result, *b.result);
    return !a.result && !b.result && a.failure == b.failure;
}

} // namespace reference
} // namespace velmora

#endif
