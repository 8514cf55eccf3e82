#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "TestFiles.h"
#include "TextFile.h"

using velmora::textfile::FileWriter;
using velmora::textfile::RecordReader;
using velmora::textfile::SaveSolution;

namespace {

// ---- Reading records ----

struct CountAndValue {
    std::string content;
    unsigned int count;
    double value;
};

class RecordReaderAccepts : public ::testing::TestWithParam<CountAndValue> {};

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
    ExpectThrowWithMessage<std::runtime_error>([&] { reader.ReadRow(4294967293u); },
                                               "Error reading file " + name);
}

TEST(RecordReader, NextRecordSkipsBlankLinesAndGivesTheWholeLine)
{
    ScratchFolder folder;
    const std::string name = folder.File("in.txt");
    WriteText(name, "  \n\n3 1 2 x\n");
    RecordReader reader(name);
    std::string rest;
    std::getline(reader.NextRecord(), rest);
    EXPECT_EQ(rest, "3 1 2 x");
}

// ---- Writing files ----

// Writes "1\n12.5 0.1\n" through a FileWriter.
void WriteSample(const std::string& name)
{
    FileWriter file(name);
    file.WriteRecord(1u);
    file.WriteRecord(12.5, 0.1);
    file.Commit();
}

TEST(FileWriter, WritesRecordsAndRowsWithSeventeenDigits)
{
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    {
        FileWriter file(name);
        file.WriteRecord(3u);
        file.WriteRecord(12.5);
        file.WriteRecord(0.1, 3.0, 1e-07, -2.0 / 3);
        file.WriteRow({1.5, 0, 1e300});
        file.Commit();
    }
    EXPECT_EQ(ReadText(name),
              "3\n"
              "12.5\n"
              "0.10000000000000001 3 9.9999999999999995e-08 -0.66666666666666663\n"
              "1.5 0 1.0000000000000001e+300 \n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

TEST(FileWriter, ReplacesAnExistingFileAndKeepsItsPermissions)
{
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    WriteText(name, "old content that is longer than the new one\n");
    ASSERT_EQ(chmod(name.c_str(), 0640), 0);
    WriteSample(name);
    EXPECT_EQ(ReadText(name), "1\n12.5 0.10000000000000001\n");
    struct stat status;
    ASSERT_EQ(stat(name.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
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
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

TEST(FileWriter, LeavesTheOldFileWhenTheWriterIsAbandoned)
{
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    WriteText(name, "old\n");
    {
        FileWriter file(name);
        file.WriteRecord(1u, 2u, 3u);
        file.Stream().flush();
    } // no Commit: an exception left the writing code
    EXPECT_EQ(ReadText(name), "old\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

TEST(FileWriter, ReportsTargetsThatCannotBeOpened)
{
    ScratchFolder folder;
    ASSERT_EQ(mkdir(folder.File("sub").c_str(), 0755), 0);
    WriteText(folder.File("plain"), "old\n");
    for (const std::string& name : {folder.File("missing/out.txt"), folder.File("sub"),
                                    folder.File("sub/"), folder.File("plain/out.txt"),
                                    std::string()}) {
        ExpectThrowWithMessage<std::runtime_error>([&] { WriteSample(name); },
                                                   "Error opening file " + name);
    }
    EXPECT_EQ(ReadText(folder.File("plain")), "old\n");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"plain", "sub"}));
}

TEST(FileWriter, RefusesAReadOnlyFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop the superuser";
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    WriteText(name, "old\n");
    ASSERT_EQ(chmod(name.c_str(), 0444), 0);
    ExpectThrowWithMessage<std::runtime_error>([&] { WriteSample(name); },
                                               "Error opening file " + name);
    EXPECT_EQ(ReadText(name), "old\n");
}

// A name of 250 characters leaves no room for the temporary file's suffix.
TEST(FileWriter, WritesInPlaceWhenNoTemporaryFitsBeside)
{
    ScratchFolder folder;
    const std::string name = folder.File(std::string(250, 'n'));
    WriteSample(name);
    EXPECT_EQ(ReadText(name), "1\n12.5 0.10000000000000001\n");
    WriteText(name, "old content that is longer than the new one\n");
    WriteSample(name);
    EXPECT_EQ(ReadText(name), "1\n12.5 0.10000000000000001\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{std::string(250, 'n')});
}

TEST(FileWriter, RewritesAWritableFileInAFolderThatTakesNoNewFiles)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop the superuser";
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    WriteText(name, "old\n");
    ASSERT_EQ(chmod(folder.path.c_str(), 0555), 0);
    WriteSample(name);
    chmod(folder.path.c_str(), 0755);
    EXPECT_EQ(ReadText(name), "1\n12.5 0.10000000000000001\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

TEST(FileWriter, ReportsAFullDeviceAsWritingErrorAndKeepsTheDevice)
{
    const std::string name = "/dev/full";
    ExpectThrowWithMessage<std::runtime_error>([&] { WriteSample(name); },
                                               "Error writing file " + name);
    struct stat status;
    ASSERT_EQ(stat(name.c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST(FileWriter, WritesIntoAPipeInPlace)
{
    ScratchFolder folder;
    const std::string name = folder.File("pipe");
    ASSERT_EQ(mkfifo(name.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = ReadText(name); });
    WriteSample(name);
    reader.join();
    EXPECT_EQ(received, "1\n12.5 0.10000000000000001\n");
    struct stat status;
    ASSERT_EQ(lstat(name.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"pipe"});
}

TEST(FileWriter, AFailedWriteLeavesTheOldFileByteForByte)
{
    ScratchFolder folder;
    const std::string name = folder.File("out.txt");
    const std::string old = "old content\n";
    WriteText(name, old);
    // A file size limit makes the writes into the temporary file fail.
    rlimit original;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = original;
    limited.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    ExpectThrowWithMessage<std::runtime_error>([&] {
        FileWriter file(name);
        for (int i = 0; i < 1000; ++i)
            file.WriteRecord(0.1, 0.2);
        file.Commit();
    }, "Error writing file " + name);
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(ReadText(name), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

TEST(FileWriter, WritesThroughSymbolicLinks)
{
    ScratchFolder folder;
    ASSERT_EQ(mkdir(folder.File("sub").c_str(), 0755), 0);
    WriteText(folder.File("sub/real.txt"), "old\n");
    ASSERT_EQ(symlink("sub/real.txt", folder.File("relative").c_str()), 0);
    ASSERT_EQ(symlink(folder.File("sub/new.txt").c_str(), folder.File("dangling").c_str()), 0);
    for (const char* link : {"relative", "dangling"}) {
        WriteSample(folder.File(link));
        struct stat status;
        ASSERT_EQ(lstat(folder.File(link).c_str(), &status), 0);
        EXPECT_TRUE(S_ISLNK(status.st_mode)) << link;
    }
    EXPECT_EQ(ReadText(folder.File("sub/real.txt")), "1\n12.5 0.10000000000000001\n");
    EXPECT_EQ(ReadText(folder.File("sub/new.txt")), "1\n12.5 0.10000000000000001\n");
}

// ---- Solution files ----

TEST(SaveSolution, WritesTheScheduleLineThenTheValueWithoutLineEnd)
{
    ScratchFolder folder;
    const std::string name = folder.File("solution.txt");
    SaveSolution({3, 1, 2}, 12.5, name);
    EXPECT_EQ(ReadText(name), "3 1 2 \n12.5");
    SaveSolution({1}, 0.1, name);
    EXPECT_EQ(ReadText(name), "1 \n0.10000000000000001");
    SaveSolution({4, 3, 2, 1}, 2u, name);
    EXPECT_EQ(ReadText(name), "4 3 2 1 \n2");
}

TEST(SaveSolution, ReportsFileErrors)
{
    ScratchFolder folder;
    const std::string missing = folder.File("missing/solution.txt");
    ExpectThrowWithMessage<std::runtime_error>([&] { SaveSolution({1}, 1.0, missing); },
                                               "Error opening file " + missing);
    ExpectThrowWithMessage<std::runtime_error>([&] { SaveSolution({1}, 1u, "/dev/full"); },
                                               "Error writing file /dev/full");
}

} // namespace
