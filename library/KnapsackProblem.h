#ifndef VELMORA_KNAPSACKPROBLEM_H
#define VELMORA_KNAPSACKPROBLEM_H

#include <string>
#include <vector>

#include "IData.h"

namespace velmora {

// The 0-1 knapsack problem: n objects with a weight and a profit each, and one
// knapsack. A schedule selects objects: 1-based object numbers, each at most
// once, at least one, in any order. Its value is the total profit, provided
// the selection fits.
//
// Instance file, one record per line (blank lines skipped on reading):
//   n
//   knapsackCapacity
//   weight profit          n lines; line i holds object i (1-based),
//                          stored at index i-1 of weights and profits
class KnapsackProblem : public IData {
public:
    KnapsackProblem(unsigned int numberOfObjects, double knapsackCapacity, double minWeight,
                    double maxWeight, double minProfit, double maxProfit, bool integer);
    KnapsackProblem(unsigned int numberOfObjects, const std::vector<double>& weights,
                    const std::vector<double>& profits, double knapsackCapacity);
    explicit KnapsackProblem(const std::string& fileName);

    void Generate(unsigned int numberOfObjects, double knapsackCapacity, double minWeight,
                  double maxWeight, double minProfit, double maxProfit, bool integer);
    void SetData(unsigned int numberOfObjects, const std::vector<double>& weights,
                 const std::vector<double>& profits, double knapsackCapacity);

    void Load(const std::string& fileName) override;
    void Save(const std::string& fileName) const override;
    void Print() const override;

    bool IsValidSchedule(const Schedule& schedule) const;
    // Throws std::runtime_error "Knapsack capacity exceeded." when the
    // selection does not fit.
    double Evaluate(const Schedule& schedule) const;
    double EvaluateAndSave(const Schedule& schedule, const std::string& fileName) const;
    void SaveSolution(const Schedule& schedule, double value, const std::string& fileName) const;

    unsigned int GetNumberOfObjects() const { return numberOfObjects; }
    const std::vector<double>& GetWeights() const { return weights; }
    const std::vector<double>& GetProfits() const { return profits; }
    double GetKnapsackCapacity() const { return knapsackCapacity; }

private:
    unsigned int numberOfObjects = 0;
    std::vector<double> weights;
    std::vector<double> profits;
    double knapsackCapacity = 0;
};

} // namespace velmora

#endif
