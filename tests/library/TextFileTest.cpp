/*
 * Checks the text file library against standard streams and against the file system. Record and
 * RecordReader must extract counts and doubles exactly as formatted stream extraction does. They
 * must skip blank lines, and they must throw "Error opening file" or "Error reading file" followed
 * by the path. FileWriter and SaveSolution must write the same bytes as a stream of precision 17.
 * They must leave the target as it was until Commit succeeds, whether the writing is abandoned or
 * fails on a file size limit, a full device or a full file system. They must keep the target's
 * mode and owner, and write in place into pipes, through symbolic links and in folders that take
 * no new files. Helper types change process-wide state for one scope: a file size limit, the
 * effective user, or a mounted tmpfs.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <random>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "Differential.h"
#include "TestFiles.h"
#include "TextFile.h"

using velmora::textfile::FileWriter;
using velmora::textfile::Record;
using velmora::textfile::RecordReader;
using velmora::textfile::SaveSolution;
namespace reference = velmora::reference;

namespace {

// ---- Extracting values ----

// Lines that formatted stream extraction reads in surprising ways. The library
// must extract from each what a stream extracts, value by value and bit for
// bit, and fail where the stream fails.
const char* const kOddLines[] = {
    // signs and partial numbers
    "+3", "-3", "-0", "+-3", "--3", "- 3", "+", "-", ".", "-.", "+.5", "-.5", "5.", "5.e3",
    "1e", "1e+", "1e-", "1E5", "1e+05", "1e-007", "1e5.5", "1e5e5", "1.2.3", "1-2-3", "1+2",
    ".e5", "0e", "00012", "-000", "0x1p3", "0X10", "1,5", "1;2", "3.7", "12abc",
    // words that some conversions take
    "inf", "-inf", "INF", "infinity", "nan", "-nan", "NAN(1)", "e5", "E",
    // the edges of the types
    "4294967295", "4294967296", "-4294967295", "-4294967296", "00000000004294967295",
    "99999999999999999999", "1.7976931348623157e308", "1.7976931348623158e308",
    "1.7976931348623159e308", "-1.7976931348623159e308", "1e308", "1e309", "1e999", "-1e999",
    "1e99999999999999999999", "0e99999999999999999999", "2.2250738585072014e-308",
    "2.2250738585072011e-308", "4.9406564584124654e-324", "2.4703282292062328e-324",
    "2.4703282292062327e-324", "3e-324", "2e-324", "1e-400", "-1e-400", "1e-99999999999999999999",
    "9007199254740993", "9007199254740993.0000000000000000001", "9007199254740995",
    "0.1000000000000000055511151231257827021181583404541015625",
    "123456789012345678901234567890123456789",
    "0.00000000000000000000000000000000000000000000000000000000000000000000000000001e-250",
    // white space of every kind, and what ends a number
    " 3", "\t3", "\v3", "\f3", "\r3", "3\r", "3\t4", "3\v4 5",
    "3\x80", "\xc2\xa0\x33", "\xd9\xa3", "1 2 3 4 5 6 7", "0.5 1e3 -2 +4 7.25e-3 8",
};

// Selects the type a step extracts: Count reads into an unsigned int, Value into a double.
enum class Kind { Count, Value };

// Extracts values in the given order from a Record and from a stream holding
// the same line, until both fail; every result must agree.
void ExpectExtractionLikeStreams(const std::string& line, const std::vector<Kind>& kinds)
{
    // The record and the stream get the same text, so each step compares one extraction on
    // identical input.
    Record record(line);
    std::istringstream stream(line);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE("value " + std::to_string(i + 1) +
                     (kinds[i] == Kind::Count ? " as a count" : " as a double"));
        bool extracted, streamed;
        if (kinds[i] == Kind::Count) {
            unsigned int value = 7, expected = 7;
            extracted = record.Extract(value);
            // The stream's bool conversion is false once failbit is set, so after a first failure
            // every later stream read also fails.
            streamed = static_cast<bool>(stream >> expected);
            if (extracted && streamed) {
                EXPECT_EQ(value, expected);
            }
        } else {
            double value = 7, expected = 7;
            extracted = record.Extract(value);
            streamed = static_cast<bool>(stream >> expected);
            if (extracted && streamed) {
                EXPECT_TRUE(reference::Same(value, expected))
                    << value << " instead of " << expected;
            }
        }
        // A mismatch in success ends this order, because the positions of the two readers would
        // differ from then on. Once both have failed, there is nothing left to compare.
        ASSERT_EQ(extracted, streamed);
        if (!extracted)
            return;
    }
}

TEST(Record, ExtractsWhatStreamExtractionExtracts)
{
    // The four orders read each line as all counts, as all doubles, and as alternating types
    // starting each way. This shows how a partial number left by one type is taken up by the next.
    const Kind c = Kind::Count, v = Kind::Value;
    const std::vector<Kind> orders[] = {
        {c, c, c, c, c, c, c, c}, {v, v, v, v, v, v, v, v}, {c, v, c, v, c, v}, {v, c, v, c, v, c},
    };
    std::vector<std::string> lines(std::begin(kOddLines), std::end(kOddLines));
    lines.push_back(std::string("3\0 4", 4)); // a NUL byte ends a number like any letter
    // Five thousand leading zeros make the mantissa far longer than any fixed buffer, and the
    // exponent puts the value far below the smallest double.
    lines.push_back(std::string(5000, '0') + "1e-5000");
    // It is 1 at the 401st decimal place scaled by 1e400, so the exact value is 0.1. The digits
    // must be kept, not cut, for the result to match the stream.
    lines.push_back("0." + std::string(400, '0') + "1e400");
    // Four hundred nines exceed the double range of about 1.8e308 and the 32-bit count range, so
    // both types take the out-of-range path.
    lines.push_back(std::string(400, '9'));
    for (const std::string& line : lines) {
        SCOPED_TRACE("line \"" + line + "\"");
        for (const std::vector<Kind>& order : orders)
            ExpectExtractionLikeStreams(line, order);
    }
}

// ---- Reading records ----

struct CountAndValue {
    // The file text, and the count and double that the first two records must yield.
    std::string content;
    unsigned int count;
    double value;
};

class RecordReaderAccepts : public ::testing::TestWithParam<CountAndValue> {};

// Reads one count then one double, each from its own non-blank record.
TEST_P(RecordReaderAccepts, ACountLineAndAValueLine)
{
    ScratchFolder folder;
    const std::string name = folder.File("in.txt");
    WriteText(name, GetParam().content);
    RecordReader reader(name);
    unsigned int count = 0;
    double value = 0;
    reader.Read(count);
    reader.Read(value);
    EXPECT_EQ(count, GetParam().count);
    EXPECT_EQ(value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Lines, RecordReaderAccepts, ::testing::Values(
    CountAndValue{"3\n2.5\n", 3, 2.5},
    CountAndValue{"\n  \n3\n\n   \n2.5\n", 3, 2.5},      // blank lines anywhere
    CountAndValue{"3\n2.5", 3, 2.5},                     // no final line end
    CountAndValue{"3 and more\n2.5 7\nextra line\n", 3, 2.5}, // rest of a line ignored
    CountAndValue{"  3\n\t2.5\n", 3, 2.5},               // leading white space in a record
    CountAndValue{"3\r\n2.5\r\n", 3, 2.5},               // carriage returns end the number
    CountAndValue{"+3\n1e-007\n", 3, 1e-07},
    CountAndValue{"3.7\n1e-07\n", 3, 1e-7},
    CountAndValue{"-3\n0.10000000000000001\n", 4294967293u, 0.1}));

// Each file lacks a valid count record or a valid value record after it.
class RecordReaderRejects : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordReaderRejects, WithTheReadingMessage)
{
    ScratchFolder folder;
    const std::string name = folder.File("in.txt");
    WriteText(name, GetParam());
    RecordReader reader(name);
    ExpectThrowWithMessage<std::runtime_error>([&] {
        unsigned int count;
        double value;
        reader.Read(count);
        reader.Read(value);
    }, "Error reading file " + name);
}

INSTANTIATE_TEST_SUITE_P(Lines, RecordReaderRejects, ::testing::Values(
    "", "\n \n", "3\n", "3\n  \n", "3\n\t\n2.5\n", "3\n\r\n2.5\n", "x\n2.5\n", "3\nabc\n",
    "4294967296\n1\n"));

TEST(RecordReader, ReportsMissingFilesAndFoldersAsOpeningError)
{
    ScratchFolder folder;
    ASSERT_EQ(mkdir(folder.File("sub").c_str(), 0755), 0);
    // A folder, with or without a trailing slash, cannot be opened for reading as a file.
    for (const std::string& name : {folder.File("missing.txt"), folder.File("sub"),
                                    folder.File("sub/")}) {
        ExpectThrowWithMessage<std::runtime_error>([&] { RecordReader reader(name); },
                                                   "Error opening file " + name);
    }
}

TEST(RecordReader, ReadsSeveralValuesFromOneRecord)
{
    ScratchFolder folder;
    const std::string name = folder.File("in.txt");
    WriteText(name, "1.5 2.5\n7\n");
    RecordReader reader(name);
    double a = 0, b = 0;
    // Both values come from the first record. The next record, "7", holds only one value, so the
    // second call below fails.
    reader.Read(a, b);
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, 2.5);
    ExpectThrowWithMessage<std::runtime_error>([&] { reader.Read(a, b); },
                                               "Error reading file " + name);
}

TEST(RecordReader, ReadsRowsOfTheGivenLength)
{
    ScratchFolder folder;
    const std::string name = folder.File("in.txt");
    WriteText(name, "1 2 3 4\n\n5 6\n");
    RecordReader reader(name);
    // Only the first three values of "1 2 3 4" are taken, and the rest of that line is dropped.
    // The next non-blank record, "5 6", is one value short, so the second call throws.
    EXPECT_EQ(reader.ReadRow(3), (std::vector<double>{1, 2, 3}));
    ExpectThrowWithMessage<std::runtime_error>([&] { reader.ReadRow(3); },
                                               "Error reading file " + name);
}

TEST(RecordReader, AHugeRowCountFailsWithoutAllocatingIt)
{
    ScratchFolder folder;
    const std::string name = folder.File("in.txt");
    WriteText(name, "1 2 3\n");
    RecordReader reader(name);
    // At 8 bytes a double, 4294967293 values would need about 34 GB. The single three-value line
    // must make the call fail, not an allocation.
    ExpectThrowWithMessage<std::runtime_error>([&] { reader.ReadRow(4294967293u); },
                                               "Error reading file " + name);
}

TEST(RecordReader, NextRecordSkipsBlankLinesAndGivesTheWholeLine)
{
    ScratchFolder folder;
    const std::string name = folder.File("in.txt");
    WriteText(name, "  \n\n3 1 2 x 4\n5\n");
    RecordReader reader(name);
    Record record = reader.NextRecord();
    unsigned int numbers[3] = {};
    for (unsigned int& number : numbers)
        ASSERT_TRUE(record.Extract(number));
    EXPECT_EQ(numbers[2], 2u);
    unsigned int after = 0;
    EXPECT_FALSE(record.Extract(after));
}

// The reader takes the file in pieces: lines longer than a piece, numbers cut
// at a piece's end, and long runs of blank lines read as the streams read them.
TEST(RecordReader, ReadsAcrossItsBufferAsTheStreamsDo)
{
    ScratchFolder folder;
    const std::string name = folder.File("in.txt");
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> draw(-1000, 1000);
    std::ostringstream text;
    text.precision(17);
    // The file starts with 70000 empty lines and a line of 100000 spaces before the count, then
    // one row of 20000 values.
    text << std::string(70000, '\n') << std::string(100000, ' ') << "\n" << 20000 << "\n";
    for (int i = 0; i < 20000; ++i)
        text << draw(random) << ' ';
    text << "\n";
    for (int i = 0; i < 30000; ++i) {
        text << draw(random) << ' ' << draw(random) << "\n";
        // Every thousandth pair is followed by a line of 70000 spaces. That makes 30 such lines
        // between the pairs.
        if (i % 1000 == 0)
            text << std::string(70000, ' ') << "\n";
    }
    text << 1.5; // no line end
    WriteText(name, text.str());

    RecordReader reader(name);
    reference::StreamRecordReader expected(name);
    // The two counts start unequal, so a reader that left its output untouched could not pass the
    // comparison. The pairs below use unequal starting values for the same reason.
    unsigned int count = 0, expectedCount = 1;
    reader.Read(count);
    expected.Read(expectedCount);
    ASSERT_EQ(count, expectedCount);
    // The row is read with the count just read, which the assertion above makes equal to 20000.
    EXPECT_TRUE(reference::Same(reader.ReadRow(count), expected.ReadRow(count)));
    for (int i = 0; i < 30000; ++i) {
        double a = 0, b = 0, expectedA = 1, expectedB = 1;
        reader.Read(a, b);
        expected.Read(expectedA, expectedB);
        ASSERT_TRUE(reference::Same(a, expectedA) && reference::Same(b, expectedB)) << "line " << i;
    }
    double last = 0;
    reader.Read(last);
    EXPECT_EQ(last, 1.5);
    // Nothing follows the unterminated last value, so one more read finds no record and throws.
    ExpectThrowWithMessage<std::runtime_error>([&] { reader.Read(last); },
                                               "Error reading file " + name);
}

// ---- Writing files ----

// Writes "1\n12.5 0.10000000000000001\n" through a FileWriter.
void WriteSample(const std::string& name)
{
    FileWriter file(name);
    file.WriteRecord(1u);
    file.WriteRecord(12.5, 0.1);
    file.Commit();
}

// The value 0.1 shows as 0.10000000000000001 at 17 significant digits.
const std::string kSample = "1\n12.5 0.10000000000000001\n";

// Writes far more than the writer holds in memory at once.
void WriteMuch(const std::string& name)
{
    // Each record is two doubles of 17 digits and a line end, 40 bytes. The 20000 records come to
    // about 800000 bytes, well past the 64-byte limit of FileSizeLimit.
    FileWriter file(name);
    for (int i = 0; i < 20000; ++i)
        file.WriteRecord(0.1, 0.2);
    file.Commit();
}

// While it lives, writes beyond 64 bytes into any file fail.
class FileSizeLimit {
public:
    FileSizeLimit()
    {
        // The original limits are saved so the destructor can put them back. Only the soft limit
        // is lowered, because an unprivileged process could not raise a lowered hard limit again.
        getrlimit(RLIMIT_FSIZE, &original);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of taking the
        // signal's default action, which ends the process.
        handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = original;
        limited.rlim_cur = 64;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit original;
    void (*handler)(int);
};

// Permission bits do not stop the superuser; while it lives, a test run by
// the superuser acts as an ordinary user. Files it must reach need the
// permissions that such a user needs.
constexpr uid_t kOrdinaryUser = 64002;
// Owner given to files that must belong to someone other than the user the test switches to.
constexpr uid_t kOtherUser = 64001;

class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
        // Only the superuser switches. Any other user is already subject to permission bits.
        if (geteuid() == 0) {
            // The group is changed first, because once the effective user is no longer root the
            // process can no longer set its group.
            EXPECT_EQ(setegid(kOrdinaryUser), 0);
            EXPECT_EQ(seteuid(kOrdinaryUser), 0);
            switched = true;
        }
    }
    ~AsOrdinaryUser()
    {
        if (switched) {
            // This is the reverse of the constructor's order: root must come back before the group
            // can be restored.
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
    }

private:
    bool switched = false;
};

TEST(FileWriter, WritesRecordsAndRowsWithSeventeenDigits)
{
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    {
        FileWriter file(name);
        file.WriteRecord(3u);
        file.WriteRecord(12.5);
        // One record can hold several values, separated by single spaces. Written with 17
        // significant digits, 1e-07 becomes 9.9999999999999995e-08.
        file.WriteRecord(0.1, 3.0, 1e-07, -2.0 / 3);
        // A row puts a space after every value, the last one included, before its line end.
        file.WriteRow({1.5, 0, 1e300});
        // Entries carry a trailing space after each entry and no line end, so EndLine supplies it.
        // WriteValue then leaves the file without a final line end.
        file.WriteEntries(std::vector<unsigned int>{4, 2});
        file.EndLine();
        file.WriteValue(2.5);
        file.Commit();
    }
    EXPECT_EQ(ReadFile(name),
              "3\n"
              "12.5\n"
              "0.10000000000000001 3 9.9999999999999995e-08 -0.66666666666666663\n"
              "1.5 0 1.0000000000000001e+300 \n"
              "4 2 \n"
              "2.5");
    // Only the target remains: no temporary file is left beside it.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

// The doubles at the edges of the format and of the type, and random ones of
// every kind, each written by the library and by a stream of precision 17.
std::vector<double> ValuesToWrite()
{
    using limits = std::numeric_limits<double>;
    // Fixed edge cases: signed zeros, subnormals, the normal range limits, infinities, NaNs of
    // both signs, the integers around 2^53, and values where the switch to exponent notation
    // happens.
    std::vector<double> values = {
        0.0, -0.0, limits::denorm_min(), -limits::denorm_min(), limits::min(),
        limits::min() - limits::denorm_min(), limits::max(), limits::lowest(), limits::infinity(),
        -limits::infinity(), limits::quiet_NaN(), -limits::quiet_NaN(), limits::epsilon(),
        9007199254740991.0, 9007199254740992.0, 9007199254740994.0, -9007199254740992.0,
        1e15, 1e16, 1e17, 99999999999999984.0, 1e21, 1e22, 123456789012345678.0, 0.1, 1.0 / 3,
        2.0 / 3, 1e-4, 1e-5, 0.000123456789, 9.9999999999999995e-05, 12.5, 3, 1e300, 1e-300,
    };
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 30000; ++i) {
        // Random 64-bit patterns reinterpreted as doubles cover every exponent, subnormals and NaN
        // payloads in proportion to their bit space.
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
    }
    for (int i = 0; i < 3000; ++i) {
        const std::int64_t offset = static_cast<std::int64_t>(random() % 2001) - 1000;
        // Values within 1000 of 2^53 = 9007199254740992, where the spacing of doubles becomes 2,
        // so odd offsets round to an even neighbour.
        const double nearTop = 9007199254740992.0 + static_cast<double>(offset);
        values.push_back(nearTop);
        // An integer shifted right by 0 to 63 bits has a random width, so integers of every
        // magnitude up to 2^64 are converted.
        values.push_back(static_cast<double>(random() >> (random() % 64)));
        values.push_back(std::uniform_real_distribution<double>(0, 1000)(random));
        // Shifting right by 11 leaves 53 bits, which a double holds exactly. Exponents from -1100
        // to 1099 then scale it from the subnormals up past the largest double into infinity.
        values.push_back(std::ldexp(static_cast<double>(random() >> 11),
                                    static_cast<int>(random() % 2200) - 1100));
    }
    return values;
}

TEST(FileWriter, WritesTheBytesThatStreamsWrite)
{
    const std::vector<double> values = ValuesToWrite();
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    reference::StreamWriter expected;
    {
        FileWriter file(name);
        for (double value : values) {
            file.WriteRecord(value);
            expected.Record(value);
        }
        // Groups of seven consecutive values form rows. The condition stops before a remainder
        // shorter than seven, which is left out.
        for (std::size_t i = 0; i + 7 <= values.size(); i += 7) {
            const std::vector<double> row(values.begin() + i, values.begin() + i + 7);
            file.WriteRow(row);
            expected.Row(row);
            file.WriteRecord(values[i], values[i + 1], values[i + 2]);
            expected.Record(values[i], values[i + 1], values[i + 2]);
        }
        // 4294967295 is the largest 32-bit count. Zero and the one- and two-digit values check the
        // shortest outputs.
        const std::vector<unsigned int> counts = {0, 1, 9, 10, 4294967295u, 4294967293u, 300};
        for (unsigned int count : counts) {
            file.WriteRecord(count);
            expected.Record(count);
        }
        file.WriteEntries(counts);
        expected.Entries(counts);
        file.Commit();
    }
    // Line by line, so that a difference shows the value that caused it.
    std::istringstream written(ReadFile(name)), streamed(expected.Text());
    std::string line, expectedLine;
    int lines = 0;
    // The expected text drives the loop, so a file that is too short and one that is too long are
    // both caught.
    while (std::getline(streamed, expectedLine)) {
        ASSERT_TRUE(std::getline(written, line)) << "the file ends early";
        ASSERT_EQ(line, expectedLine) << "line " << lines + 1;
        ++lines;
    }
    EXPECT_FALSE(std::getline(written, line)) << "the file goes on";
    // The whole-text comparison also checks the final line end, which the getline loop cannot see.
    EXPECT_EQ(ReadFile(name), expected.Text());
}

TEST(FileWriter, ReplacesAnExistingFileAndKeepsItsPermissionsAndOwner)
{
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    const bool superuser = geteuid() == 0;
    // 0777 is more than the mask lets a new file have.
    for (const mode_t mode : {0640, 0777, 02755}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        // The old content is longer than kSample, so bytes left over from a rewrite without
        // truncation would show in the comparison.
        WriteText(name, "old content that is longer than the new one\n");
        if (superuser) {
            // Only the superuser may give a file away, so the owner is checked in that case alone.
            ASSERT_EQ(chown(name.c_str(), kOtherUser, kOtherUser), 0);
        }
        ASSERT_EQ(chmod(name.c_str(), mode), 0);
        const mode_t mask = umask(022);
        WriteSample(name);
        umask(mask);
        EXPECT_EQ(ReadFile(name), kSample);
        struct stat status;
        ASSERT_EQ(stat(name.c_str(), &status), 0);
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file type.
        EXPECT_EQ(status.st_mode & 07777, mode);
        if (superuser) {
            EXPECT_EQ(status.st_uid, kOtherUser);
            EXPECT_EQ(status.st_gid, kOtherUser);
        }
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
    }
}

TEST(FileWriter, GivesANewFileTheUsualPermissions)
{
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    const mode_t mask = umask(022);
    WriteSample(name);
    umask(mask);
    struct stat status;
    ASSERT_EQ(stat(name.c_str(), &status), 0);
    // A new file gets 0666 less the mask 022, which is 0644.
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

TEST(FileWriter, LeavesTheOldFileWhenTheWriterIsAbandoned)
{
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    WriteText(name, "old\n");
    {
        FileWriter file(name);
        // Each record is "1 2 3\n", 6 bytes, so about 120000 bytes are written before the writer
        // is dropped.
        for (int i = 0; i < 20000; ++i)
            file.WriteRecord(1u, 2u, 3u);
    } // no Commit: an exception left the writing code
    EXPECT_EQ(ReadFile(name), "old\n");
    // The destructor without Commit must also remove whatever temporary file was made.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

TEST(FileWriter, ReportsTargetsThatCannotBeOpened)
{
    ScratchFolder folder;
    ASSERT_EQ(mkdir(folder.File("sub").c_str(), 0755), 0);
    WriteText(folder.File("plain"), "old\n");
    for (const std::string& name : {folder.File("missing/out.txt"), folder.File("sub"),
                                    folder.File("sub/"), folder.File("plain/out.txt"),
                                    folder.File(std::string(256, 'n')), std::string()}) {
        ExpectThrowWithMessage<std::runtime_error>([&] { WriteSample(name); },
                                                   "Error opening file " + name);
    }
    EXPECT_EQ(ReadFile(folder.File("plain")), "old\n");
    // No temporary file survives any of the failures.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"plain", "sub"}));
}

TEST(FileWriter, RefusesAReadOnlyFile)
{
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    WriteText(name, "old\n");
    ASSERT_EQ(chmod(name.c_str(), 0444), 0);
    // The folder takes new files: only the file's own bits stand in the way.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
    // Switched only after the chmod calls, which needs the original user for a folder it owns.
    AsOrdinaryUser user;
    ExpectThrowWithMessage<std::runtime_error>([&] { WriteSample(name); },
                                               "Error opening file " + name);
    EXPECT_EQ(ReadFile(name), "old\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

TEST(FileWriter, RewritesAWritableFileInAFolderThatTakesNoNewFiles)
{
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    WriteText(name, "old content that is longer than the new one\n");
    ASSERT_EQ(chmod(name.c_str(), 0666), 0);
    // A folder of mode 0555 refuses new entries, so no temporary file can be made beside the
    // target and the writer has to rewrite the file itself.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
    {
        AsOrdinaryUser user;
        WriteSample(name);
    }
    // Runs after the ordinary user's scope ends, so the original owner restores write access for
    // the folder's cleanup.
    chmod(folder.Path().c_str(), 0755);
    EXPECT_EQ(ReadFile(name), kSample);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

// In /tmp and folders like it, the sticky bit lets only a file's owner replace
// it; another user who may write the file rewrites it in place.
TEST(FileWriter, RewritesAnotherUsersWritableFileInAStickyFolder)
{
    // chown to another user requires the superuser.
    if (geteuid() != 0)
        GTEST_SKIP() << "a file of another user can only be made by the superuser";
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    WriteText(name, "old content that is longer than the new one\n");
    ASSERT_EQ(chown(name.c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(chmod(name.c_str(), 0666), 0);
    ASSERT_EQ(chmod(folder.Path().c_str(), 01777), 0);
    {
        AsOrdinaryUser user;
        WriteSample(name);
    }
    EXPECT_EQ(ReadFile(name), kSample);
    struct stat status;
    ASSERT_EQ(stat(name.c_str(), &status), 0);
    // The unchanged owner and mode show the file was rewritten in place, not replaced by a new
    // file belonging to the ordinary user.
    EXPECT_EQ(status.st_uid, kOtherUser);
    EXPECT_EQ(status.st_mode & 07777, 0666u);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

TEST(FileWriter, ReportsAFullDeviceAsWritingErrorAndKeepsTheDevice)
{
    const std::string name = "/dev/full";
    // /dev/full opens normally but every write fails for lack of space, so the error is reported
    // as writing, not opening.
    ExpectThrowWithMessage<std::runtime_error>([&] { WriteSample(name); },
                                               "Error writing file " + name);
    struct stat status;
    ASSERT_EQ(stat(name.c_str(), &status), 0);
    // A character device still stands at the path, so the writer did not replace it with a regular
    // file.
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST(FileWriter, WritesIntoAPipeInPlace)
{
    ScratchFolder folder;
    const std::string name = folder.File("pipe");
    ASSERT_EQ(mkfifo(name.c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO for writing blocks until a reader opens it, so the reading thread must start
    // before the write.
    std::thread reader([&] { received = ReadFile(name); });
    WriteSample(name);
    reader.join();
    EXPECT_EQ(received, kSample);
    struct stat status;
    ASSERT_EQ(lstat(name.c_str(), &status), 0);
    // lstat confirms the path is still a FIFO and was not replaced by a regular file.
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"pipe"});
}

TEST(FileWriter, AFailedWriteLeavesTheOldFileByteForByte)
{
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    const std::string old = "old content\n";
    WriteText(name, old);
    {
        // The limit applies to every file the process writes, so the copy being written fails past
        // 64 bytes while the 12-byte original is untouched.
        FileSizeLimit limit;
        ExpectThrowWithMessage<std::runtime_error>([&] { WriteMuch(name); },
                                                   "Error writing file " + name);
    }
    EXPECT_EQ(ReadFile(name), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

// The temporary file's name must fit wherever the target's does, or a long
// name would go without the protection: its name is the target's, shortened
// at a character's boundary to leave room for the suffix.
TEST(FileWriter, ProtectsFilesWithTheLongestNames)
{
    ScratchFolder folder;
    std::string accented;
    for (int i = 0; i < 127; ++i)
        accented += "\xc3\xa9"; // é
    // The names are 246 and 255 plain bytes, and 127 two-byte characters plus "x", which is also
    // 255 bytes.
    for (const std::string& base : {std::string(246, 'n'), std::string(255, 'n'), accented + "x"}) {
        SCOPED_TRACE("a name of " + std::to_string(base.size()) + " bytes");
        const std::string name = folder.File(base);
        const std::string old = "old content\n";
        WriteText(name, old);
        {
            FileSizeLimit limit;
            ExpectThrowWithMessage<std::runtime_error>([&] { WriteMuch(name); },
                                                       "Error writing file " + name);
        }
        EXPECT_EQ(ReadFile(name), old);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{base});
        {
            // With the writer open and uncommitted, the temporary file exists beside the target,
            // so its name can be inspected.
            FileWriter file(name);
            file.WriteRecord(1u);
            const std::vector<std::string> names = folder.Names();
            ASSERT_EQ(names.size(), 2u);
            // The folder holds exactly two names, so whichever is not the target is the temporary
            // file.
            const std::string& temporary = names[0] == base ? names[1] : names[0];
            ASSERT_LE(temporary.size(), 255u);
            const std::size_t kept = temporary.rfind(".tmp");
            ASSERT_NE(kept, std::string::npos);
            EXPECT_EQ(temporary.substr(0, kept), base.substr(0, kept));
            // A UTF-8 continuation byte has the form 10xxxxxx. If the first byte dropped from the
            // base were one, the cut would fall inside a character; for example, cutting an é
            // between 0xC3 and 0xA9 leaves 0xA9 here.
            EXPECT_NE(static_cast<unsigned char>(base[kept]) & 0xC0, 0x80) << "a character is cut";
            file.Commit();
        }
        EXPECT_EQ(ReadFile(name), "1\n");
        EXPECT_EQ(folder.Names(), std::vector<std::string>{base});
        // Removing the target makes the next name start with an empty folder, so the count of two
        // names stays exact.
        std::remove(name.c_str());
    }
}

// A small file system mounted for one test; unmounted when the test ends.
class SmallFileSystem {
public:
    // Mounting tmpfs needs the superuser. errno is saved right after mount so that a test can
    // report why mounting failed.
    SmallFileSystem(const std::string& path, const char* options) : path(path)
    {
        mkdir(path.c_str(), 0755);
        mounted = mount("tmpfs", path.c_str(), "tmpfs", 0, options) == 0;
        error = errno;
    }
    ~SmallFileSystem()
    {
        if (mounted)
            umount2(path.c_str(), MNT_DETACH);
    }
    // Copies are deleted because each copy's destructor would unmount the same path.
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    std::string File(const std::string& name) const { return path + "/" + name; }
    std::vector<std::string> Names() const { return NamesIn(path); }

    const std::string path;
    bool mounted = false;
    int error = 0;
};

// Fills the file system's free blocks with a new file.
void FillUp(const std::string& name)
{
    // Opened with O_TRUNC, so it starts empty whatever was there.
    const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(descriptor, 0) << std::strerror(errno);
    const std::string block(4096, 'f');
    // Writes 4096-byte blocks until write returns 0 or -1, the latter normally because the device
    // has no space left.
    while (write(descriptor, block.data(), block.size()) > 0) {
    }
    close(descriptor);
}

// A full file system is no reason to write over the old file: when the new
// content finds no room, the old one must stay as it was.
TEST(FileWriter, KeepsTheOldFileWhenTheFileSystemIsFull)
{
    ScratchFolder folder;
    // Four inodes: the root folder, the target and a filler leave one free.
    SmallFileSystem small(folder.File("small"), "size=64k,nr_inodes=4");
    if (!small.mounted)
        GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(small.error)
                     << "): mounting needs the superuser";
    const std::string name = small.File("out.txt");
    const std::string old(3000, 'o');
    WriteText(name, old);
    // After this the file system has no free data blocks, though one inode is still free.
    FillUp(small.File("filler"));

    SCOPED_TRACE("no room for the content");
    ExpectThrowWithMessage<std::runtime_error>([&] { WriteMuch(name); },
                                               "Error writing file " + name);
    EXPECT_EQ(ReadFile(name), old);
    // The failed attempt leaves no temporary file behind.
    EXPECT_EQ(small.Names(), (std::vector<std::string>{"filler", "out.txt"}));

    SCOPED_TRACE("no inode left for a new file");
    // The empty file takes the last free inode, so no temporary file can even be created now.
    WriteText(small.File("last"), "");
    ExpectThrowWithMessage<std::runtime_error>([&] { WriteMuch(name); },
                                               "Error writing file " + name);
    EXPECT_EQ(ReadFile(name), old);
    EXPECT_EQ(small.Names(), (std::vector<std::string>{"filler", "last", "out.txt"}));
}

TEST(FileWriter, WritesThroughSymbolicLinks)
{
    ScratchFolder folder;
    ASSERT_EQ(mkdir(folder.File("sub").c_str(), 0755), 0);
    WriteText(folder.File("sub/real.txt"), "old\n");
    // The relative link is resolved from the link's own folder, not the current directory.
    ASSERT_EQ(symlink("sub/real.txt", folder.File("relative").c_str()), 0);
    // The dangling link names a file that does not exist yet, so writing through it must create
    // sub/new.txt.
    ASSERT_EQ(symlink(folder.File("sub/new.txt").c_str(), folder.File("dangling").c_str()), 0);
    for (const char* link : {"relative", "dangling"}) {
        WriteSample(folder.File(link));
        struct stat status;
        ASSERT_EQ(lstat(folder.File(link).c_str(), &status), 0);
        // Each path must still be a link afterwards and not a regular file put in its place.
        EXPECT_TRUE(S_ISLNK(status.st_mode)) << link;
    }
    EXPECT_EQ(ReadFile(folder.File("sub/real.txt")), kSample);
    EXPECT_EQ(ReadFile(folder.File("sub/new.txt")), kSample);
}

std::string LinkDestination(const std::string& link)
{
    char destination[PATH_MAX];
    // readlink does not add a terminating NUL, so the string is built from the returned length.
    // "(no link)" makes a failure show up plainly in the comparisons.
    const ssize_t length = readlink(link.c_str(), destination, sizeof destination);
    return length < 0 ? "(no link)" : std::string(destination, static_cast<std::size_t>(length));
}

// Links that loop name no file: saving to them fails as opening them does,
// and the links stay.
TEST(FileWriter, RefusesLinksThatLoop)
{
    ScratchFolder folder;
    // a and b point at each other and self at itself, so resolving any of them fails as a loop.
    ASSERT_EQ(symlink("b", folder.File("a").c_str()), 0);
    ASSERT_EQ(symlink("a", folder.File("b").c_str()), 0);
    ASSERT_EQ(symlink("self", folder.File("self").c_str()), 0);
    for (const char* link : {"a", "b", "self"}) {
        const std::string name = folder.File(link);
        ExpectThrowWithMessage<std::runtime_error>([&] { WriteSample(name); },
                                                   "Error opening file " + name);
        ExpectThrowWithMessage<std::runtime_error>([&] { RecordReader reader(name); },
                                                   "Error opening file " + name);
    }
    EXPECT_EQ(LinkDestination(folder.File("a")), "b");
    EXPECT_EQ(LinkDestination(folder.File("b")), "a");
    EXPECT_EQ(LinkDestination(folder.File("self")), "self");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a", "b", "self"}));
}

// ---- Solution files ----

TEST(SaveSolution, WritesTheScheduleLineThenTheValueWithoutLineEnd)
{
    ScratchFolder folder;
    const std::string name = folder.File("solution.txt");
    // Each schedule entry is followed by a space, and the schedule line ends; the value follows
    // with no line end.
    SaveSolution({3, 1, 2}, 12.5, name);
    EXPECT_EQ(ReadFile(name), "3 1 2 \n12.5");
    SaveSolution({1}, 0.1, name);
    EXPECT_EQ(ReadFile(name), "1 \n0.10000000000000001");
    // An unsigned value such as 2u is written as a plain integer.
    SaveSolution({4, 3, 2, 1}, 2u, name);
    EXPECT_EQ(ReadFile(name), "4 3 2 1 \n2");
}

TEST(SaveSolution, WritesTheBytesThatStreamsWrite)
{
    ScratchFolder folder;
    const std::string name = folder.File("solution.txt");
    const std::vector<double> values = ValuesToWrite();
    const velmora::Schedule schedule = {300, 1, 4294967295u, 0, 17};
    // Every 97th value gives a few hundred samples of the edge cases and random doubles.
    for (std::size_t i = 0; i < values.size(); i += 97) {
        SaveSolution(schedule, values[i], name);
        ASSERT_EQ(ReadFile(name), reference::SaveSolution(schedule, values[i])) << values[i];
    }
    // The unsigned overload is checked at zero, one, a three-digit value and the largest 32-bit
    // count.
    for (unsigned int bins : {0u, 1u, 300u, 4294967295u}) {
        SaveSolution(schedule, bins, name);
        EXPECT_EQ(ReadFile(name), reference::SaveSolution(schedule, bins));
    }
}

TEST(SaveSolution, ReportsFileErrors)
{
    ScratchFolder folder;
    const std::string missing = folder.File("missing/solution.txt");
    ExpectThrowWithMessage<std::runtime_error>([&] { SaveSolution({1}, 1.0, missing); },
                                               "Error opening file " + missing);
    // /dev/full opens but refuses data, so this failure comes from writing.
    ExpectThrowWithMessage<std::runtime_error>([&] { SaveSolution({1}, 1u, "/dev/full"); },
                                               "Error writing file /dev/full");
}

} // namespace
