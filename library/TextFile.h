#ifndef VELMORA_TEXTFILE_H
#define VELMORA_TEXTFILE_H

// The mechanics that the instance, solution and schedule files of all seven
// problems share. A problem class says only which records it reads and writes.
//
// Instance files are plain text: one record per line, values separated by one
// space, counts as unsigned decimal integers, doubles with 17 significant
// digits. On reading, blank lines (empty or spaces only) before any record are
// skipped and anything after a record's values on its line is ignored.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "IData.h"

namespace velmora {
namespace textfile {

// Reads an instance file record by record.
// Throws std::runtime_error "Error opening file <name>" when the file cannot be
// opened, and "Error reading file <name>" when a record line is missing or a
// value cannot be extracted from it.
class RecordReader {
public:
    explicit RecordReader(const std::string& fileName);

    // Reads the next non-blank line and extracts the given values from it in
    // order (counts as unsigned int, everything else as double).
    template <typename... T>
    void Read(T&... values)
    {
        std::istringstream& record = NextRecord();
        ((record >> values), ...);
        if (record.fail())
            Fail();
    }

    // Reads the next non-blank line and extracts `count` doubles from it. The
    // row grows as values are read, so a huge declared count costs no more
    // memory than the line itself holds.
    std::vector<double> ReadRow(unsigned int count);

    // Reads the next non-blank line and returns it as a stream positioned at
    // its start, for records whose length the line itself decides.
    std::istringstream& NextRecord();

    [[noreturn]] void Fail() const;

private:

    std::string fileName;
    std::ifstream file;
    std::string line;
    std::istringstream record;
};

// Writes a text file so that a failure never destroys an existing file: the
// content goes to a temporary file beside the target, which replaces the target
// only on Commit(). A target reached through a symbolic link is replaced at the
// link's destination; a target that is not a regular file (a device, a pipe),
// or one beside which no temporary file can be made, is written directly.
// Throws std::runtime_error "Error opening file <name>" when the target cannot
// be written and "Error writing file <name>" when a write fails.
class FileWriter {
public:
    explicit FileWriter(const std::string& fileName);
    ~FileWriter(); // removes the temporary file unless committed
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // The stream, with precision 17 for doubles.
    std::ostream& Stream();
    // Throws the writing error when the stream has failed.
    void Check();
    // Writes the values of a record separated by single spaces, then a line end.
    template <typename... T>
    void WriteRecord(const T&... values)
    {
        const char* separator = "";
        ((Stream() << separator << values, separator = " "), ...);
        Stream() << '\n';
        Check();
    }
    // Writes a row of a matrix: every value followed by one space, then a line end.
    void WriteRow(const std::vector<double>& row);
    // Completes the file: flushes, closes and moves it into place.
    void Commit();

private:
    [[noreturn]] void FailWriting();

    std::string fileName;
    std::string targetPath; // the file name with symbolic links followed
    std::string writePath; // the temporary file, or the target itself
    bool replaceTarget = false;
    bool committed = false;
    std::ofstream out;
};

// Writes a solution file: every schedule entry followed by one space, a line
// end, then the value (17 significant digits) with no line end after it.
void SaveSolution(const Schedule& schedule, double value, const std::string& fileName);
// The bin packing variant: the value is a count of bins, written as an integer.
void SaveSolution(const Schedule& schedule, unsigned int value, const std::string& fileName);

} // namespace textfile
} // namespace velmora

#endif
