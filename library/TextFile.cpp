#include "TextFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace textfile {

namespace {

[[noreturn]] void FailOpening(const std::string& fileName)
{
    throw std::runtime_error("Error opening file " + fileName);
}

bool IsBlank(const std::string& line)
{
    return line.find_first_not_of(' ') == std::string::npos;
}

// Follows symbolic links to the path whose content a write should replace, so
// that a link stays a link. The destination need not exist yet.
std::string ResolveLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::string destination(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), &destination[0], destination.size());
        if (length < 0)
            return path;
        destination.resize(static_cast<std::size_t>(length));
        if (destination.empty() || destination[0] != '/') {
            const std::size_t slash = path.rfind('/');
            if (slash != std::string::npos)
                destination = path.substr(0, slash + 1) + destination;
        }
        path = destination;
    }
    return path; // a loop of links: opening the file will fail
}

// The permission bits a new file gets from the process's file creation mask.
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

RecordReader::RecordReader(const std::string& fileName)
    : fileName(fileName), file(fileName)
{
    // A folder opens as a stream here, but it is no file to read.
    struct stat status;
    if (!file.is_open() || (stat(fileName.c_str(), &status) == 0 && S_ISDIR(status.st_mode)))
        FailOpening(fileName);
}

std::istringstream& RecordReader::NextRecord()
{
    do {
        if (!std::getline(file, line))
            Fail();
    } while (IsBlank(line));
    record.str(line);
    record.clear();
    return record;
}

std::vector<double> RecordReader::ReadRow(unsigned int count)
{
    std::istringstream& values = NextRecord();
    std::vector<double> row;
    for (unsigned int i = 0; i < count; ++i) {
        double value;
        if (!(values >> value))
            Fail();
        row.push_back(value);
    }
    return row;
}

void RecordReader::Fail() const
{
    throw std::runtime_error("Error reading file " + fileName);
}

FileWriter::FileWriter(const std::string& fileName)
    : fileName(fileName)
{
    if (fileName.empty())
        FailOpening(fileName);
    targetPath = ResolveLinks(fileName);
    struct stat status;
    const bool exists = stat(targetPath.c_str(), &status) == 0;
    // Devices and pipes are written in place: renaming over them would replace
    // the device node itself.
    replaceTarget = !exists || S_ISREG(status.st_mode);
    writePath = targetPath;
    if (replaceTarget) {
        // Without the check a read-only target would silently be replaced by
        // the rename, which needs only the folder to be writable.
        if (exists && access(targetPath.c_str(), W_OK) != 0)
            FailOpening(fileName);
        writePath += ".tmpXXXXXX";
        const int descriptor = mkstemp(&writePath[0]);
        if (descriptor >= 0) {
            close(descriptor);
        } else {
            // No temporary beside the target (a folder that only lets its
            // files be rewritten, or a name too long for the suffix): write
            // in place, as a plain save would, rather than refuse the file.
            replaceTarget = false;
            writePath = targetPath;
        }
    }
    out.open(writePath, std::ios::out | std::ios::trunc);
    bool ready = out.is_open();
    if (ready && replaceTarget) {
        // The open stream keeps writing whatever the new bits say.
        if (exists) {
            // Keeps the owner when the superuser saves someone else's file.
            // Anyone else can only keep their own, and a failure is harmless:
            // the file then belongs to its writer, as a new file would.
            const int ownerKept = chown(writePath.c_str(), status.st_uid, status.st_gid);
            static_cast<void>(ownerKept);
        }
        ready = chmod(writePath.c_str(), exists ? (status.st_mode & 07777) : NewFileMode()) == 0;
    }
    if (!ready) {
        out.close();
        if (replaceTarget)
            std::remove(writePath.c_str());
        FailOpening(fileName);
    }
    out.precision(17);
}

FileWriter::~FileWriter()
{
    if (out.is_open())
        out.close();
    if (replaceTarget && !committed)
        std::remove(writePath.c_str());
}

std::ostream& FileWriter::Stream()
{
    return out;
}

void FileWriter::Check()
{
    if (out.fail())
        FailWriting();
}

void FileWriter::WriteRow(const std::vector<double>& row)
{
    for (double value : row) {
        out << value << ' ';
        Check();
    }
    out << '\n';
    Check();
}

void FileWriter::Commit()
{
    out.flush();
    Check();
    out.close();
    Check();
    if (replaceTarget && std::rename(writePath.c_str(), targetPath.c_str()) != 0)
        FailWriting();
    committed = true;
}

void FileWriter::FailWriting()
{
    throw std::runtime_error("Error writing file " + fileName);
}

namespace {

template <typename Value>
void WriteSolution(const Schedule& schedule, Value value, const std::string& fileName)
{
    FileWriter file(fileName);
    for (unsigned int number : schedule) {
        file.Stream() << number << ' ';
        file.Check();
    }
    file.Stream() << '\n' << value;
    file.Check();
    file.Commit();
}

} // namespace

void SaveSolution(const Schedule& schedule, double value, const std::string& fileName)
{
    WriteSolution(schedule, value, fileName);
}

void SaveSolution(const Schedule& schedule, unsigned int value, const std::string& fileName)
{
    WriteSolution(schedule, value, fileName);
}

} // namespace textfile
} // namespace velmora
