#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh, empty directory for one test, made the working directory for the test's lifetime (the add-on
// opens its files by bare names). Removed with everything in it afterwards.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Whole-file helpers that never translate line ends, so tests see the bytes on disk.
std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

} // namespace testing_support
