#ifndef VELMORA_TEXTFILE_H
#define VELMORA_TEXTFILE_H

// The mechanics that the instance, solution and schedule files of all seven
// problems share. A problem class says only which records it reads and writes.
//
// Instance files are plain text: one record per line, values separated by one
// space, counts as unsigned decimal integers, doubles with 17 significant
// digits. On reading, blank lines (empty or spaces only) before any record are
// skipped and anything after a record's values on its line is ignored.
//
// The numbers are read and written without streams, for speed, but exactly as
// formatted stream extraction and insertion in the classic locale take and
// give them, oddities included: files written by earlier versions, and files
// edited by hand, read as they always did.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "IData.h"

namespace velmora {
namespace textfile {

// One record line, from which values are extracted in order as `>>` would
// extract them from a stream holding the line: leading white space skipped,
// an optional sign, the longest prefix that can continue a number. Counts wrap
// a minus sign modulo 2^32 and stop at a point ("3.7" gives 3); doubles take
// decimal and exponent notation but no "inf", "nan" or hexadecimal, and a
// value beyond the range of a double is a failure.
class Record {
public:
    explicit Record(std::string_view line) : next(line.data()), end(line.data() + line.size()) {}

    // Returns false, and leaves `value` as it was, when no value can be extracted.
    bool Extract(unsigned int& value);
    bool Extract(double& value);

private:
    const char* next;
    const char* end;
};

// Reads an instance file record by record.
// Throws std::runtime_error "Error opening file <name>" when the file cannot be
// opened, and "Error reading file <name>" when a record line is missing or a
// value cannot be extracted from it.
class RecordReader {
public:
    explicit RecordReader(const std::string& fileName);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // Reads the next non-blank line and extracts the given values from it in
    // order (counts as unsigned int, everything else as double).
    template <typename... T>
    void Read(T&... values)
    {
        Record record = NextRecord();
        if (!(record.Extract(values) && ...))
            Fail();
    }

    // Reads the next non-blank line and extracts `count` doubles from it. The
    // row is sized by what the line can hold, so a huge declared count costs
    // no more memory than the line's length allows.
    std::vector<double> ReadRow(unsigned int count);

    // Reads the next non-blank line, for records whose length the line itself
    // decides. The record is valid until the next read.
    Record NextRecord();

    [[noreturn]] void Fail() const;

private:
    // The next line without its line end; false at the end of the file.
    bool NextLine(std::string_view& line);
    // The next non-blank line; a reading error at the end of the file.
    std::string_view NextRecordLine();
    bool Refill();

    std::string fileName;
    int descriptor = -1;
    std::unique_ptr<char[]> buffer;
    std::size_t capacity = 0;
    std::size_t lineStart = 0; // the first character not yet returned
    std::size_t scanned = 0;   // where the search for the next line end resumes
    std::size_t filled = 0;
    bool atEnd = false;
};

// Writes a text file so that a failure never destroys an existing file: the
// content goes to a temporary file beside the target, which replaces the target
// only on Commit(). A target reached through a symbolic link is replaced at the
// link's destination. The target is written in place where no temporary file
// can take its place but the target itself can be written: a device or a pipe,
// a writable file in a folder that takes no new files, or another user's
// writable file in a folder whose sticky bit forbids replacing it. A full file
// system is no such reason: the save then fails and the old file stays.
// Throws std::runtime_error "Error opening file <name>" when the target cannot
// be written and "Error writing file <name>" when a write fails.
class FileWriter {
public:
    explicit FileWriter(const std::string& fileName);
    ~FileWriter(); // removes the temporary file unless committed
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // The values of a record separated by single spaces, then a line end.
    template <typename First, typename... Rest>
    void WriteRecord(const First& first, const Rest&... rest)
    {
        Append(first);
        ((Append(' '), Append(rest)), ...);
        Append('\n');
    }
    // A row of a matrix: every value followed by one space, then a line end.
    void WriteRow(const std::vector<double>& row)
    {
        WriteEntries(row);
        Append('\n');
    }
    // Every value followed by one space, with no line end.
    template <typename T>
    void WriteEntries(const std::vector<T>& values)
    {
        for (const T& value : values) {
            Append(value);
            Append(' ');
        }
    }
    void EndLine() { Append('\n'); }
    // A single value with nothing after it.
    template <typename T>
    void WriteValue(T value)
    {
        Append(value);
    }
    // Completes the file: writes what is buffered, closes it and moves it into place.
    void Commit();

private:
    static constexpr std::size_t kBufferSize = 1 << 16;
    // Room for the longest number: a sign, 17 digits, a point and an exponent.
    static constexpr std::size_t kNumberRoom = 32;

    void Open();
    void OpenInPlace(const std::string& path);
    // Creates the temporary file beside the target; returns 0 or the error.
    int CreateTemporary(bool replacesAFile, unsigned int replacedMode);
    void Release();
    void Append(unsigned int value);
    void Append(double value);
    void Append(char c)
    {
        if (used == kBufferSize)
            Flush();
        buffer[used++] = c;
    }
    void Flush();
    [[noreturn]] void FailOpening() const;
    [[noreturn]] void FailWriting() const;

    std::string fileName;
    int descriptor = -1;
    std::string target;    // the file name with symbolic links followed
    std::string folder;    // the target's folder, with its slash, or empty
    std::string temporary; // the temporary file, while one is in use
    bool committed = false;
    std::unique_ptr<char[]> buffer;
    std::size_t used = 0;
};

// Writes a solution file: every schedule entry followed by one space, a line
// end, then the value (17 significant digits) with no line end after it.
void SaveSolution(const Schedule& schedule, double value, const std::string& fileName);
// The bin packing variant: the value is a count of bins, written as an integer.
void SaveSolution(const Schedule& schedule, unsigned int value, const std::string& fileName);

} // namespace textfile
} // namespace velmora

#endif
