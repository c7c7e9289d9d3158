#pragma once

// File helpers of the fuzz targets that read what they are given from disk.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

// Writes the bytes as they are (no line-end translation); false when the file cannot be written.
[[nodiscard]] bool writeFileBytes(const char* path, const std::uint8_t* data, std::size_t size);

// A private directory made the working directory for the object's lifetime, for code that opens its file
// by a bare name. The directory is made once per process and reused by every input, in memory (/dev/shm)
// where the system has such a folder, so that the saves' flushes wait for no disk.
class InPrivateDirectory {
public:
    InPrivateDirectory();
    ~InPrivateDirectory();
    InPrivateDirectory(const InPrivateDirectory&) = delete;
    InPrivateDirectory& operator=(const InPrivateDirectory&) = delete;

    // The private directory, ending in '/'.
    static const std::string& path();

private:
    int previous_ = -1;
};

// Standard output is the file class's report channel; a run of millions of inputs has no use for it.
void silenceStandardOutput();

} // namespace fuzzing
