/*
 * Gives the GUI tests one trait specialisation per problem class, holding its kind, the texts of
 * its button and dialog title, a builder of small valid instance files, a file whose count is zero
 * with the message expected for it, and an accessor of the element count. The problemfiles helpers
 * build each file from repeated lines of text. ProblemClasses names the seven specialised classes,
 * so that a typed suite runs once for each class.
 */
#ifndef VELMORA_GUI_TESTS_PROBLEMFILES_H
#define VELMORA_GUI_TESTS_PROBLEMFILES_H

// What the GUI tests need to know of each problem class: its kind, its menu,
// and small instance files. ValidFile(n) is written exactly as the class's Save
// writes it, so that a saved instance can be compared with it byte for byte.

#include <string>

#include <gtest/gtest.h>

#include "BinPackingProblem.h"
#include "CapacitatedVehicleRoutingProblem.h"
#include "FlowShopSchedulingProblem.h"
#include "KnapsackProblem.h"
#include "LinearAssignmentProblem.h"
#include "ProblemKind.h"
#include "QuadraticAssignmentProblem.h"
#include "TravellingSalesmanProblem.h"

namespace problemfiles {

// Concatenates `text` `times` times; zero times gives an empty string. For example, Repeat("1 ",
// 3) is "1 1 1 ".
inline std::string Repeat(const std::string& text, unsigned int times)
{
    std::string result;
    // Reserving the final length up front lets the appends in the loop run without reallocating.
    result.reserve(text.size() * times);
    for (unsigned int i = 0; i < times; ++i)
        result += text;
    return result;
}

// `rows` row lines of `columns` values 1, each value followed by a space.
inline std::string Rows(unsigned int rows, unsigned int columns)
{
    // Rows(2, 3) is "1 1 1 \n1 1 1 \n". The space before each newline is part of the text, since
    // ValidFile must match a saved file byte for byte.
    return Repeat(Repeat("1 ", columns) + "\n", rows);
}

inline std::string Count(unsigned int n)
{
    // The count line is the decimal number and a newline, so Count(12) is "12\n".
    return std::to_string(n) + "\n";
}

} // namespace problemfiles

// Only declared, so using ProblemFiles with a class that has no specialisation below fails to
// compile.
template <class Problem>
struct ProblemFiles;

template <>
struct ProblemFiles<velmora::KnapsackProblem> {
    static constexpr ProblemKind kind = ProblemKind::KP;
    static constexpr const char* button = "Knapsack \nProblem";
    static constexpr const char* title = "Knapsack Problem";
    static std::string ValidFile(unsigned int n)
    {
        // The count is written twice, followed by n lines "1 2". For n = 2 this gives "2\n2\n1
        // 2\n1 2\n".
        return problemfiles::Count(n) + problemfiles::Count(n) + problemfiles::Repeat("1 2\n", n);
    }
    static constexpr const char* zeroCountFile = "0\n10\n";
    static constexpr const char* zeroCountMessage = "Number of objects must be greater than zero.";
    // Reads the count the loaded instance reports, which a test can compare with the n that
    // ValidFile(n) wrote first.
    static unsigned int Elements(const velmora::KnapsackProblem& p) { return p.GetNumberOfObjects(); }
};

template <>
struct ProblemFiles<velmora::BinPackingProblem> {
    static constexpr ProblemKind kind = ProblemKind::BPP;
    static constexpr const char* button = "Bin Packing \nProblem";
    static constexpr const char* title = "Bin Packing Problem";
    static std::string ValidFile(unsigned int n)
    {
        // For n = 2 this gives "2\n10\n1\n1\n": the count, a fixed 10, then one value 1 per
        // object.
        return problemfiles::Count(n) + "10\n" + problemfiles::Repeat("1\n", n);
    }
    static constexpr const char* zeroCountFile = "0\n10\n";
    static constexpr const char* zeroCountMessage = "Number of objects must be greater than zero.";
    static unsigned int Elements(const velmora::BinPackingProblem& p) { return p.GetNumberOfObjects(); }
};

