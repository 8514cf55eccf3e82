#ifndef VELMORA_FLOWSHOPSCHEDULINGPROBLEM_H
#define VELMORA_FLOWSHOPSCHEDULINGPROBLEM_H

#include <string>
#include <vector>

#include "IData.h"

namespace velmora {

// Flow shop scheduling: n jobs pass through machines 1 to m in that order.
// processingTimes is [machines x jobs]: processingTimes[k][j-1] is the time of
// job j (1-based) on machine k+1. A schedule is a permutation of the 1-based
// job numbers, the order in which the jobs enter the shop, the same on every
// machine. Its value is the makespan with unlimited waiting room between the
// machines (EvaluatePermutative), with none, so that a finished job blocks its
// machine until the next one is free (EvaluateWithBlocking), or with no
// waiting at all between the machines (EvaluateNoWait).
//
// Instance file, one record per line (blank lines skipped on reading):
//   n
//   m
//   time time ... time     m lines; line k holds machine k (1-based), the
//                          times of jobs 1 to n, each followed by one space;
//                          stored at processingTimes[k-1]
class FlowShopSchedulingProblem : public IData {
public:
    FlowShopSchedulingProblem(unsigned int numberOfJobs, unsigned int numberOfMachines,
                              double minProcessingTime, double maxProcessingTime, bool integer);
    FlowShopSchedulingProblem(unsigned int numberOfJobs, unsigned int numberOfMachines,
                              const std::vector<std::vector<double>>& processingTimes);
    explicit FlowShopSchedulingProblem(const std::string& fileName);

    void Generate(unsigned int numberOfJobs, unsigned int numberOfMachines,
                  double minProcessingTime, double maxProcessingTime, bool integer);
    void SetData(unsigned int numberOfJobs, unsigned int numberOfMachines,
                 const std::vector<std::vector<double>>& processingTimes);

    void Load(const std::string& fileName) override;
    void Save(const std::string& fileName) const override;
    void Print() const override;

    bool IsValidSchedule(const Schedule& schedule) const;
    double EvaluatePermutative(const Schedule& schedule) const;
    double EvaluateWithBlocking(const Schedule& schedule) const;
    double EvaluateNoWait(const Schedule& schedule) const;
    double EvaluatePermutativeAndSave(const Schedule& schedule, const std::string& fileName) const;
    double EvaluateWithBlockingAndSave(const Schedule& schedule, const std::string& fileName) const;
    double EvaluateNoWaitAndSave(const Schedule& schedule, const std::string& fileName) const;
    void SaveSolution(const Schedule& schedule, double value, const std::string& fileName) const;

    unsigned int GetNumberOfJobs() const { return numberOfJobs; }
    unsigned int GetNumberOfMachines() const { return numberOfMachines; }
    const std::vector<std::vector<double>>& GetProcessingTimes() const { return processingTimes; }

private:
    unsigned int numberOfJobs = 0;
    unsigned int numberOfMachines = 0;
    std::vector<std::vector<double>> processingTimes;
};

} // namespace velmora

#endif
