/*
 * Holds a 0-1 knapsack instance and scores selections of its objects. The instance comes from
 * random generation, from given vectors or from a text file. Generate checks its own bounds and
 * Load hands what it reads to SetData, so each route validates before any member changes.
 * IsValidSchedule gates Evaluate, which spends the remaining capacity object by object and sums
 * the profits. The AndSave variant evaluates first and writes the schedule with its value only
 * once evaluation has returned.
 */
#include "KnapsackProblem.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "Random.h"
#include "Support.h"
#include "TextFile.h"

namespace velmora {

using support::Require;

KnapsackProblem::KnapsackProblem(unsigned int numberOfObjects, double knapsackCapacity,
                                 double minWeight, double maxWeight, double minProfit,
                                 double maxProfit, bool integer)
{
    Generate(numberOfObjects, knapsackCapacity, minWeight, maxWeight, minProfit, maxProfit,
             integer);
}

KnapsackProblem::KnapsackProblem(unsigned int numberOfObjects, const std::vector<double>& weights,
                                 const std::vector<double>& profits, double knapsackCapacity)
{
    SetData(numberOfObjects, weights, profits, knapsackCapacity);
}

KnapsackProblem::KnapsackProblem(const std::string& fileName)
{
    Load(fileName);
}

void KnapsackProblem::Generate(unsigned int numberOfObjects, double knapsackCapacity,
                               double minWeight, double maxWeight, double minProfit,
                               double maxProfit, bool integer)
{
    // Runs before the checks, so the bounds that are validated and then drawn from are the values
    // it leaves when integer is set.
    support::TruncateIfInteger(integer, knapsackCapacity, minWeight, maxWeight, minProfit,
                               maxProfit);
    // A weight is acceptable only if it is positive and no larger than the capacity, so capacity
    // 10 with maxWeight 12 is rejected.
    const auto fits = [&](double weight) {
        return support::IsPositive(weight) && weight <= knapsackCapacity;
    };
    Require(numberOfObjects > 0, "Number of objects must be greater than zero.");
    Require(support::IsPositive(knapsackCapacity), "Knapsack capacity must be greater than zero.");
    Require(fits(minWeight), "Minimal weight of object must be greater than zero and less than or equal to knapsack capacity.");
    Require(fits(maxWeight), "Maximal weight of object must be greater than zero and less than or equal to knapsack capacity.");
    Require(support::IsPositive(minProfit), "Minimal profit of object must be greater than zero.");
    Require(support::IsPositive(maxProfit), "Maximal profit of object must be greater than zero.");

    std::vector<double> newWeights(numberOfObjects);
    std::vector<double> newProfits(numberOfObjects);
    Random random;
    for (unsigned int i = 0; i < numberOfObjects; ++i) {
        newWeights[i] = support::Draw(random, minWeight, maxWeight, integer);
        newProfits[i] = support::Draw(random, minProfit, maxProfit, integer);
    }

    // Members are assigned only after every check and draw, so a check that stops the call leaves
    // the previous instance as it was.
    this->numberOfObjects = numberOfObjects;
    weights = std::move(newWeights);
    profits = std::move(newProfits);
    this->knapsackCapacity = knapsackCapacity;
}

void KnapsackProblem::SetData(unsigned int numberOfObjects, const std::vector<double>& weights,
                              const std::vector<double>& profits, double knapsackCapacity)
{
    Require(numberOfObjects > 0, "Number of objects must be greater than zero.");
    Require(support::IsPositive(knapsackCapacity), "Knapsack capacity must be greater than zero.");
    support::CheckList(weights, numberOfObjects,
        "Length of array of weights of objects must equal to number of objects.",
        [&](double weight) { return support::IsPositive(weight) && weight <= knapsackCapacity; },
        "Weight of object must be greater than zero and less than or equal to knapsack capacity.");
    support::CheckList(profits, numberOfObjects,
        "Length of array of profits of objects must equal to number of objects.",
        support::IsPositive, "Profit of object must be greater than zero.");

    // Copied before anything is assigned, so that a failed allocation changes nothing.
    std::vector<double> newWeights = weights;
    std::vector<double> newProfits = profits;
    this->numberOfObjects = numberOfObjects;
    this->weights = std::move(newWeights);
    this->profits = std::move(newProfits);
    this->knapsackCapacity = knapsackCapacity;
}

void KnapsackProblem::Load(const std::string& fileName)
{
    textfile::RecordReader file(fileName);
    unsigned int numberOfObjects;
    double knapsackCapacity;
    // The record order read here (count, capacity, then one weight-profit pair per object) must
    // match what Save writes.
    file.Read(numberOfObjects);
    file.Read(knapsackCapacity);
    std::vector<double> weights;
    std::vector<double> profits;
    for (unsigned int i = 0; i < numberOfObjects; ++i) {
        double weight, profit;
        file.Read(weight, profit);
        weights.push_back(weight);
        profits.push_back(profit);
    }
    // Nothing is validated while reading; SetData checks the count, capacity, weights and profits
    // on the collected values.
    SetData(numberOfObjects, weights, profits, knapsackCapacity);
}

void KnapsackProblem::Save(const std::string& fileName) const
{
    textfile::FileWriter file(fileName);
    file.WriteRecord(numberOfObjects);
    file.WriteRecord(knapsackCapacity);
    for (unsigned int i = 0; i < numberOfObjects; ++i)
        file.WriteRecord(weights[i], profits[i]);
    file.Commit();
}

void KnapsackProblem::Print() const
{
    std::cout << "Knapsack problem\n"
              << "Knapsack capacity: " << knapsackCapacity << "\n"
              << "Number of objects: " << numberOfObjects << "\n"
              << "Weights and profits of objects:\n";
    // Objects are shown 1-based, as in schedules, while the vectors are indexed from 0.
    for (unsigned int i = 0; i < numberOfObjects; ++i)
        std::cout << "object " << i + 1 << ": weight = " << weights[i]
                  << " profit = " << profits[i] << "\n";
}

bool KnapsackProblem::IsValidSchedule(const Schedule& schedule) const
{
    // Entries must be distinct numbers from 1 to n, so an empty selection or one longer than n
    // cannot be valid. Checking the size first also means front and back below are never taken on
    // an empty copy.
    if (schedule.empty() || schedule.size() > numberOfObjects)
        return false;
    Schedule sorted = schedule;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, the smallest and largest entries settle the range and any repeats sit side by
    // side; for n = 5, {3, 1, 3} sorts to {1, 3, 3}, which adjacent_find rejects.
    return sorted.front() >= 1 && sorted.back() <= numberOfObjects
        && std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

double KnapsackProblem::Evaluate(const Schedule& schedule) const
{
    Require(IsValidSchedule(schedule),
            "Schedule must contain values from 1 to n where n is number of objects.");
    // Capacity is spent object by object and a total exactly equal to it passes. With capacity 10,
    // weights 4 and 6 leave 6 and then 0, while weights 4 and 7 fail on the second object with 6
    // left.
    double remaining = knapsackCapacity;
    double value = 0;
    for (unsigned int object : schedule) {
        if (remaining < weights[object - 1])
            throw std::runtime_error("Knapsack capacity exceeded.");
        remaining -= weights[object - 1];
        value += profits[object - 1];
    }
    return value;
}

double KnapsackProblem::EvaluateAndSave(const Schedule& schedule, const std::string& fileName) const
{
    // Evaluation comes first, so if Evaluate throws, for instance on exceeded capacity, nothing is
    // written.
    const double value = Evaluate(schedule);
    SaveSolution(schedule, value, fileName);
    return value;
}

void KnapsackProblem::SaveSolution(const Schedule& schedule, double value,
                                   const std::string& fileName) const
{
    textfile::SaveSolution(schedule, value, fileName);
}

} // namespace velmora
