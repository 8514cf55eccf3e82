#ifndef VELMORA_BINPACKINGPROBLEM_H
#define VELMORA_BINPACKINGPROBLEM_H

#include <string>
#include <vector>

#include "IData.h"

namespace velmora {

// Bin packing: n objects with a weight each, and bins of one capacity. A
// schedule is a permutation of the 1-based object numbers, the packing order;
// its value is the number of bins that Next Fit uses in that order.
//
// Instance file, one record per line (blank lines skipped on reading):
//   n
//   binCapacity
//   weight                 n lines; line i holds object i (1-based),
//                          stored at index i-1 of weights
class BinPackingProblem : public IData {
public:
    BinPackingProblem(unsigned int numberOfObjects, double binCapacity, double minWeight,
                      double maxWeight, bool integer);
    BinPackingProblem(unsigned int numberOfObjects, const std::vector<double>& weights,
                      double binCapacity);
    explicit BinPackingProblem(const std::string& fileName);

    void Generate(unsigned int numberOfObjects, double binCapacity, double minWeight,
                  double maxWeight, bool integer);
    void SetData(unsigned int numberOfObjects, const std::vector<double>& weights,
                 double binCapacity);

    void Load(const std::string& fileName) override;
    void Save(const std::string& fileName) const override;
    void Print() const override;

    bool IsValidSchedule(const Schedule& schedule) const;
    unsigned int Evaluate(const Schedule& schedule) const;
    unsigned int EvaluateAndSave(const Schedule& schedule, const std::string& fileName) const;
    void SaveSolution(const Schedule& schedule, unsigned int value,
                      const std::string& fileName) const;

    unsigned int GetNumberOfObjects() const { return numberOfObjects; }
    const std::vector<double>& GetWeights() const { return weights; }
    double GetBinCapacity() const { return binCapacity; }

private:
    unsigned int numberOfObjects = 0;
    std::vector<double> weights;
    double binCapacity = 0;
};

} // namespace velmora

#endif
