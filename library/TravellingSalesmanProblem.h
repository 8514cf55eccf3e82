#ifndef VELMORA_TRAVELLINGSALESMANPROBLEM_H
#define VELMORA_TRAVELLINGSALESMANPROBLEM_H

#include <string>
#include <vector>

#include "IData.h"
#include "Point.h"

namespace velmora {

// Symmetric travelling salesman: n cities in the plane. A schedule is a
// permutation of the 1-based city numbers, the order of a round trip; its
// value is the Euclidean length of the closed tour, back from the last city to
// the first. Coordinates may be any finite numbers: negative, shared by
// several cities, however large.
//
// Instance file, one record per line (blank lines skipped on reading):
//   n
//   x y                    n lines; line i holds city i (1-based), stored at
//                          coordinates[i-1]
class TravellingSalesmanProblem : public IData {
public:
    TravellingSalesmanProblem(unsigned int numberOfCities, double minCoordinate,
                              double maxCoordinate, bool integer);
    TravellingSalesmanProblem(unsigned int numberOfCities, const std::vector<Point>& coordinates);
    explicit TravellingSalesmanProblem(const std::string& fileName);

    void Generate(unsigned int numberOfCities, double minCoordinate, double maxCoordinate,
                  bool integer);
    void SetData(unsigned int numberOfCities, const std::vector<Point>& coordinates);

    void Load(const std::string& fileName) override;
    void Save(const std::string& fileName) const override;
    void Print() const override;

    bool IsValidSchedule(const Schedule& schedule) const;
    double Evaluate(const Schedule& schedule) const;
    double EvaluateAndSave(const Schedule& schedule, const std::string& fileName) const;
    void SaveSolution(const Schedule& schedule, double value, const std::string& fileName) const;

    unsigned int GetNumberOfCities() const { return numberOfCities; }
    const std::vector<Point>& GetCoordinates() const { return coordinates; }

private:
    unsigned int numberOfCities = 0;
    std::vector<Point> coordinates;
};

} // namespace velmora

#endif
