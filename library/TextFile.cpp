#include "TextFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <locale.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace textfile {

namespace {

// The system's own limit on the symbolic links that one name may pass through.
constexpr int kMaxLinks = 40;
constexpr std::size_t kReadChunk = 1 << 16;

[[noreturn]] void FailOpening(const std::string& fileName)
{
    throw std::runtime_error("Error opening file " + fileName);
}

// The white space that stream extraction skips in the classic locale.
bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Only spaces count: a tab or a carriage return makes a line a record, one
// from which no value can be read.
bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(' ') == std::string_view::npos;
}

// The conversion of the streams, strtod in the "C" locale, which also decides
// the numbers that std::from_chars declines as out of range: a value too small
// for a double becomes zero or a subnormal, one too large fails.
bool ConvertLikeStreams(const std::string& number, double& value)
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    char* stop = nullptr;
    const double result = strtod_l(number.c_str(), &stop, classic);
    if (stop != number.c_str() + number.size() || std::isinf(result))
        return false;
    value = result;
    return true;
}

} // namespace

// ---- Reading ----

bool Record::Extract(unsigned int& value)
{
    while (next != end && IsSpace(*next))
        ++next;
    const char* p = next;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-'))
        ++p;
    const char* const digits = p;
    unsigned int result = 0;
    bool overflow = false;
    for (; p != end && IsDigit(*p); ++p) {
        const unsigned int digit = static_cast<unsigned int>(*p - '0');
        overflow |= result > (UINT_MAX - digit) / 10;
        result = result * 10 + digit;
    }
    next = p;
    if (p == digits || overflow)
        return false;
    value = negative ? 0u - result : result;
    return true;
}

bool Record::Extract(double& value)
{
    while (next != end && IsSpace(*next))
        ++next;
    // A stream takes a sign, digits with at most one point, then an exponent
    // if a digit came before it. std::from_chars reads the same form, except
    // that it takes no plus sign and would take "inf" and "nan", which a
    // stream refuses.
    const char* const start = next;
    const char* number = start; // from_chars takes a minus sign itself
    const char* digits = start;
    if (digits != end && *digits == '+')
        number = digits = start + 1;
    else if (digits != end && *digits == '-')
        ++digits;
    if (digits == end || !(IsDigit(*digits) || *digits == '.'))
        return false;
    double result;
    const std::from_chars_result converted = std::from_chars(number, end, result);
    next = converted.ptr;
    if (converted.ec == std::errc::invalid_argument)
        return false;
    // An exponent without digits ("1e", "2E+"), which from_chars leaves
    // unread, makes the stream fail; a second exponent only ends the number.
    if (next != end && (*next | 0x20) == 'e' &&
        std::find_if(number, next, [](char c) { return (c | 0x20) == 'e'; }) == next)
        return false;
    if (converted.ec == std::errc()) {
        value = result;
        return true;
    }
    return ConvertLikeStreams(std::string(start, next), value);
}

RecordReader::RecordReader(const std::string& fileName)
    : fileName(fileName)
{
    descriptor = open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        FailOpening(fileName);
    // A folder opens, but it is no file to read.
    struct stat status;
    const bool known = fstat(descriptor, &status) == 0;
    if (known && S_ISDIR(status.st_mode)) {
        close(descriptor);
        FailOpening(fileName);
    }
    // A small file is read in one piece, a larger one in pieces.
    capacity = kReadChunk;
    if (known && S_ISREG(status.st_mode) && status.st_size >= 0 &&
        static_cast<std::size_t>(status.st_size) < kReadChunk)
        capacity = std::max<std::size_t>(static_cast<std::size_t>(status.st_size) + 1, 256);
    buffer.reset(new char[capacity]);
}

RecordReader::~RecordReader()
{
    close(descriptor);
}

bool RecordReader::Refill()
{
    if (atEnd)
        return false;
    // The unfinished line moves to the front; a line longer than the buffer
    // makes it grow.
    if (lineStart > 0) {
        std::memmove(buffer.get(), buffer.get() + lineStart, filled - lineStart);
        filled -= lineStart;
        scanned -= lineStart;
        lineStart = 0;
    }
    if (filled == capacity) {
        std::unique_ptr<char[]> larger(new char[capacity * 2]);
        std::memcpy(larger.get(), buffer.get(), filled);
        buffer = std::move(larger);
        capacity *= 2;
    }
    for (;;) {
        const ssize_t count = read(descriptor, buffer.get() + filled, capacity - filled);
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
            return true;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // A read error ends the file, as it ends a stream.
        atEnd = true;
        return false;
    }
}

