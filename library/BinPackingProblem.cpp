/*
 * Holds a bin packing instance, a capacity and one weight per object, and scores a packing order
 * by how many bins Next Fit opens. The three constructors hand off to Generate, SetData or Load,
 * and Load ends in SetData, so every way in passes the same checks. Members are assigned only
 * after all checks and copies succeed, so a rejected call leaves the instance as it was. Save
 * writes the records in the order Load reads them.
 */
#include "BinPackingProblem.h"

#include <iostream>

#include "Random.h"
#include "Support.h"
#include "TextFile.h"

namespace velmora {

using support::Require;

BinPackingProblem::BinPackingProblem(unsigned int numberOfObjects, double binCapacity,
                                     double minWeight, double maxWeight, bool integer)
{
    Generate(numberOfObjects, binCapacity, minWeight, maxWeight, integer);
}

BinPackingProblem::BinPackingProblem(unsigned int numberOfObjects,
                                     const std::vector<double>& weights, double binCapacity)
{
    SetData(numberOfObjects, weights, binCapacity);
}

BinPackingProblem::BinPackingProblem(const std::string& fileName)
{
    Load(fileName);
}

void BinPackingProblem::Generate(unsigned int numberOfObjects, double binCapacity,
                                 double minWeight, double maxWeight, bool integer)
{
    // Runs before the checks, so they judge the bounds as passed through
    // support::TruncateIfInteger. The fits rule is shared by both bounds.
    support::TruncateIfInteger(integer, binCapacity, minWeight, maxWeight);
    const auto fits = [&](double weight) {
        return support::IsPositive(weight) && weight <= binCapacity;
    };
    Require(numberOfObjects > 0, "Number of objects must be greater than zero.");
    Require(support::IsPositive(binCapacity), "Bin capacity must be greater than zero.");
    Require(fits(minWeight), "Minimal weight of object must be greater than zero and less than or equal to bin capacity.");
    Require(fits(maxWeight), "Maximal weight of object must be greater than zero and less than or equal to bin capacity.");

    // Weights are drawn into a local vector, and the members are set only after the loop, so
    // nothing changes until every weight exists.
    std::vector<double> newWeights(numberOfObjects);
    Random random;
    for (unsigned int i = 0; i < numberOfObjects; ++i)
        newWeights[i] = support::Draw(random, minWeight, maxWeight, integer);

    this->binCapacity = binCapacity;
    this->numberOfObjects = numberOfObjects;
    weights = std::move(newWeights);
}

void BinPackingProblem::SetData(unsigned int numberOfObjects, const std::vector<double>& weights,
                                double binCapacity)
{
    Require(numberOfObjects > 0, "Number of objects must be greater than zero.");
    Require(support::IsPositive(binCapacity), "Bin capacity must be greater than zero.");
    // Rejects a list whose length differs from the count and any weight outside (0, binCapacity].
    // A weight equal to the capacity is allowed.
    support::CheckList(weights, numberOfObjects,
        "Length of array of weights of objects must equal to number of objects.",
        [&](double weight) { return support::IsPositive(weight) && weight <= binCapacity; },
        "Weight of object must be greater than zero and less than or equal to bin capacity.");

    // Copied before anything is assigned, so that a failed allocation changes nothing.
    std::vector<double> newWeights = weights;
    this->numberOfObjects = numberOfObjects;
    this->weights = std::move(newWeights);
    this->binCapacity = binCapacity;
}

void BinPackingProblem::Load(const std::string& fileName)
{
    textfile::RecordReader file(fileName);
    unsigned int numberOfObjects;
    double binCapacity;
    // Only raw values are read here and every range rule is left to SetData. A file with a count
    // of zero or an oversized weight therefore fails with the same message as a direct call.
    file.Read(numberOfObjects);
    file.Read(binCapacity);
    std::vector<double> weights;
    for (unsigned int i = 0; i < numberOfObjects; ++i) {
        double weight;
        file.Read(weight);
        weights.push_back(weight);
    }
    SetData(numberOfObjects, weights, binCapacity);
}

void BinPackingProblem::Save(const std::string& fileName) const
{
    textfile::FileWriter file(fileName);
    // Written in the order Load reads them: count, capacity, then the weights by object number.
    file.WriteRecord(numberOfObjects);
    file.WriteRecord(binCapacity);
    for (unsigned int i = 0; i < numberOfObjects; ++i)
        file.WriteRecord(weights[i]);
    file.Commit();
}

void BinPackingProblem::Print() const
{
    std::cout << "Bin packing problem\n"
              << "Bin capacity: " << binCapacity << "\n"
              << "Number of objects: " << numberOfObjects << "\n"
              << "Weights of objects:\n";
    for (unsigned int i = 0; i < numberOfObjects; ++i)
        std::cout << "object " << i + 1 << ": weight = " << weights[i] << "\n";
}

bool BinPackingProblem::IsValidSchedule(const Schedule& schedule) const
{
    return support::IsPermutation(schedule, numberOfObjects);
}

unsigned int BinPackingProblem::Evaluate(const Schedule& schedule) const
{
    // Every constructor requires at least one object, so the permutation check also guarantees
    // that schedule[0] exists and that each schedule[i] - 1 indexes weights.
    Require(IsValidSchedule(schedule), "Schedule must be permutation of objects.");
    // Next Fit: only the last opened bin takes objects; an object opens a new
    // bin only when it is heavier than the room left.
    unsigned int bins = 1;
    // Example: capacity 10 and weights 6, 5, 4 in schedule order. The first bin has 4 left. 5 does
    // not fit, so a second bin opens with 5 left. 4 then fits and leaves 1, giving 2 bins. Every
    // weight is at most the capacity, so remaining never drops below zero.
    double remaining = binCapacity - weights[schedule[0] - 1];
    for (std::size_t i = 1; i < schedule.size(); ++i) {
        const double weight = weights[schedule[i] - 1];
        if (weight > remaining) {
            ++bins;
            remaining = binCapacity - weight;
        } else {
            remaining -= weight;
        }
    }
    return bins;
}

unsigned int BinPackingProblem::EvaluateAndSave(const Schedule& schedule,
                                                const std::string& fileName) const
{
    // Evaluates first, so an invalid schedule throws before any file is written.
    const unsigned int value = Evaluate(schedule);
    SaveSolution(schedule, value, fileName);
    return value;
}

void BinPackingProblem::SaveSolution(const Schedule& schedule, unsigned int value,
                                     const std::string& fileName) const
{
    textfile::SaveSolution(schedule, value, fileName);
}

} // namespace velmora
