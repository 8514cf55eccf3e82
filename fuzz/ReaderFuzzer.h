#ifndef VELMORA_READERFUZZER_H
#define VELMORA_READERFUZZER_H

// The body shared by the fuzz targets of the file readers. Each target hands
// the fuzzer's bytes to one reader through a real file, as a user's file would
// reach it, and holds the reader to its contract:
// - the only acceptable failures are the library's own: std::invalid_argument
//   with a sentence ending in a full stop, or std::runtime_error with
//   "Error reading file " and the file name (the file exists, so it opens);
//   anything else escapes the target and libFuzzer reports it;
// - what loads, saves, and what was saved loads back equal, bit for bit.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Point.h"

namespace velmora {
namespace fuzz {

// A file in the temporary directory, named after the process so that parallel
// fuzzing jobs do not share it; removed when the process ends.
class ScratchFile {
public:
    explicit ScratchFile(const char* role)
    {
        const char* dir = std::getenv("TMPDIR");
        path = std::string(dir && *dir ? dir : "/tmp") + "/velmora-fuzz-" +
               std::to_string(getpid()) + "-" + role;
    }
    ~ScratchFile() { std::remove(path.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& Write(const uint8_t* data, size_t size) const
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.close();
        if (!out)
            Fail("cannot write the input to " + path);
        return path;
    }
    const std::string& Path() const { return path; }

    [[noreturn]] static void Fail(const std::string& what)
    {
        std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
        std::abort();
    }

private:
    std::string path;
};

inline const ScratchFile& InputFile()
{
    static const ScratchFile file("input");
    return file;
}

inline const ScratchFile& SavedFile()
{
    static const ScratchFile file("saved");
    return file;
}

// Equal to the last bit: 17 significant digits must bring back the very
// double, including the sign of a zero.
inline bool Same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool Same(const Point& a, const Point& b)
{
    return Same(a.x, b.x) && Same(a.y, b.y);
}

template <typename T>
bool Same(const std::vector<T>& a, const std::vector<T>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i]))
            return false;
    return true;
}

// Calls `read(fileName)` and returns whether it succeeded. An exception of
// another type, or with a message the library does not give, is a finding.
template <typename Read>
bool ReadsOrFailsCleanly(Read read, const std::string& fileName)
{
    try {
        read(fileName);
        return true;
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        if (typeid(e) != typeid(std::invalid_argument) || message.empty() || message.back() != '.')
            ScratchFile::Fail("unexpected std::invalid_argument: " + message);
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        if (typeid(e) != typeid(std::runtime_error) || message != "Error reading file " + fileName)
            ScratchFile::Fail("unexpected std::runtime_error: " + message);
    }
    return false;
}

// The whole check for a problem class: load the bytes, and if they load, save
// the instance and compare it with what loads from the saved file.
template <typename Problem, typename Equal>
int CheckInstanceReader(const uint8_t* data, size_t size, Equal equal)
{
    const std::string& input = InputFile().Write(data, size);
    std::optional<Problem> loaded;
    if (!ReadsOrFailsCleanly([&](const std::string& name) { loaded.emplace(name); }, input))
        return 0;
    const std::string& saved = SavedFile().Path();
    loaded->Save(saved);
    const Problem again(saved);
    if (!equal(*loaded, again))
        ScratchFile::Fail("the instance loaded from its saved file differs from the one saved");
    return 0;
}

} // namespace fuzz
} // namespace velmora

// Defines the libFuzzer entry point of a problem class's reader.
#define VELMORA_FUZZ_INSTANCE_READER(Problem, equal)                               \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)        \
    {                                                                              \
        return velmora::fuzz::CheckInstanceReader<Problem>(data, size, equal);     \
    }

#endif