bool RecordReader::NextLine(std::string_view& line)
{
    for (;;) {
        const char* const data = buffer.get();
        if (const void* found = std::memchr(data + scanned, '\n', filled - scanned)) {
            const std::size_t lineEnd =
                static_cast<std::size_t>(static_cast<const char*>(found) - data);
            line = std::string_view(data + lineStart, lineEnd - lineStart);
            lineStart = scanned = lineEnd + 1;
            return true;
        }
        scanned = filled;
        if (!Refill()) {
            // The last line may lack its line end.
            if (lineStart == filled)
                return false;
            line = std::string_view(buffer.get() + lineStart, filled - lineStart);
            lineStart = scanned = filled;
            return true;
        }
    }
}

std::string_view RecordReader::NextRecordLine()
{
    std::string_view line;
    do {
        if (!NextLine(line))
            Fail();
    } while (IsBlank(line));
    return line;
}

Record RecordReader::NextRecord()
{
    return Record(NextRecordLine());
}

std::vector<double> RecordReader::ReadRow(unsigned int count)
{
    const std::string_view line = NextRecordLine();
    Record record(line);
    std::vector<double> row;
    // Every value takes at least one character of the line.
    row.reserve(std::min<std::size_t>(count, line.size()));
    for (unsigned int i = 0; i < count; ++i) {
        double value;
        if (!record.Extract(value))
            Fail();
        row.push_back(value);
    }
    return row;
}

void RecordReader::Fail() const
{
    throw std::runtime_error("Error reading file " + fileName);
}

// ---- Writing ----

namespace {

// The file that a write to a name should replace: symbolic links followed, so
// that a link stays a link. The destination need not exist yet.
struct Destination {
    std::string path;
    bool exists;
    int error; // why it does not exist
    struct stat status;
};

// Links that loop, or pass the system's limit, name no file.
Destination ResolveLinks(const std::string& fileName)
{
    Destination destination{fileName, false, 0, {}};
    for (int hops = 0;; ++hops) {
        if (lstat(destination.path.c_str(), &destination.status) != 0) {
            destination.error = errno;
            return destination;
        }
        if (!S_ISLNK(destination.status.st_mode)) {
            destination.exists = true;
            return destination;
        }
        if (hops == kMaxLinks)
            FailOpening(fileName);
        std::string link(PATH_MAX, '\0');
        const ssize_t length = readlink(destination.path.c_str(), &link[0], link.size());
        if (length < 0) {
            destination.error = errno;
            return destination;
        }
        link.resize(static_cast<std::size_t>(length));
        if (link.empty() || link[0] != '/') {
            const std::size_t slash = destination.path.rfind('/');
            if (slash != std::string::npos)
                link = destination.path.substr(0, slash + 1) + link;
        }
        destination.path = link;
    }
}

// In a folder with the sticky bit only the owner of a file or of the folder
// (or the superuser) may replace the file.
bool StickyBitForbidsReplacing(const struct stat& file, const std::string& folder)
{
    const uid_t user = geteuid();
    if (user == 0 || file.st_uid == user)
        return false;
    struct stat status;
    return stat(folder.empty() ? "." : folder.c_str(), &status) == 0 &&
           (status.st_mode & S_ISVTX) != 0 && status.st_uid != user;
}

// Six letters or digits that differ from call to call; O_EXCL settles a clash.
std::string RandomSuffix(const void* caller, unsigned int attempt)
{
    static const char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uint64_t x = static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    x ^= static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(caller)) << 16;
    x += 0x9e3779b97f4a7c15ull * (attempt + 1);
    // splitmix64's finaliser spreads the clock's low bits over the whole word.
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    x ^= x >> 31;
    std::string suffix(6, '\0');
    for (char& c : suffix) {
        c = kLetters[x % (sizeof kLetters - 1)];
        x /= sizeof kLetters - 1;
    }
    return suffix;
}

} // namespace

FileWriter::FileWriter(const std::string& fileName)
    : fileName(fileName), buffer(new char[kBufferSize])
{
    try {
        Open();
    } catch (...) {
        Release();
        throw;
    }
}

FileWriter::~FileWriter()
{
    Release();
}

