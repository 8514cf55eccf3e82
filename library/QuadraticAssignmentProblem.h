#ifndef VELMORA_QUADRATICASSIGNMENTPROBLEM_H
#define VELMORA_QUADRATICASSIGNMENTPROBLEM_H

#include <string>
#include <vector>

#include "IData.h"

namespace velmora {

// Quadratic assignment: n facilities placed one to one at n locations. A
// schedule is a permutation of the 1-based location numbers; its entry at
// (0-based) position i names the location of facility i+1. Its value is the
// sum of every flows[i][j] times distances[schedule[i]-1][schedule[j]-1] plus
// every costs[i][schedule[i]-1] (EvaluateSum), or the largest single such
// product or cost (EvaluateBottleneck). No matrix need be symmetric, and the
// diagonal counts.
//
// Instance file, one record per line (blank lines skipped on reading):
//   n
//   flow flow ... flow     n lines; line r holds row r (1-based) of flows,
//                          the flows from facility r to facilities 1 to n,
//                          each followed by one space; stored at flows[r-1]
//   distance ... distance  n lines, likewise: from location r to locations
//                          1 to n; stored at distances[r-1]
//   cost cost ... cost     n lines, likewise: facility r at locations 1 to n;
//                          stored at costs[r-1]
class QuadraticAssignmentProblem : public IData {
public:
    QuadraticAssignmentProblem(unsigned int numberOfObjects, double minFlow, double maxFlow,
                               double minDistance, double maxDistance, double minCost,
                               double maxCost, bool integer);
    QuadraticAssignmentProblem(unsigned int numberOfObjects,
                               const std::vector<std::vector<double>>& flows,
                               const std::vector<std::vector<double>>& distances,
                               const std::vector<std::vector<double>>& costs);
    explicit QuadraticAssignmentProblem(const std::string& fileName);

    void Generate(unsigned int numberOfObjects, double minFlow, double maxFlow,
                  double minDistance, double maxDistance, double minCost, double maxCost,
                  bool integer);
    void SetData(unsigned int numberOfObjects, const std::vector<std::vector<double>>& flows,
                 const std::vector<std::vector<double>>& distances,
                 const std::vector<std::vector<double>>& costs);

    void Load(const std::string& fileName) override;
    void Save(const std::string& fileName) const override;
    void Print() const override;

    bool IsValidSchedule(const Schedule& schedule) const;
    double EvaluateSum(const Schedule& schedule) const;
    double EvaluateBottleneck(const Schedule& schedule) const;
    double EvaluateSumAndSave(const Schedule& schedule, const std::string& fileName) const;
    double EvaluateBottleneckAndSave(const Schedule& schedule, const std::string& fileName) const;
    void SaveSolution(const Schedule& schedule, double value, const std::string& fileName) const;

    unsigned int GetNumberOfObjects() const { return numberOfObjects; }
    const std::vector<std::vector<double>>& GetFlows() const { return flows; }
    const std::vector<std::vector<double>>& GetDistances() const { return distances; }
    const std::vector<std::vector<double>>& GetCosts() const { return costs; }

private:
    unsigned int numberOfObjects = 0;
    std::vector<std::vector<double>> flows;
    std::vector<std::vector<double>> distances;
    std::vector<std::vector<double>> costs;
};

} // namespace velmora

#endif
