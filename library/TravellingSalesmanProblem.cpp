/*
 * Builds, checks, stores, prints and evaluates a travelling salesman instance. Each constructor
 * hands its arguments to Generate, SetData or Load, and Load passes what it read to SetData, so
 * typed data and files meet the same checks. Generate and SetData finish every check and copy
 * before they assign either member, so a rejected call leaves the previous cities in place.
 * Evaluate accepts only a permutation of the city numbers; EvaluateAndSave and SaveSolution then
 * hand the schedule and its value to the shared solution file writer.
 */
#include "TravellingSalesmanProblem.h"

#include <cmath>
#include <iostream>

#include "Random.h"
#include "Support.h"
#include "TextFile.h"

namespace velmora {

using support::Require;

namespace {

// A coordinate that is no number or infinite gives tours whose length is no
// number, and an instance file that cannot be read back.
const char* const finiteMessage = "Coordinates of cities must be finite numbers.";

} // namespace

TravellingSalesmanProblem::TravellingSalesmanProblem(unsigned int numberOfCities,
                                                     double minCoordinate, double maxCoordinate,
                                                     bool integer)
{
    Generate(numberOfCities, minCoordinate, maxCoordinate, integer);
}

TravellingSalesmanProblem::TravellingSalesmanProblem(unsigned int numberOfCities,
                                                     const std::vector<Point>& coordinates)
{
    SetData(numberOfCities, coordinates);
}

TravellingSalesmanProblem::TravellingSalesmanProblem(const std::string& fileName)
{
    Load(fileName);
}

void TravellingSalesmanProblem::Generate(unsigned int numberOfCities, double minCoordinate,
                                         double maxCoordinate, bool integer)
{
    // The bounds are truncated first, so the checks below see the bounds the draw will use.
    support::TruncateIfInteger(integer, minCoordinate, maxCoordinate);
    Require(numberOfCities > 0, "Number of cities must be greater than zero.");
    // In integer mode the truncation has already made every bound finite.
    Require(std::isfinite(minCoordinate) && std::isfinite(maxCoordinate), finiteMessage);

    // Drawn into a separate vector, which replaces the cities only once every city has been drawn.
    std::vector<Point> newCoordinates(numberOfCities);
    Random random;
    for (Point& point : newCoordinates) {
        // For each city y is drawn before x; swapping the two changes which coordinates one random
        // sequence gives.
        point.y = support::Draw(random, minCoordinate, maxCoordinate, integer);
        point.x = support::Draw(random, minCoordinate, maxCoordinate, integer);
    }

    this->numberOfCities = numberOfCities;
    coordinates = std::move(newCoordinates);
}

void TravellingSalesmanProblem::SetData(unsigned int numberOfCities,
                                        const std::vector<Point>& coordinates)
{
    Require(numberOfCities > 0, "Number of cities must be greater than zero.");
    Require(coordinates.size() == numberOfCities,
            "Length of array of coordinates of cities must equal to number of cities.");
    Require(support::AllFinite(coordinates), finiteMessage);

    // Copied before anything is assigned, so that a failed allocation changes nothing.
    std::vector<Point> newCoordinates = coordinates;
    this->numberOfCities = numberOfCities;
    this->coordinates = std::move(newCoordinates);
}

void TravellingSalesmanProblem::Load(const std::string& fileName)
{
    textfile::RecordReader file(fileName);
    // Cities are appended one line at a time, so a huge declared count fails at the first missing
    // line instead of reserving memory for it. A count of 0 reads no lines and is then rejected by
    // SetData.
    unsigned int numberOfCities;
    file.Read(numberOfCities);
    std::vector<Point> coordinates;
    for (unsigned int i = 0; i < numberOfCities; ++i) {
        Point city;
        file.Read(city.x, city.y);
        coordinates.push_back(city);
    }
    SetData(numberOfCities, coordinates);
}

void TravellingSalesmanProblem::Save(const std::string& fileName) const
{
    textfile::FileWriter file(fileName);
    // The same layout that Load reads: the count, then one x y line per city in city order.
    file.WriteRecord(numberOfCities);
    for (const Point& point : coordinates)
        file.WriteRecord(point.x, point.y);
    file.Commit();
}

void TravellingSalesmanProblem::Print() const
{
    std::cout << "Travelling salesman problem\n"
              << "Number of cities: " << numberOfCities << "\n"
              << "Coordinates of cities:\n";
    // Cities are shown 1-based, as schedules number them.
    for (unsigned int city = 1; city <= numberOfCities; ++city) {
        const Point& point = coordinates[city - 1];
        std::cout << "city " << city << ": x = " << point.x << " y = " << point.y << "\n";
    }
}

bool TravellingSalesmanProblem::IsValidSchedule(const Schedule& schedule) const
{
    return support::IsPermutation(schedule, numberOfCities);
}

double TravellingSalesmanProblem::Evaluate(const Schedule& schedule) const
{
    Require(IsValidSchedule(schedule), "Schedule must be permutation of cities.");
    // Schedules hold 1-based city numbers, so position k names coordinates[schedule[k] - 1].
    auto city = [&](unsigned int position) -> const Point& {
        return coordinates[schedule[position] - 1];
    };
    double total = 0;
    // Schedule {2, 1, 3} sums the legs 2 to 1 and 1 to 3, then the return leg closes 3 back to 2.
    // With one city the loop does nothing and the return leg joins the city to itself.
    for (unsigned int k = 0; k + 1 < numberOfCities; ++k)
        total += city(k).Distance(city(k + 1));
    return total + city(numberOfCities - 1).Distance(city(0));
}

double TravellingSalesmanProblem::EvaluateAndSave(const Schedule& schedule,
                                                  const std::string& fileName) const
{
    // Evaluate rejects an invalid schedule before anything is written, so no solution file is made
    // for it.
    const double value = Evaluate(schedule);
    SaveSolution(schedule, value, fileName);
    return value;
}

void TravellingSalesmanProblem::SaveSolution(const Schedule& schedule, double value,
                                             const std::string& fileName) const
{
    textfile::SaveSolution(schedule, value, fileName);
}

} // namespace velmora
