#ifndef VELMORA_TESTS_SCRATCHDIR_H
#define VELMORA_TESTS_SCRATCHDIR_H

// Files of the test and benchmark programs: a fresh folder for what a test or
// a benchmark writes, removed with everything in it at the end, and reading a
// written file back.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

class ScratchDir {
public:
    ScratchDir()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velmora-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a scratch folder");
        path = pattern;
    }
    ~ScratchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }

    // Writes `content` to the file `name` of the folder and returns its path.
    std::string Write(const std::string& name, const std::string& content) const
    {
        const std::string fileName = File(name);
        std::ofstream out(fileName, std::ios::binary);
        out << content;
        if (!out.flush())
            throw std::runtime_error("cannot write " + fileName);
        return fileName;
    }

private:
    std::string path;
};

// The whole content of a file, or an empty string when it cannot be read.
inline std::string ReadFile(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

#endif
