/*
 * Holds a quadratic assignment instance made of three n by n matrices: flows between facilities,
 * distances between locations and assignment costs. It scores permutations that place facilities
 * at locations. Generate draws all three matrices, SetData checks and copies given ones, and Load
 * reads them from the file in flows, distances, costs order before handing them to SetData.
 * EvaluateSum adds every flow-distance product plus each facility's assignment cost, and
 * EvaluateBottleneck takes the largest of those same terms; both check the schedule with
 * IsValidSchedule before indexing with it.
 */
#include "QuadraticAssignmentProblem.h"

#include <iostream>

#include "Random.h"
#include "Support.h"
#include "TextFile.h"

namespace velmora {

using support::Require;

QuadraticAssignmentProblem::QuadraticAssignmentProblem(unsigned int numberOfObjects, double minFlow,
                                                       double maxFlow, double minDistance,
                                                       double maxDistance, double minCost,
                                                       double maxCost, bool integer)
{
    Generate(numberOfObjects, minFlow, maxFlow, minDistance, maxDistance, minCost, maxCost,
             integer);
}

QuadraticAssignmentProblem::QuadraticAssignmentProblem(unsigned int numberOfObjects,
                                                       const Matrix& flows,
                                                       const Matrix& distances,
                                                       const Matrix& costs)
{
    SetData(numberOfObjects, flows, distances, costs);
}

QuadraticAssignmentProblem::QuadraticAssignmentProblem(const std::string& fileName)
{
    Load(fileName);
}

void QuadraticAssignmentProblem::Generate(unsigned int numberOfObjects, double minFlow,
                                          double maxFlow, double minDistance, double maxDistance,
                                          double minCost, double maxCost, bool integer)
{
    // Runs before the checks, so the six bounds that are validated and drawn from are the values
    // it leaves when integer is set.
    support::TruncateIfInteger(integer, minFlow, maxFlow, minDistance, maxDistance, minCost,
                               maxCost);
    Require(numberOfObjects > 0, "Number of objects must be greater than zero.");
    Require(support::IsNonNegative(minFlow), "Minimal flow must be greater than or equal to zero.");
    Require(support::IsNonNegative(maxFlow), "Maximal flow must be greater than or equal to zero.");
    Require(support::IsNonNegative(minDistance), "Minimal distance must be greater than or equal to zero.");
    Require(support::IsNonNegative(maxDistance), "Maximal distance must be greater than or equal to zero.");
    Require(support::IsNonNegative(minCost), "Minimal cost of assignment must be greater than or equal to zero.");
    Require(support::IsNonNegative(maxCost), "Maximal cost of assignment must be greater than or equal to zero.");

    const unsigned int n = numberOfObjects;
    Matrix newFlows(n, std::vector<double>(n));
    Matrix newDistances(n, std::vector<double>(n));
    Matrix newCosts(n, std::vector<double>(n));
    Random random;
    // The three matrices are drawn together, cell by cell.
    for (unsigned int i = 0; i < n; ++i)
        for (unsigned int j = 0; j < n; ++j) {
            // Each cell is drawn as flow, then distance, then cost; reordering this hands each
            // matrix different values from the same sequence of draws.
            newFlows[i][j] = support::Draw(random, minFlow, maxFlow, integer);
            newDistances[i][j] = support::Draw(random, minDistance, maxDistance, integer);
            newCosts[i][j] = support::Draw(random, minCost, maxCost, integer);
        }

    // Members change only after all checks and draws, so a check that stops the call leaves the
    // old instance in place.
    this->numberOfObjects = numberOfObjects;
    flows = std::move(newFlows);
    distances = std::move(newDistances);
    costs = std::move(newCosts);
}

void QuadraticAssignmentProblem::SetData(unsigned int numberOfObjects, const Matrix& flows,
                                         const Matrix& distances, const Matrix& costs)
{
    const unsigned int n = numberOfObjects;
    Require(n > 0, "Number of objects must be greater than zero.");
    support::CheckMatrix(flows, n, n, "Flows must be matrix of dimensions [objects x objects].",
        support::IsNonNegative, "Flows must be greater than or equal to zero.");
    support::CheckMatrix(distances, n, n, "Distances must be matrix of dimensions [objects x objects].",
        support::IsNonNegative, "Distances must be greater than or equal to zero.");
    support::CheckMatrix(costs, n, n, "Costs of assignment must be matrix of dimensions [objects x objects].",
        support::IsNonNegative, "Cost of assignment must be greater than or equal to zero.");

    // Copied before anything is assigned, so that a failed allocation changes nothing.
    Matrix newFlows = flows;
    Matrix newDistances = distances;
    Matrix newCosts = costs;
    this->numberOfObjects = numberOfObjects;
    this->flows = std::move(newFlows);
    this->distances = std::move(newDistances);
    this->costs = std::move(newCosts);
}

void QuadraticAssignmentProblem::Load(const std::string& fileName)
{
    textfile::RecordReader file(fileName);
    unsigned int numberOfObjects;
    file.Read(numberOfObjects);
    Matrix flows;
    Matrix distances;
    Matrix costs;
    // Reads n rows of n values for flows, then distances, then costs, the same order Save writes;
    // SetData checks the shapes and signs afterwards.
    for (Matrix* matrix : {&flows, &distances, &costs})
        for (unsigned int r = 0; r < numberOfObjects; ++r)
            matrix->push_back(file.ReadRow(numberOfObjects));
    SetData(numberOfObjects, flows, distances, costs);
}

void QuadraticAssignmentProblem::Save(const std::string& fileName) const
{
    textfile::FileWriter file(fileName);
    file.WriteRecord(numberOfObjects);
    for (const Matrix* matrix : {&flows, &distances, &costs})
        for (const std::vector<double>& row : *matrix)
            file.WriteRow(row);
    file.Commit();
}

void QuadraticAssignmentProblem::Print() const
{
    std::cout << "Quadratic assignment problem\n"
              << "Number of objects: " << numberOfObjects << "\n"
              << "Flows:\n";
    support::PrintRows(std::cout, flows);
    std::cout << "Distances:\n";
    support::PrintRows(std::cout, distances);
    std::cout << "Costs:\n";
    support::PrintRows(std::cout, costs);
}

bool QuadraticAssignmentProblem::IsValidSchedule(const Schedule& schedule) const
{
    return support::IsPermutation(schedule, numberOfObjects);
}

// Facility i+1 sits at location schedule[i]: flows are indexed by facilities,
// distances by the locations that the schedule gives them.

double QuadraticAssignmentProblem::EvaluateSum(const Schedule& schedule) const
{
    Require(IsValidSchedule(schedule), "Schedule must be permutation of objects.");
    double total = 0;
    for (unsigned int i = 0; i < numberOfObjects; ++i) {
        // The row of distances out of facility i's location is fetched once per i and indexed
        // inside the loop by each partner's location.
        const std::vector<double>& fromLocation = distances[schedule[i] - 1];
        // Sums over ordered pairs, so each pair counts in both directions, and j = i adds
        // flows[i][i] times a location's distance to itself. Example: flows [[0, 3], [1, 0]],
        // distances [[0, 4], [2, 0]], costs [[1, 5], [6, 2]] and schedule {2, 1}. Then i = 0 adds
        // 2 * 3 = 6 plus costs[0][1] = 5, and i = 1 adds 4 * 1 = 4 plus costs[1][0] = 6, for a
        // total of 21.
        for (unsigned int j = 0; j < numberOfObjects; ++j)
            total += fromLocation[schedule[j] - 1] * flows[i][j];
        total += costs[i][schedule[i] - 1];
    }
    return total;
}

double QuadraticAssignmentProblem::EvaluateBottleneck(const Schedule& schedule) const
{
    Require(IsValidSchedule(schedule), "Schedule must be permutation of objects.");
    // Starts from the i = 0, j = 0 term, which is itself one of the candidates, so the result is
    // always an actual term; Generate and SetData both require n > 0.
    double worst = flows[0][0] * distances[schedule[0] - 1][schedule[0] - 1];
    for (unsigned int i = 0; i < numberOfObjects; ++i) {
        const std::vector<double>& fromLocation = distances[schedule[i] - 1];
        for (unsigned int j = 0; j < numberOfObjects; ++j)
            if (flows[i][j] * fromLocation[schedule[j] - 1] > worst)
                worst = flows[i][j] * fromLocation[schedule[j] - 1];
        // Assignment costs compete with the flow-distance products on one scale. In the example
        // above the products are 0, 6, 4 and 0 and the costs are 5 and 6, giving 6.
        if (costs[i][schedule[i] - 1] > worst)
            worst = costs[i][schedule[i] - 1];
    }
    return worst;
}

double QuadraticAssignmentProblem::EvaluateSumAndSave(const Schedule& schedule,
                                                      const std::string& fileName) const
{
    // Saving follows evaluation, so if EvaluateSum throws, nothing is written.
    const double value = EvaluateSum(schedule);
    SaveSolution(schedule, value, fileName);
    return value;
}

double QuadraticAssignmentProblem::EvaluateBottleneckAndSave(const Schedule& schedule,
                                                             const std::string& fileName) const
{
    const double value = EvaluateBottleneck(schedule);
    SaveSolution(schedule, value, fileName);
    return value;
}

void QuadraticAssignmentProblem::SaveSolution(const Schedule& schedule, double value,
                                              const std::string& fileName) const
{
    textfile::SaveSolution(schedule, value, fileName);
}

} // namespace velmora
