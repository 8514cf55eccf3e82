/*
 * Holds a vehicle routing instance: a depot and customers with positions and demands, plus one
 * vehicle capacity. It scores a service order by the total length of the routes that order is cut
 * into. Constructors forward to Generate, SetData or Load, and Load parses raw records and leaves
 * every rule to SetData. Each setter validates and copies into locals before touching a member, so
 * a rejected call changes nothing. Save and Load share one record order, and coordinates keeps the
 * depot at index 0 ahead of the customers.
 */
#include "CapacitatedVehicleRoutingProblem.h"

#include <cmath>
#include <iostream>

#include "Random.h"
#include "Support.h"
#include "TextFile.h"

namespace velmora {

using support::Require;

namespace {

// Checked after every other rule: a position that is not finite makes every
// route length meaningless, and a saved instance holding one could never be
// read back. Any finite position, however far out, is a valid one.
const char* const nonFiniteCoordinates =
    "Coordinates of depot and customers must be finite numbers.";

} // namespace

CapacitatedVehicleRoutingProblem::CapacitatedVehicleRoutingProblem(
    unsigned int numberOfCustomers, double vehicleCapacity, double minDemand, double maxDemand,
    double minCoordinate, double maxCoordinate, bool integer)
{
    Generate(numberOfCustomers, vehicleCapacity, minDemand, maxDemand, minCoordinate,
             maxCoordinate, integer);
}

CapacitatedVehicleRoutingProblem::CapacitatedVehicleRoutingProblem(
    unsigned int numberOfCustomers, const std::vector<double>& demands,
    const std::vector<Point>& coordinates, double vehicleCapacity)
{
    SetData(numberOfCustomers, demands, coordinates, vehicleCapacity);
}

CapacitatedVehicleRoutingProblem::CapacitatedVehicleRoutingProblem(const std::string& fileName)
{
    Load(fileName);
}

void CapacitatedVehicleRoutingProblem::Generate(unsigned int numberOfCustomers,
                                                double vehicleCapacity, double minDemand,
                                                double maxDemand, double minCoordinate,
                                                double maxCoordinate, bool integer)
{
    // Runs before any check, so the demand rules and the finiteness test judge the bounds as they
    // will be used for drawing.
    support::TruncateIfInteger(integer, vehicleCapacity, minDemand, maxDemand, minCoordinate,
                               maxCoordinate);
    const auto fits = [&](double demand) {
        return support::IsPositive(demand) && demand <= vehicleCapacity;
    };
    Require(numberOfCustomers > 0, "Number of customers must be greater than zero.");
    Require(support::IsPositive(vehicleCapacity), "Vehicle capacity must be greater than zero.");
    Require(fits(minDemand), "Minimal demand must be greater than zero and less than or equal to vehicle capacity.");
    Require(fits(maxDemand), "Maximal demand must be greater than zero and less than or equal to vehicle capacity.");
    // In integer mode the bounds are already truncated, so only real mode
    // can get here with an infinite or NaN bound.
    Require(std::isfinite(minCoordinate) && std::isfinite(maxCoordinate), nonFiniteCoordinates);

    std::vector<double> newDemands(numberOfCustomers);
    // The depot first, then customers 1 to n.
    std::vector<Point> newCoordinates(numberOfCustomers + std::size_t(1));
    Random random;
    // Demands are drawn before any point, and each point draws y before x. Reordering these draws
    // would hand the same random sequence to other fields.
    for (double& demand : newDemands)
        demand = support::Draw(random, minDemand, maxDemand, integer);
    for (Point& point : newCoordinates) {
        point.y = support::Draw(random, minCoordinate, maxCoordinate, integer);
        point.x = support::Draw(random, minCoordinate, maxCoordinate, integer);
    }

    // Members are assigned only after every draw, so the instance changes only once the new data
    // is complete.
    this->numberOfCustomers = numberOfCustomers;
    demands = std::move(newDemands);
    coordinates = std::move(newCoordinates);
    this->vehicleCapacity = vehicleCapacity;
}

void CapacitatedVehicleRoutingProblem::SetData(unsigned int numberOfCustomers,
                                               const std::vector<double>& demands,
                                               const std::vector<Point>& coordinates,
                                               double vehicleCapacity)
{
    Require(numberOfCustomers > 0, "Number of customers must be greater than zero.");
    // The coordinates are checked before the capacity, against the order of
    // the parameters.
    Require(coordinates.size() == numberOfCustomers + std::size_t(1),
            "Length of array of coordinates of depot and customers must equal to number of customers + 1.");
    Require(support::IsPositive(vehicleCapacity), "Vehicle capacity must be greater than zero.");
    support::CheckList(demands, numberOfCustomers,
        "Length of array of demands of customers must equal to number of customers.",
        [&](double demand) { return support::IsPositive(demand) && demand <= vehicleCapacity; },
        "Demand of customer must be greater than zero and less than or equal to vehicle capacity.");
    // Covers the depot at coordinates[0] as well as every customer.
    Require(support::AllFinite(coordinates), nonFiniteCoordinates);

    // Copied before anything is assigned, so that a failed allocation changes nothing.
    std::vector<double> newDemands = demands;
    std::vector<Point> newCoordinates = coordinates;
    this->numberOfCustomers = numberOfCustomers;
    this->demands = std::move(newDemands);
    this->coordinates = std::move(newCoordinates);
    this->vehicleCapacity = vehicleCapacity;
}

void CapacitatedVehicleRoutingProblem::Load(const std::string& fileName)
{
    textfile::RecordReader file(fileName);
    unsigned int numberOfCustomers;
    double vehicleCapacity;
    Point depot;
    file.Read(numberOfCustomers);
    file.Read(vehicleCapacity);
    file.Read(depot.x, depot.y);
    std::vector<double> demands;
    // Seeding the vector with the depot puts customer i at coordinates[i], the layout SetData
    // checks and Evaluate indexes.
    std::vector<Point> coordinates{depot};
    // Each customer record holds its position and then its demand, so one line feeds both vectors.
    // A count of zero reads no records, and SetData then rejects it.
    for (unsigned int i = 0; i < numberOfCustomers; ++i) {
        Point customer;
        double demand;
        file.Read(customer.x, customer.y, demand);
        coordinates.push_back(customer);
        demands.push_back(demand);
    }
    SetData(numberOfCustomers, demands, coordinates, vehicleCapacity);
}

void CapacitatedVehicleRoutingProblem::Save(const std::string& fileName) const
{
    textfile::FileWriter file(fileName);
    file.WriteRecord(numberOfCustomers);
    file.WriteRecord(vehicleCapacity);
    // Mirrors Load: a depot line, then one x y demand line per customer. The demand index is
    // offset by one from the coordinate index.
    file.WriteRecord(coordinates[0].x, coordinates[0].y);
    for (unsigned int customer = 1; customer <= numberOfCustomers; ++customer)
        file.WriteRecord(coordinates[customer].x, coordinates[customer].y,
                         demands[customer - 1]);
    file.Commit();
}

void CapacitatedVehicleRoutingProblem::Print() const
{
    std::cout << "Capacitated vehicle routing problem\n"
              << "Vehicle capacity: " << vehicleCapacity << "\n"
              << "Depot coordinates: x = " << coordinates[0].x << " y = " << coordinates[0].y
              << "\n"
              << "Number of customers: " << numberOfCustomers << "\n"
              << "Coordinates and demands of customers:\n";
    for (unsigned int customer = 1; customer <= numberOfCustomers; ++customer)
        std::cout << "customer " << customer << ": x = " << coordinates[customer].x
                  << " y = " << coordinates[customer].y << " demand = " << demands[customer - 1]
                  << "\n";
}

bool CapacitatedVehicleRoutingProblem::IsValidSchedule(const Schedule& schedule) const
{
    return support::IsPermutation(schedule, numberOfCustomers);
}

double CapacitatedVehicleRoutingProblem::Evaluate(const Schedule& schedule) const
{
    Require(IsValidSchedule(schedule), "Schedule must be permutation of customers.");
    // The permutation check also ensures that each schedule entry indexes coordinates directly and
    // indexes demands after subtracting one.
    const Point& depot = coordinates[0];
    // A customer whose demand equals what is left still joins the route.
    double remaining = vehicleCapacity - demands[schedule[0] - 1];
    // The first route always starts at the depot and goes to the first scheduled customer.
    double total = depot.Distance(coordinates[schedule[0]]);
    // Example: depot (0,0), capacity 10, customer 1 at (3,0) with demand 6, customer 2 at (3,4)
    // with demand 5, schedule 1 2. The first leg is 3 with 4 left. Demand 5 exceeds 4, so the
    // route returns home (3) and a new one runs from the depot to (3,4) (5), leaving 5. The final
    // return adds 5, for a total of 16.
    for (unsigned int k = 1; k < numberOfCustomers; ++k) {
        const Point& previous = coordinates[schedule[k - 1]];
        const Point& current = coordinates[schedule[k]];
        const double demand = demands[schedule[k] - 1];
        if (remaining >= demand) {
            remaining -= demand;
            total += previous.Distance(current);
        } else {
            // Starts a new route: the previous customer drives back to the depot, and a fresh
            // vehicle, reduced by this demand, drives out to the current customer.
            total += previous.Distance(depot);
            remaining = vehicleCapacity - demand;
            total += depot.Distance(current);
        }
    }
    // Closes the last route with the return from the final customer to the depot.
    return total + coordinates[schedule[numberOfCustomers - 1]].Distance(depot);
}

double CapacitatedVehicleRoutingProblem::EvaluateAndSave(const Schedule& schedule,
                                                         const std::string& fileName) const
{
    // Evaluation runs first, so an invalid schedule throws before the solution file is written.
    const double value = Evaluate(schedule);
    SaveSolution(schedule, value, fileName);
    return value;
}

void CapacitatedVehicleRoutingProblem::SaveSolution(const Schedule& schedule, double value,
                                                    const std::string& fileName) const
{
    textfile::SaveSolution(schedule, value, fileName);
}

} // namespace velmora
