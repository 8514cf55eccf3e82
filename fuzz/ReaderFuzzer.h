#ifndef VELMORA_READERFUZZER_H
#define VELMORA_READERFUZZER_H

// The body shared by the fuzz targets of the file readers. Each target hands
// the fuzzer's bytes to one reader through a real file, as a user's file would
// reach it, and holds the reader to its contract:
// - it reads the bytes as the stream reference reads them (tests/reference):
//   the same values bit for bit, or the same exception with the same message;
// - the only acceptable failures are the library's own: std::invalid_argument
//   with a sentence ending in a full stop, or std::runtime_error with
//   "Error reading file " and the file name (the file exists, so it opens);
// - what loads, saves the bytes that the reference writes, and what was saved
//   loads back equal, bit for bit.
// A breach aborts with a report, which libFuzzer keeps as a finding.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Differential.h"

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

    std::string Read() const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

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

// A failure that the library does not give is a finding.
template <typename Result>
void ExpectCleanFailure(const reference::Outcome<Result>& outcome, const std::string& fileName)
{
    if (outcome.result)
        return;
    const std::string invalid = std::string(typeid(std::invalid_argument).name()) + ": ";
    const std::string reading =
        std::string(typeid(std::runtime_error).name()) + ": Error reading file " + fileName;
    const std::string& failure = outcome.failure;
    const bool sentence = failure.compare(0, invalid.size(), invalid) == 0 &&
                          failure.size() > invalid.size() && failure.back() == '.';
    if (!sentence && failure != reading)
        ScratchFile::Fail("unexpected failure: " + failure);
}

template <typename Result>
void ExpectSameOutcome(const reference::Outcome<Result>& library,
                       const reference::Outcome<Result>& streams)
{
    if (!reference::Same(library, streams))
        ScratchFile::Fail("the library " + library.Describe() + ", the stream reference " +
                          streams.Describe() +
                          (library.result && streams.result ? ", to other values" : ""));
}

// The whole check for a problem class.
template <typename Problem>
int CheckInstanceReader(const uint8_t* data, size_t size)
{
    const std::string& input = InputFile().Write(data, size);
    const auto loaded = reference::Try([&] { return Problem(input); });
    ExpectSameOutcome(loaded, reference::Try([&] { return reference::Load<Problem>(input); }));
    ExpectCleanFailure(loaded, input);
    if (!loaded.result)
        return 0;
    const ScratchFile& saved = SavedFile();
    loaded.result->Save(saved.Path());
    if (saved.Read() != reference::Save(*loaded.result))
        ScratchFile::Fail("Save wrote other bytes than the stream reference");
    if (!reference::Same(Problem(saved.Path()), *loaded.result))
        ScratchFile::Fail("the instance loaded from its saved file differs from the one saved");
    return 0;
}

} // namespace fuzz
} // namespace velmora

// Defines the libFuzzer entry point of a problem class's reader.
#define VELMORA_FUZZ_INSTANCE_READER(Problem)                                  \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)    \
    {                                                                          \
        return velmora::fuzz::CheckInstanceReader<Problem>(data, size);        \
    }

#endif
