/*
 * Holds a square cost matrix for one-to-one assignment and scores permutations by the total or by
 * the largest chosen cost. Generate draws the matrix, SetData checks and copies a given one, and
 * Load reads the file and hands the result to SetData. Both evaluators check the schedule with
 * IsValidSchedule first. Each AndSave variant writes the schedule with its value only after its
 * evaluator has returned.
 */
#include "LinearAssignmentProblem.h"

#include <iostream>

#include "Random.h"
#include "Support.h"
#include "TextFile.h"

namespace velmora {

using support::Require;

LinearAssignmentProblem::LinearAssignmentProblem(unsigned int numberOfObjects, double minCost,
                                                 double maxCost, bool integer)
{
    Generate(numberOfObjects, minCost, maxCost, integer);
}

LinearAssignmentProblem::LinearAssignmentProblem(unsigned int numberOfObjects,
                                                 const std::vector<std::vector<double>>& costs)
{
    SetData(numberOfObjects, costs);
}

LinearAssignmentProblem::LinearAssignmentProblem(const std::string& fileName)
{
    Load(fileName);
}

void LinearAssignmentProblem::Generate(unsigned int numberOfObjects, double minCost,
                                       double maxCost, bool integer)
{
    // Runs before the checks, so the bounds that are validated and drawn from are the values it
    // leaves when integer is set; unlike the knapsack bounds, zero costs are allowed here.
    support::TruncateIfInteger(integer, minCost, maxCost);
    Require(numberOfObjects > 0, "Number of objects must be greater than zero.");
    Require(support::IsNonNegative(minCost), "Minimal cost of assignment must be greater than or equal to zero.");
    Require(support::IsNonNegative(maxCost), "Maximal cost of assignment must be greater than or equal to zero.");

    // Each of the n by n cells gets its own draw, row by row, and the members change only after
    // all draws have finished.
    Matrix newCosts(numberOfObjects, std::vector<double>(numberOfObjects));
    Random random;
    for (std::vector<double>& row : newCosts)
        for (double& cost : row)
            cost = support::Draw(random, minCost, maxCost, integer);

    this->numberOfObjects = numberOfObjects;
    costs = std::move(newCosts);
}

void LinearAssignmentProblem::SetData(unsigned int numberOfObjects,
                                      const std::vector<std::vector<double>>& costs)
{
    Require(numberOfObjects > 0, "Number of objects must be greater than zero.");
    support::CheckMatrix(costs, numberOfObjects, numberOfObjects,
        "Costs of assignment must be matrix of dimensions [objects x objects].",
        support::IsNonNegative, "Cost of assignment must be greater than or equal to zero.");

    // Copied before anything is assigned, so that a failed allocation changes nothing.
    Matrix newCosts = costs;
    this->numberOfObjects = numberOfObjects;
    this->costs = std::move(newCosts);
}

void LinearAssignmentProblem::Load(const std::string& fileName)
{
    textfile::RecordReader file(fileName);
    unsigned int numberOfObjects;
    file.Read(numberOfObjects);
    Matrix costs;
    // Reads n rows of n costs, in the order Save writes them; SetData then checks the shape and
    // that no cost is negative.
    for (unsigned int r = 0; r < numberOfObjects; ++r)
        costs.push_back(file.ReadRow(numberOfObjects));
    SetData(numberOfObjects, costs);
}

void LinearAssignmentProblem::Save(const std::string& fileName) const
{
    textfile::FileWriter file(fileName);
    file.WriteRecord(numberOfObjects);
    for (const std::vector<double>& row : costs)
        file.WriteRow(row);
    file.Commit();
}

void LinearAssignmentProblem::Print() const
{
    std::cout << "Linear assignment problem\n"
              << "Number of objects: " << numberOfObjects << "\n"
              << "Costs:\n";
    support::PrintRows(std::cout, costs);
}

bool LinearAssignmentProblem::IsValidSchedule(const Schedule& schedule) const
{
    return support::IsPermutation(schedule, numberOfObjects);
}

double LinearAssignmentProblem::EvaluateSum(const Schedule& schedule) const
{
    Require(IsValidSchedule(schedule), "Schedule must be permutation of objects.");
    double total = 0;
    // Row i takes the cost of its assigned object. With costs [[1, 5], [2, 3]] and schedule {2,
    // 1}, the total is costs[0][1] + costs[1][0] = 5 + 2 = 7.
    for (unsigned int i = 0; i < numberOfObjects; ++i)
        total += costs[i][schedule[i] - 1];
    return total;
}

double LinearAssignmentProblem::EvaluateBottleneck(const Schedule& schedule) const
{
    Require(IsValidSchedule(schedule), "Schedule must be permutation of objects.");
    // Row 0 can serve as the starting value because Generate and SetData both require n > 0. With
    // the example above, the larger of 5 and 2 gives 5.
    double worst = costs[0][schedule[0] - 1];
    for (unsigned int i = 1; i < numberOfObjects; ++i)
        if (costs[i][schedule[i] - 1] > worst)
            worst = costs[i][schedule[i] - 1];
    return worst;
}

double LinearAssignmentProblem::EvaluateSumAndSave(const Schedule& schedule,
                                                   const std::string& fileName) const
{
    // Saving follows evaluation, so if EvaluateSum throws, no file is written.
    const double value = EvaluateSum(schedule);
    SaveSolution(schedule, value, fileName);
    return value;
}

double LinearAssignmentProblem::EvaluateBottleneckAndSave(const Schedule& schedule,
                                                          const std::string& fileName) const
{
    const double value = EvaluateBottleneck(schedule);
    SaveSolution(schedule, value, fileName);
    return value;
}

void LinearAssignmentProblem::SaveSolution(const Schedule& schedule, double value,
                                           const std::string& fileName) const
{
    textfile::SaveSolution(schedule, value, fileName);
}

} // namespace velmora
