#ifndef VELMORA_SCHEDULEGENERATOR_H
#define VELMORA_SCHEDULEGENERATOR_H

#include <random>
#include <string>

#include "IData.h"

namespace velmora {

// Schedules for the evaluation dialogs: random permutations and selections of
// 1 to n, and schedule files. It knows nothing of the problems; the caller
// checks a schedule against its instance.
//
// Schedule file: only the first non-blank line counts. It holds 1-based
// numbers separated by white space; reading stops silently at the first text
// that is not an unsigned number. A solution file therefore loads as its
// schedule. Save writes every number followed by one space, no line end.
class ScheduleGenerator {
public:
    ScheduleGenerator(); // seeded from the clock

    // Throw std::invalid_argument when n is 0.
    Schedule RandomPermutation(unsigned int n);
    // Between 1 and n distinct numbers, every size equally likely.
    Schedule RandomSubset(unsigned int n);

    Schedule Load(const std::string& fileName);
    void Save(const Schedule& schedule, const std::string& fileName);

private:
    std::minstd_rand0 engine;
};

} // namespace velmora

#endif
