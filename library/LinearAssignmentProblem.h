#ifndef VELMORA_LINEARASSIGNMENTPROBLEM_H
#define VELMORA_LINEARASSIGNMENTPROBLEM_H

#include <string>
#include <vector>

#include "IData.h"

namespace velmora {

// Linear assignment: n objects assigned one to one to n rows. A schedule is a
// permutation of the 1-based object numbers; its entry at (0-based) position i
// names the object given to row i, at the cost costs[i][schedule[i] - 1]. Its
// value is the total (EvaluateSum) or the largest (EvaluateBottleneck) of the
// chosen costs.
//
// Instance file, one record per line (blank lines skipped on reading):
//   n
//   cost cost ... cost     n lines; line r holds row r (1-based), the costs
//                          of objects 1 to n, each followed by one space;
//                          stored at costs[r-1][object-1]
class LinearAssignmentProblem : public IData {
public:
    LinearAssignmentProblem(unsigned int numberOfObjects, double minCost, double maxCost,
                            bool integer);
    LinearAssignmentProblem(unsigned int numberOfObjects,
                            const std::vector<std::vector<double>>& costs);
    explicit LinearAssignmentProblem(const std::string& fileName);

    void Generate(unsigned int numberOfObjects, double minCost, double maxCost, bool integer);
    void SetData(unsigned int numberOfObjects, const std::vector<std::vector<double>>& costs);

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
    const std::vector<std::vector<double>>& GetCosts() const { return costs; }

private:
    unsigned int numberOfObjects = 0;
    std::vector<std::vector<double>> costs;
};

} // namespace velmora

#endif
