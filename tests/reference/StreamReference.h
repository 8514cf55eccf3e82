#ifndef VELMORA_TESTS_STREAMREFERENCE_H
#define VELMORA_TESTS_STREAMREFERENCE_H

// The reference for the library's file layer: reading and writing instance,
// solution and schedule files with the standard streams, as the library did
// before it converted numbers itself. Stream extraction and insertion in the
// classic locale define the file grammar, oddities included (a plus sign, a
// count written with a minus sign, "1e" or "inf" refused, a value beyond the
// range of a double refused); the library must read every file to the same
// values or the same failure, and write the same bytes. The tests and the
// fuzz targets compare the two.
//
// Each Load here repeats a class's record reads in the class's order and ends
// in its data constructor, whose SetData gives the messages of the values.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "BinPackingProblem.h"
#include "CapacitatedVehicleRoutingProblem.h"
#include "FlowShopSchedulingProblem.h"
#include "IData.h"
#include "KnapsackProblem.h"
#include "LinearAssignmentProblem.h"
#include "Point.h"
#include "QuadraticAssignmentProblem.h"
#include "TravellingSalesmanProblem.h"

namespace velmora {
namespace reference {

// ---- Reading ----

class StreamRecordReader {
public:
    explicit StreamRecordReader(const std::string& fileName) : fileName(fileName), file(fileName)
    {
        // A folder opens as a stream here, but it is no file to read.
        struct stat status;
        if (!file.is_open() || (stat(fileName.c_str(), &status) == 0 && S_ISDIR(status.st_mode)))
            throw std::runtime_error("Error opening file " + fileName);
    }

    template <typename... T>
    void Read(T&... values)
    {
        std::istringstream& record = NextRecord();
        ((record >> values), ...);
        if (record.fail())
            Fail();
    }

    std::vector<double> ReadRow(unsigned int count)
    {
        std::istringstream& values = NextRecord();
        std::vector<double> row;
        for (unsigned int i = 0; i < count; ++i) {
            double value;
            if (!(values >> value))
                Fail();
            row.push_back(value);
        }
        return row;
    }

    std::istringstream& NextRecord()
    {
        do {
            if (!std::getline(file, line))
                Fail();
        } while (line.find_first_not_of(' ') == std::string::npos);
        record.str(line);
        record.clear();
        return record;
    }

    [[noreturn]] void Fail() const { throw std::runtime_error("Error reading file " + fileName); }

private:
    std::string fileName;
    std::ifstream file;
    std::string line;
    std::istringstream record;
};

template <typename Problem>
Problem Load(const std::string& fileName);

template <>
inline KnapsackProblem Load<KnapsackProblem>(const std::string& fileName)
{
    StreamRecordReader file(fileName);
    unsigned int numberOfObjects;
    double knapsackCapacity;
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
    return {numberOfObjects, weights, profits, knapsackCapacity};
}

template <>
inline BinPackingProblem Load<BinPackingProblem>(const std::string& fileName)
{
    StreamRecordReader file(fileName);
    unsigned int numberOfObjects;
    double binCapacity;
    file.Read(numberOfObjects);
    file.Read(binCapacity);
    std::vector<double> weights;
    for (unsigned int i = 0; i < numberOfObjects; ++i) {
        double weight;
        file.Read(weight);
        weights.push_back(weight);
    }
    return {numberOfObjects, weights, binCapacity};
}

template <>
inline LinearAssignmentProblem Load<LinearAssignmentProblem>(const std::string& fileName)
{
    StreamRecordReader file(fileName);
    unsigned int numberOfObjects;
    file.Read(numberOfObjects);
    Matrix costs;
    for (unsigned int r = 0; r < numberOfObjects; ++r)
        costs.push_back(file.ReadRow(numberOfObjects));
    return {numberOfObjects, costs};
}

template <>
inline QuadraticAssignmentProblem Load<QuadraticAssignmentProblem>(const std::string& fileName)
{
    StreamRecordReader file(fileName);
    unsigned int numberOfObjects;
    file.Read(numberOfObjects);
    Matrix flows;
    Matrix distances;
    Matrix costs;
    for (Matrix* matrix : {&flows, &distances, &costs})
        for (unsigned int r = 0; r < numberOfObjects; ++r)
            matrix->push_back(file.ReadRow(numberOfObjects));
    return {numberOfObjects, flows, distances, costs};
}

template <>
inline FlowShopSchedulingProblem Load<FlowShopSchedulingProblem>(const std::string& fileName)
{
    StreamRecordReader file(fileName);
    unsigned int numberOfJobs;
    unsigned int numberOfMachines;
    file.Read(numberOfJobs);
    file.Read(numberOfMachines);
    Matrix processingTimes;
    for (unsigned int k = 0; k < numberOfMachines; ++k)
        processingTimes.push_back(file.ReadRow(numberOfJobs));
    return {numberOfJobs, numberOfMachines, processingTimes};
}

template <>
inline TravellingSalesmanProblem Load<TravellingSalesmanProblem>(const std::string& fileName)
{
    StreamRecordReader file(fileName);
    unsigned int numberOfCities;
    file.Read(numberOfCities);
    std::vector<Point> coordinates;
    for (unsigned int i = 0; i < numberOfCities; ++i) {
        Point city;
        file.Read(city.x, city.y);
        coordinates.push_back(city);
    }
    return {numberOfCities, coordinates};
}

template <>
inline CapacitatedVehicleRoutingProblem
Load<CapacitatedVehicleRoutingProblem>(const std::string& fileName)
{
    StreamRecordReader file(fileName);
    unsigned int numberOfCustomers;
    double vehicleCapacity;
    Point depot;
    file.Read(numberOfCustomers);
    file.Read(vehicleCapacity);
    file.Read(depot.x, depot.y);
    std::vector<double> demands;
    std::vector<Point> coordinates{depot};
    for (unsigned int i = 0; i < numberOfCustomers; ++i) {
        Point customer;
        double demand;
        file.Read(customer.x, customer.y, demand);
        coordinates.push_back(customer);
        demands.push_back(demand);
    }
    return {numberOfCustomers, demands, coordinates, vehicleCapacity};
}

// ScheduleGenerator::Load: the numbers of the first non-blank line.
inline Schedule LoadSchedule(const std::string& fileName)
{
    StreamRecordReader file(fileName);
    std::istringstream& line = file.NextRecord();
    Schedule schedule;
    unsigned int number;
    while (line >> number)
        schedule.push_back(number);
    return schedule;
}

// ---- Writing ----

// The bytes of a file as the streams format them: counts as decimal integers,
// doubles in the default notation with precision 17. The Save functions below
// return the bytes that each class's Save writes.
class StreamWriter {
public:
    StreamWriter() { out.precision(17); }

