/*
 * Produces random schedules and reads and writes schedule files. RandomPermutation fills 1 to n
 * and shuffles them with the generator's own clock-seeded engine. RandomSubset builds on it by
 * cutting a random prefix. Load and Save go through the text file reader and writer.
 */
#include "ScheduleGenerator.h"

#include <algorithm>
#include <numeric>

#include "Random.h"
#include "Support.h"
#include "TextFile.h"

namespace velmora {

ScheduleGenerator::ScheduleGenerator()
    : engine(ClockSeed())
{
}

Schedule ScheduleGenerator::RandomPermutation(unsigned int n)
{
    support::Require(n > 0, "Number of elements must be greater than zero.");
    Schedule schedule(n);
    std::iota(schedule.begin(), schedule.end(), 1u);
    std::shuffle(schedule.begin(), schedule.end(), engine);
    return schedule;
}

Schedule ScheduleGenerator::RandomSubset(unsigned int n)
{
    Schedule schedule = RandomPermutation(n);
    // Drawing 0 to n-1 always leaves at least one number; n = 4 and dropped = 3 leaves one.
    const unsigned int dropped = std::uniform_int_distribution<unsigned int>(0, n - 1)(engine);
    schedule.erase(schedule.begin(), schedule.begin() + dropped);
    return schedule;
}

Schedule ScheduleGenerator::Load(const std::string& fileName)
{
    textfile::RecordReader file(fileName);
    // Only the first non-blank line is read; a file without one throws std::runtime_error.
    textfile::Record line = file.NextRecord();
    Schedule schedule;
    unsigned int number;
    while (line.Extract(number))
        schedule.push_back(number);
    return schedule;
}

void ScheduleGenerator::Save(const Schedule& schedule, const std::string& fileName)
{
    support::Require(!schedule.empty(), "Schedule is empty.");
    textfile::FileWriter file(fileName);
    file.WriteEntries(schedule);
    // Without Commit the writer's destructor deletes its temporary file, and the target stays
    // unchanged.
    file.Commit();
}

} // namespace velmora
