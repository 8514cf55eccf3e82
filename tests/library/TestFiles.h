#ifndef VELMORA_TESTS_TESTFILES_H
#define VELMORA_TESTS_TESTFILES_H

// What the library tests share: a scratch folder per test, removed with
// everything in it when the test ends; tables of failing calls with their exact
// messages; instances loaded from a text.

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "IData.h"
#include "ScratchDir.h"

// The names in a folder, sorted.
inline std::vector<std::string> NamesIn(const std::string& path)
{
    std::vector<std::string> names;
    if (DIR* folder = opendir(path.c_str())) {
        while (const dirent* entry = readdir(folder)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(folder);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A test's folder (ScratchDir.h) that also lists what it holds.
class ScratchFolder : public ScratchDir {
public:
    // The names in the folder, sorted: shows leftover temporary files.
    std::vector<std::string> Names() const { return NamesIn(Path()); }
};

inline void WriteText(const std::string& fileName, const std::string& content)
{
    std::ofstream(fileName, std::ios::binary) << content;
}

// Runs `action` and returns what it wrote to standard output.
template <typename Action>
std::string CaptureStdout(Action action)
{
    std::ostringstream captured;
    std::streambuf* original = std::cout.rdbuf(captured.rdbuf());
    try {
        action();
    } catch (...) {
        std::cout.rdbuf(original);
        throw;
    }
    std::cout.rdbuf(original);
    return captured.str();
}

// Expects `action` to throw exactly `Exception` with exactly `message`.
template <typename Exception, typename Action>
void ExpectThrowWithMessage(Action action, const std::string& message)
{
    try {
        action();
        ADD_FAILURE() << "no exception, expected: " << message;
    } catch (const Exception& e) {
        EXPECT_EQ(e.what(), message);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "wrong exception type, message: " << e.what();
    }
}

// One row of a table of failing calls: what is tried and the message it must give.
struct FailingCall {
    std::string what;
    std::function<void()> call;
    std::string message;
};

template <typename Exception>
void ExpectFailures(const std::vector<FailingCall>& table)
{
    for (const FailingCall& row : table) {
        SCOPED_TRACE(row.what);
        ExpectThrowWithMessage<Exception>(row.call, row.message);
    }
}

// An objective of a problem class and its variant that writes the solution
// file; a failure table names them "<name>" and "<name> and save".
template <typename Problem>
struct ObjectiveWithFile {
    std::string name;
    double (Problem::*evaluate)(const velmora::Schedule&) const;
    double (Problem::*evaluateAndSave)(const velmora::Schedule&, const std::string&) const;
};

// Expects each schedule to fail IsValidSchedule and every objective, plain and
// with its file variant, to refuse it with `message`, leaving the folder empty.
template <typename Problem>
void ExpectInvalidSchedulesWriteNoFile(const ScratchFolder& folder, const Problem& problem,
                                       const std::vector<velmora::Schedule>& schedules,
                                       const std::string& message,
                                       const std::vector<ObjectiveWithFile<Problem>>& objectives)
{
    const std::string name = folder.File("solution.txt");
    for (const velmora::Schedule& schedule : schedules) {
        EXPECT_FALSE(problem.IsValidSchedule(schedule));
        std::vector<FailingCall> calls;
        for (const auto& objective : objectives)
            calls.push_back({objective.name,
                             [&] { (problem.*objective.evaluate)(schedule); }, message});
        for (const auto& objective : objectives)
            calls.push_back({objective.name + " and save",
                             [&] { (problem.*objective.evaluateAndSave)(schedule, name); },
                             message});
        ExpectFailures<std::invalid_argument>(calls);
    }
    EXPECT_TRUE(folder.Names().empty());
}

// Writes `content` into a file of the folder and loads a problem from it.
template <typename Problem>
Problem LoadText(const ScratchFolder& folder, const std::string& content)
{
    const std::string name = folder.File("instance.txt");
    WriteText(name, content);
    return Problem(name);
}

// The message of a file that LoadText wrote but could not read.
inline std::string ReadingError(const ScratchFolder& folder)
{
    return "Error reading file " + folder.File("instance.txt");
}

// For failure tables: Loading<Problem>(folder)(content) is the call that loads
// `content` as an instance file.
template <typename Problem>
auto Loading(const ScratchFolder& folder)
{
    return [&folder](const std::string& content) -> std::function<void()> {
        return [&folder, content] { LoadText<Problem>(folder, content); };
    };
}


#endif