template <>
struct ProblemFiles<velmora::LinearAssignmentProblem> {
    static constexpr ProblemKind kind = ProblemKind::LAP;
    static constexpr const char* button = "Linear Assignment\nProblem";
    static constexpr const char* title = "Linear Assignment Problem";
    static std::string ValidFile(unsigned int n)
    {
        // One n by n matrix of ones follows the count, so n = 2 gives "2\n1 1 \n1 1 \n".
        return problemfiles::Count(n) + problemfiles::Rows(n, n);
    }
    static constexpr const char* zeroCountFile = "0\n";
    static constexpr const char* zeroCountMessage = "Number of objects must be greater than zero.";
    static unsigned int Elements(const velmora::LinearAssignmentProblem& p) { return p.GetNumberOfObjects(); }
};

template <>
struct ProblemFiles<velmora::QuadraticAssignmentProblem> {
    static constexpr ProblemKind kind = ProblemKind::QAP;
    static constexpr const char* button = "Quadratic Assignment\nProblem";
    static constexpr const char* title = "Quadratic Assignment Problem";
    static std::string ValidFile(unsigned int n)
    {
        // 3n rows of n values are three n by n matrices written one after another. For n = 1 this
        // gives "1\n1 \n1 \n1 \n".
        return problemfiles::Count(n) + problemfiles::Rows(3 * n, n);
    }
    static constexpr const char* zeroCountFile = "0\n";
    static constexpr const char* zeroCountMessage = "Number of objects must be greater than zero.";
    static unsigned int Elements(const velmora::QuadraticAssignmentProblem& p) { return p.GetNumberOfObjects(); }
};

// n jobs on two machines.
template <>
struct ProblemFiles<velmora::FlowShopSchedulingProblem> {
    static constexpr ProblemKind kind = ProblemKind::FSSP;
    static constexpr const char* button = "Flow Shop Scheduling\nProblem";
    static constexpr const char* title = "Flow Shop Scheduling Problem";
    static std::string ValidFile(unsigned int n)
    {
        // The second line fixes two machines, so two rows of n values follow. For n = 3 this gives
        // "3\n2\n1 1 1 \n1 1 1 \n".
        return problemfiles::Count(n) + "2\n" + problemfiles::Rows(2, n);
    }
    static constexpr const char* zeroCountFile = "0\n1\n1 \n";
    static constexpr const char* zeroCountMessage = "Number of jobs must be greater than zero.";
    static unsigned int Elements(const velmora::FlowShopSchedulingProblem& p) { return p.GetNumberOfJobs(); }
};

template <>
struct ProblemFiles<velmora::TravellingSalesmanProblem> {
    static constexpr ProblemKind kind = ProblemKind::TSP;
    static constexpr const char* button = "Travelling Salesman\nProblem";
    static constexpr const char* title = "Travelling Salesman Problem";
    static std::string ValidFile(unsigned int n)
    {
        return problemfiles::Count(n) + problemfiles::Repeat("1 2\n", n);
    }
    static constexpr const char* zeroCountFile = "0\n";
    static constexpr const char* zeroCountMessage = "Number of cities must be greater than zero.";
    static unsigned int Elements(const velmora::TravellingSalesmanProblem& p) { return p.GetNumberOfCities(); }
};

template <>
struct ProblemFiles<velmora::CapacitatedVehicleRoutingProblem> {
    static constexpr ProblemKind kind = ProblemKind::CVRP;
    static constexpr const char* button = "Capacitated Vehicle Routing \nProblem";
    static constexpr const char* title = "Capacitated Vehicle Routing Problem";
    static std::string ValidFile(unsigned int n)
    {
        // For n = 1 this gives "1\n10\n0 0\n1 2 3\n": the count, a fixed 10, the line "0 0", then
        // one line "1 2 3" per customer.
        return problemfiles::Count(n) + "10\n0 0\n" + problemfiles::Repeat("1 2 3\n", n);
    }
    static constexpr const char* zeroCountFile = "0\n10\n0 0\n";
    static constexpr const char* zeroCountMessage = "Number of customers must be greater than zero.";
    static unsigned int Elements(const velmora::CapacitatedVehicleRoutingProblem& p) { return p.GetNumberOfCustomers(); }
};

using ProblemClasses = testing::Types<velmora::KnapsackProblem, velmora::BinPackingProblem,
                                      velmora::LinearAssignmentProblem,
                                      velmora::QuadraticAssignmentProblem,
                                      velmora::FlowShopSchedulingProblem,
                                      velmora::TravellingSalesmanProblem,
                                      velmora::CapacitatedVehicleRoutingProblem>;

#endif