    template <typename First, typename... Rest>
    StreamWriter& Record(const First& first, const Rest&... rest)
    {
        out << first;
        ((out << ' ' << rest), ...);
        out << '\n';
        return *this;
    }
    template <typename T>
    StreamWriter& Entries(const std::vector<T>& values)
    {
        for (const T& value : values)
            out << value << ' ';
        return *this;
    }
    StreamWriter& Row(const std::vector<double>& row) { return Entries(row).EndLine(); }
    StreamWriter& EndLine()
    {
        out << '\n';
        return *this;
    }
    template <typename T>
    StreamWriter& Value(const T& value)
    {
        out << value;
        return *this;
    }
    std::string Text() const { return out.str(); }

private:
    std::ostringstream out;
};

inline std::string Save(const KnapsackProblem& p)
{
    StreamWriter file;
    file.Record(p.GetNumberOfObjects()).Record(p.GetKnapsackCapacity());
    for (unsigned int i = 0; i < p.GetNumberOfObjects(); ++i)
        file.Record(p.GetWeights()[i], p.GetProfits()[i]);
    return file.Text();
}

inline std::string Save(const BinPackingProblem& p)
{
    StreamWriter file;
    file.Record(p.GetNumberOfObjects()).Record(p.GetBinCapacity());
    for (double weight : p.GetWeights())
        file.Record(weight);
    return file.Text();
}

inline std::string Save(const LinearAssignmentProblem& p)
{
    StreamWriter file;
    file.Record(p.GetNumberOfObjects());
    for (const std::vector<double>& row : p.GetCosts())
        file.Row(row);
    return file.Text();
}

inline std::string Save(const QuadraticAssignmentProblem& p)
{
    StreamWriter file;
    file.Record(p.GetNumberOfObjects());
    for (const Matrix* matrix : {&p.GetFlows(), &p.GetDistances(), &p.GetCosts()})
        for (const std::vector<double>& row : *matrix)
            file.Row(row);
    return file.Text();
}

inline std::string Save(const FlowShopSchedulingProblem& p)
{
    StreamWriter file;
    file.Record(p.GetNumberOfJobs()).Record(p.GetNumberOfMachines());
    for (const std::vector<double>& machine : p.GetProcessingTimes())
        file.Row(machine);
    return file.Text();
}

inline std::string Save(const TravellingSalesmanProblem& p)
{
    StreamWriter file;
    file.Record(p.GetNumberOfCities());
    for (const Point& city : p.GetCoordinates())
        file.Record(city.x, city.y);
    return file.Text();
}

inline std::string Save(const CapacitatedVehicleRoutingProblem& p)
{
    StreamWriter file;
    const std::vector<Point>& points = p.GetCoordinates();
    file.Record(p.GetNumberOfCustomers()).Record(p.GetVehicleCapacity()).Record(points[0].x, points[0].y);
    for (unsigned int customer = 1; customer <= p.GetNumberOfCustomers(); ++customer)
        file.Record(points[customer].x, points[customer].y, p.GetDemands()[customer - 1]);
    return file.Text();
}

// A solution file; the value is a double, or the bin packing's count of bins.
template <typename Value>
std::string SaveSolution(const Schedule& schedule, Value value)
{
    StreamWriter file;
    file.Entries(schedule).EndLine().Value(value);
    return file.Text();
}

// ScheduleGenerator::Save.
inline std::string SaveSchedule(const Schedule& schedule)
{
    return StreamWriter().Entries(schedule).Text();
}

} // namespace reference
} // namespace velmora

#endif
