/*
 * Holds a flow shop instance, one processing time per machine and job, and evaluates a job order
 * under three rules. The rules are plain permutation flow; blocking, where a job may leave a
 * machine only once its predecessor has left the next one; and no-wait, where a job never waits
 * between machines. Each evaluator rearranges the times into schedule order with InScheduleOrder
 * and runs a recurrence over positions. Each returns when the last job completes on the last
 * machine. Setters validate and copy before assigning, and Save writes the one-row-per-machine
 * layout that Load reads.
 */
#include "FlowShopSchedulingProblem.h"

#include <algorithm>
#include <iostream>

#include "Random.h"
#include "Support.h"
#include "TextFile.h"

namespace velmora {

using support::Require;

namespace {

// The processing times in schedule order: row k, position i holds the time of
// the job in position i on machine k. The recurrences below are written in
// positions, never in job numbers.
Matrix InScheduleOrder(const Matrix& processingTimes, const Schedule& schedule)
{
    // Rows stay machines and columns become positions. schedule[i] - 1 turns the 1-based job
    // number into a column of processingTimes. The callers check the permutation before calling.
    Matrix p(processingTimes.size(), std::vector<double>(schedule.size()));
    for (std::size_t k = 0; k < processingTimes.size(); ++k)
        for (std::size_t i = 0; i < schedule.size(); ++i)
            p[k][i] = processingTimes[k][schedule[i] - 1];
    return p;
}

} // namespace

FlowShopSchedulingProblem::FlowShopSchedulingProblem(unsigned int numberOfJobs,
                                                     unsigned int numberOfMachines,
                                                     double minProcessingTime,
                                                     double maxProcessingTime, bool integer)
{
    Generate(numberOfJobs, numberOfMachines, minProcessingTime, maxProcessingTime, integer);
}

FlowShopSchedulingProblem::FlowShopSchedulingProblem(unsigned int numberOfJobs,
                                                     unsigned int numberOfMachines,
                                                     const Matrix& processingTimes)
{
    SetData(numberOfJobs, numberOfMachines, processingTimes);
}

FlowShopSchedulingProblem::FlowShopSchedulingProblem(const std::string& fileName)
{
    Load(fileName);
}

void FlowShopSchedulingProblem::Generate(unsigned int numberOfJobs, unsigned int numberOfMachines,
                                         double minProcessingTime, double maxProcessingTime,
                                         bool integer)
{
    // Runs before the checks, so they see the bounds that Draw will use.
    support::TruncateIfInteger(integer, minProcessingTime, maxProcessingTime);
    Require(numberOfJobs > 0, "Number of jobs must be greater than zero.");
    Require(numberOfMachines > 0, "Number of machines must be greater than zero.");
    Require(support::IsPositive(minProcessingTime), "Minimal processing time of job on machine must be greater than zero.");
    Require(support::IsPositive(maxProcessingTime), "Maximal processing time of job on machine must be greater than zero.");

    // Rows are machines and columns are jobs, the same [machines x jobs] layout that SetData
    // requires and Save writes.
    Matrix newProcessingTimes(numberOfMachines, std::vector<double>(numberOfJobs));
    Random random;
    for (std::vector<double>& machine : newProcessingTimes)
        for (double& time : machine)
            time = support::Draw(random, minProcessingTime, maxProcessingTime, integer);

    // Members are set only after the whole matrix is drawn.
    this->numberOfJobs = numberOfJobs;
    this->numberOfMachines = numberOfMachines;
    processingTimes = std::move(newProcessingTimes);
}

void FlowShopSchedulingProblem::SetData(unsigned int numberOfJobs, unsigned int numberOfMachines,
                                        const Matrix& processingTimes)
{
    Require(numberOfJobs > 0, "Number of jobs must be greater than zero.");
    Require(numberOfMachines > 0, "Number of machines must be greater than zero.");
    // Rejects a matrix of other dimensions and any time that is not positive. support::IsPositive
    // serves directly as the element rule.
    support::CheckMatrix(processingTimes, numberOfMachines, numberOfJobs,
        "Processing times of jobs on machines must be matrix of dimensions [machines x jobs].",
        support::IsPositive, "Processing time of job on machine must be greater than zero.");

    // Copied before anything is assigned, so that a failed allocation changes nothing.
    Matrix newProcessingTimes = processingTimes;
    this->numberOfJobs = numberOfJobs;
    this->numberOfMachines = numberOfMachines;
    this->processingTimes = std::move(newProcessingTimes);
}

void FlowShopSchedulingProblem::Load(const std::string& fileName)
{
    textfile::RecordReader file(fileName);
    unsigned int numberOfJobs;
    unsigned int numberOfMachines;
    file.Read(numberOfJobs);
    file.Read(numberOfMachines);
    // Without jobs the machine lines must still be there, though nothing is
    // read from them.
    Matrix processingTimes;
    // Each machine's times are read as one row of numberOfJobs values, giving the [machines x
    // jobs] shape that SetData checks.
    for (unsigned int k = 0; k < numberOfMachines; ++k)
        processingTimes.push_back(file.ReadRow(numberOfJobs));
    SetData(numberOfJobs, numberOfMachines, processingTimes);
}

void FlowShopSchedulingProblem::Save(const std::string& fileName) const
{
    textfile::FileWriter file(fileName);
    file.WriteRecord(numberOfJobs);
    file.WriteRecord(numberOfMachines);
    // One row per machine, in machine order, the layout Load reads back.
    for (const std::vector<double>& machine : processingTimes)
        file.WriteRow(machine);
    file.Commit();
}

void FlowShopSchedulingProblem::Print() const
{
    std::cout << "Flow shop scheduling problem\n"
              << "Number of jobs: " << numberOfJobs << "\n"
              << "Number of machines: " << numberOfMachines << "\n"
              << "Processing times:\n";
    support::PrintRows(std::cout, processingTimes);
}

bool FlowShopSchedulingProblem::IsValidSchedule(const Schedule& schedule) const
{
    return support::IsPermutation(schedule, numberOfJobs);
}

// T[k][i]: when the job in position i completes on machine k.
double FlowShopSchedulingProblem::EvaluatePermutative(const Schedule& schedule) const
{
    Require(IsValidSchedule(schedule), "Schedule must be permutation of jobs.");
    const Matrix p = InScheduleOrder(processingTimes, schedule);
    const unsigned int n = numberOfJobs, m = numberOfMachines;
    Matrix T(m, std::vector<double>(n));
    // Example: two jobs on two machines, with times 2, 3 on machine 0 and 4, 1 on machine 1 in
    // schedule order. T[0] is 2, 5 and T[1][0] is 6. T[1][1] = max(6, 5) + 1 = 7, the makespan.
    T[0][0] = p[0][0];
    // The first machine has no earlier machine, so its jobs run back to back.
    for (unsigned int i = 1; i < n; ++i)
        T[0][i] = T[0][i - 1] + p[0][i];
    // The first job waits for no earlier job, only for its own previous machine.
    for (unsigned int k = 1; k < m; ++k)
        T[k][0] = T[k - 1][0] + p[k][0];
    // A job starts on machine k once it has finished on machine k-1 and the previous job has
    // finished on machine k.
    for (unsigned int k = 1; k < m; ++k)
        for (unsigned int i = 1; i < n; ++i)
            T[k][i] = std::max(T[k][i - 1], T[k - 1][i]) + p[k][i];
    return T[m - 1][n - 1];
}

// D[0][i]: when the job in position i starts on the first machine; D[k][i] for
// k >= 1: when it leaves machine k-1, which it may do only once it is processed
// there and its predecessor has left machine k.
double FlowShopSchedulingProblem::EvaluateWithBlocking(const Schedule& schedule) const
{
    Require(IsValidSchedule(schedule), "Schedule must be permutation of jobs.");
    const Matrix p = InScheduleOrder(processingTimes, schedule);
    const unsigned int n = numberOfJobs, m = numberOfMachines;
    // There are m + 1 rows because the last row holds when each job leaves the last machine.
    // D[0][0] stays zero, so the first job starts at time zero and passes through unblocked.
    Matrix D(m + 1, std::vector<double>(n));
    for (unsigned int k = 0; k < m; ++k)
        D[k + 1][0] = D[k][0] + p[k][0];
    for (unsigned int i = 1; i < n; ++i) {
        // A job starts on the first machine as soon as its predecessor has left it.
        D[0][i] = D[1][i - 1];
        // Example with times 2, 3 on machine 0 and 4, 1 on machine 1: the first job leaves machine
        // 0 at 2 and machine 1 at 6. The second starts at 2 and finishes on machine 0 at 5, but is
        // blocked there until 6. It then leaves machine 1 at 7.
        for (unsigned int k = 1; k < m; ++k)
            D[k][i] = std::max(D[k - 1][i] + p[k - 1][i], D[k + 1][i - 1]);
        // Nothing follows the last machine, so a job leaves it as soon as it is processed there.
        D[m][i] = D[m - 1][i] + p[m - 1][i];
    }
    return D[m][n - 1];
}

// T[k][i]: when the job in position i completes on machine k. A job that would
// have to wait for machine k starts that much later on every earlier machine
// instead, so that it never waits between machines.
double FlowShopSchedulingProblem::EvaluateNoWait(const Schedule& schedule) const
{
    Require(IsValidSchedule(schedule), "Schedule must be permutation of jobs.");
    const Matrix p = InScheduleOrder(processingTimes, schedule);
    const unsigned int n = numberOfJobs, m = numberOfMachines;
    Matrix T(m, std::vector<double>(n));
    T[0][0] = p[0][0];
    for (unsigned int k = 1; k < m; ++k)
        T[k][0] = T[k - 1][0] + p[k][0];
    for (unsigned int i = 1; i < n; ++i) {
        T[0][i] = T[0][i - 1] + p[0][i];
        for (unsigned int k = 1; k < m; ++k) {
            // If the job reaches machine k no earlier than the machine frees up, it starts at
            // once. Otherwise it starts when the previous job finishes there.
            if (T[k - 1][i] >= T[k][i - 1]) {
                T[k][i] = T[k - 1][i] + p[k][i];
            } else {
                T[k][i] = T[k][i - 1] + p[k][i];
                // The gap is pushed back onto every earlier machine of this job, so it reaches
                // machine k exactly when k frees up. Later machines then compare against the
                // shifted times. Example with times 2, 3 and 4, 1: the second job would finish
                // machine 0 at 5, but machine 1 is busy until 6. It completes at 7, and its
                // machine-0 completion moves from 5 to 6.
                const double delay = T[k][i - 1] - T[k - 1][i];
                for (unsigned int earlier = 0; earlier < k; ++earlier)
                    T[earlier][i] += delay;
            }
        }
    }
    return T[m - 1][n - 1];
}

double FlowShopSchedulingProblem::EvaluatePermutativeAndSave(const Schedule& schedule,
                                                             const std::string& fileName) const
{
    // Each AndSave variant evaluates first, so a rejected schedule writes no file.
    const double value = EvaluatePermutative(schedule);
    SaveSolution(schedule, value, fileName);
    return value;
}

double FlowShopSchedulingProblem::EvaluateWithBlockingAndSave(const Schedule& schedule,
                                                              const std::string& fileName) const
{
    const double value = EvaluateWithBlocking(schedule);
    SaveSolution(schedule, value, fileName);
    return value;
}

double FlowShopSchedulingProblem::EvaluateNoWaitAndSave(const Schedule& schedule,
                                                        const std::string& fileName) const
{
    const double value = EvaluateNoWait(schedule);
    SaveSolution(schedule, value, fileName);
    return value;
}

void FlowShopSchedulingProblem::SaveSolution(const Schedule& schedule, double value,
                                             const std::string& fileName) const
{
    textfile::SaveSolution(schedule, value, fileName);
}

} // namespace velmora
