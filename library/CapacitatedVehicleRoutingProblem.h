#ifndef VELMORA_CAPACITATEDVEHICLEROUTINGPROBLEM_H
#define VELMORA_CAPACITATEDVEHICLEROUTINGPROBLEM_H

#include <string>
#include <vector>

#include "IData.h"
#include "Point.h"

namespace velmora {

// Capacitated vehicle routing: a depot and n customers in the plane, each
// customer with a demand, and vehicles of one capacity, as many as needed. A
// schedule is a permutation of the 1-based customer numbers, the order of
// service. It is cut into routes from the depot and back: the next customer
// starts a new route when its demand exceeds what is left of the current
// vehicle's capacity. Its value is the Euclidean length of all routes.
//
// The two vectors are indexed differently: customer i (1-based) has its demand
// at demands[i-1] and its position at coordinates[i]; coordinates[0] is the
// depot. Positions may be negative or shared, but not infinite or NaN.
//
// Instance file, one record per line (blank lines skipped on reading):
//   n
//   vehicleCapacity
//   x y                    the depot
//   x y demand             n lines; line i holds customer i (1-based)
class CapacitatedVehicleRoutingProblem : public IData {
public:
    CapacitatedVehicleRoutingProblem(unsigned int numberOfCustomers, double vehicleCapacity,
                                     double minDemand, double maxDemand, double minCoordinate,
                                     double maxCoordinate, bool integer);
    CapacitatedVehicleRoutingProblem(unsigned int numberOfCustomers,
                                     const std::vector<double>& demands,
                                     const std::vector<Point>& coordinates,
                                     double vehicleCapacity);
    explicit CapacitatedVehicleRoutingProblem(const std::string& fileName);

    void Generate(unsigned int numberOfCustomers, double vehicleCapacity, double minDemand,
                  double maxDemand, double minCoordinate, double maxCoordinate, bool integer);
    void SetData(unsigned int numberOfCustomers, const std::vector<double>& demands,
                 const std::vector<Point>& coordinates, double vehicleCapacity);

    void Load(const std::string& fileName) override;
    void Save(const std::string& fileName) const override;
    void Print() const override;

    bool IsValidSchedule(const Schedule& schedule) const;
    double Evaluate(const Schedule& schedule) const;
    double EvaluateAndSave(const Schedule& schedule, const std::string& fileName) const;
    void SaveSolution(const Schedule& schedule, double value, const std::string& fileName) const;

    unsigned int GetNumberOfCustomers() const { return numberOfCustomers; }
    const std::vector<double>& GetDemands() const { return demands; }
    const std::vector<Point>& GetCoordinates() const { return coordinates; }
    double GetVehicleCapacity() const { return vehicleCapacity; }

private:
    unsigned int numberOfCustomers = 0;
    std::vector<double> demands;
    std::vector<Point> coordinates;
    double vehicleCapacity = 0;
};

} // namespace velmora

#endif
