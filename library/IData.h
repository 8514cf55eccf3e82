#ifndef VELMORA_IDATA_H
#define VELMORA_IDATA_H

#include <string>
#include <vector>

namespace velmora {

// A candidate solution: 1-based element numbers (objects, jobs, cities or
// customers). For the knapsack it is a selection, for the six other problems
// a permutation of 1 to n.
using Schedule = std::vector<unsigned int>;

// A matrix of doubles as a vector of rows.
using Matrix = std::vector<std::vector<double>>;

// A problem instance as the program owns it: it can be read from and written
// to a text file, printed, and deleted through this interface.
class IData {
public:
    virtual ~IData() {}
    virtual void Load(const std::string& fileName) = 0;
    virtual void Save(const std::string& fileName) const = 0;
    virtual void Print() const = 0;
};

} // namespace velmora

#endif