void FileWriter::Open()
{
    if (fileName.empty())
        FailOpening();
    const Destination destination = ResolveLinks(fileName);
    const std::string& path = destination.path;
    const struct stat& status = destination.status;
    const bool exists = destination.exists;
    // A name ending in a slash names a folder.
    if (path.back() == '/' || (!exists && destination.error != ENOENT))
        FailOpening();
    // Devices and pipes are written in place: renaming over them would replace
    // the device node itself. A folder fails to open.
    if (exists && !S_ISREG(status.st_mode))
        return OpenInPlace(path);
    // Without the check a read-only target would silently be replaced by the
    // rename, which needs only the folder to be writable.
    if (exists && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        FailOpening();

    const std::size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    target = path;
    if (exists && StickyBitForbidsReplacing(status, folder))
        return OpenInPlace(path);

    switch (CreateTemporary(exists, status.st_mode)) {
    case 0:
        break;
    case EACCES:
    case EPERM:
        // A folder that takes no new files: its files can still be rewritten.
        if (exists)
            return OpenInPlace(path);
        FailOpening();
    case ENOSPC:
    case EDQUOT:
        // No room for the new content beside the old: writing over the old
        // one would lose it when the room runs out.
        FailWriting();
    default:
        FailOpening();
    }
    if (exists) {
        // The replacement keeps the old file's owner and permissions. The
        // superuser can keep someone else's; anyone else can only keep their
        // own, and a failure is harmless: the file then belongs to its writer,
        // as a new file would.
        struct stat made;
        if (fstat(descriptor, &made) != 0)
            FailOpening();
        const bool ownerDiffers = made.st_uid != status.st_uid || made.st_gid != status.st_gid;
        if (ownerDiffers) {
            const int ownerKept = fchown(descriptor, status.st_uid, status.st_gid);
            static_cast<void>(ownerKept);
        }
        // A change of owner clears the set-user-ID bits: the mode comes after it.
        if ((ownerDiffers || (made.st_mode & 07777) != (status.st_mode & 07777)) &&
            fchmod(descriptor, status.st_mode & 07777) != 0)
            FailOpening();
    }
}

void FileWriter::OpenInPlace(const std::string& path)
{
    // The file exists: without O_CREAT the system's protection of files in
    // sticky folders does not refuse a file that may be written.
    descriptor = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0)
        FailOpening();
}

int FileWriter::CreateTemporary(bool replacesAFile, unsigned int replacedMode)
{
    static const std::string kSuffix = ".tmp";
    const std::size_t suffixLength = kSuffix.size() + 6;
    const std::string name = target.substr(folder.size());
    std::string stem = target + kSuffix;
    bool shortened = false;
    // A new file gets the usual permissions. A replacement is made with the
    // old file's, which the process's mask may still narrow until they are set
    // again.
    const mode_t mode = replacesAFile ? (replacedMode & 0777) : 0666;
    for (unsigned int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + RandomSuffix(this, attempt);
        descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0)
            return 0;
        if (errno == ENAMETOOLONG && !shortened) {
            // The target's name leaves no room for the suffix: the name is
            // shortened to the folder's limits, at a character boundary of UTF-8.
            const long nameMax = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
            const std::size_t nameRoom = nameMax > 0 ? static_cast<std::size_t>(nameMax) : NAME_MAX;
            const std::size_t pathRoom =
                folder.size() < PATH_MAX - 1 ? PATH_MAX - 1 - folder.size() : 0;
            const std::size_t room = std::min(nameRoom, pathRoom);
            std::size_t keep = std::min(name.size(), room > suffixLength ? room - suffixLength : 0);
            while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
                --keep;
            stem = folder + name.substr(0, keep) + kSuffix;
            shortened = true;
            continue;
        }
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    temporary.clear();
    return error;
}

void FileWriter::Release()
{
    if (descriptor >= 0) {
        close(descriptor);
        descriptor = -1;
    }
    if (!committed && !temporary.empty()) {
        unlink(temporary.c_str());
        temporary.clear();
    }
}

void FileWriter::Append(unsigned int value)
{
    if (kBufferSize - used < kNumberRoom)
        Flush();
    char* const start = buffer.get() + used;
    used += static_cast<std::size_t>(std::to_chars(start, start + kNumberRoom, value).ptr - start);
}

void FileWriter::Append(double value)
{
    if (kBufferSize - used < kNumberRoom)
        Flush();
    // The streams' default notation at precision 17: printf's %.17g.
    char* const start = buffer.get() + used;
    const std::to_chars_result written =
        std::to_chars(start, start + kNumberRoom, value, std::chars_format::general, 17);
    used += static_cast<std::size_t>(written.ptr - start);
}

void FileWriter::Flush()
{
    const char* data = buffer.get();
    std::size_t left = used;
    while (left > 0) {
        const ssize_t written = write(descriptor, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            FailWriting();
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    used = 0;
}

void FileWriter::Commit()
{
    Flush();
    const int closing = descriptor;
    descriptor = -1;
    if (close(closing) != 0 && errno != EINTR)
        FailWriting();
    if (!temporary.empty() && rename(temporary.c_str(), target.c_str()) != 0)
        FailWriting();
    committed = true;
}

void FileWriter::FailOpening() const
{
    textfile::FailOpening(fileName);
}

void FileWriter::FailWriting() const
{
    throw std::runtime_error("Error writing file " + fileName);
}

// ---- Solution files ----

namespace {

template <typename Value>
void WriteSolution(const Schedule& schedule, Value value, const std::string& fileName)
{
    FileWriter file(fileName);
    file.WriteEntries(schedule);
    file.EndLine();
    file.WriteValue(value);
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
