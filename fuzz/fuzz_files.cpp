#include "fuzz/fuzz_files.h"

#include "fuzz/fuzz_check.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzzing {

bool writeFileBytes(const char* path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

namespace {

// A folder in memory where the system has one: a save flushes its file to the disk before it takes the set's
// place, and on a disk that flush is most of an input's time, though it is not what is fuzzed.
std::string temporaryFolder() {
    struct stat memory {};
    if (stat("/dev/shm", &memory) == 0 && S_ISDIR(memory.st_mode) && access("/dev/shm", W_OK) == 0) {
        return "/dev/shm";
    }
    const char* temporary = std::getenv("TMPDIR");
    return temporary != nullptr && *temporary != '\0' ? temporary : "/tmp";
}

} // namespace

const std::string& InPrivateDirectory::path() {
    static const std::string directory = [] {
        std::string pattern = temporaryFolder() + "/solmara-fuzz-XXXXXX";
        FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
        std::atexit([] { rmdir(path().c_str()); }); // each target removes its own files after each input
        return pattern + "/";
    }();
    return directory;
}

// The previous directory is kept open, not by name, so that a relative corpus path given to libFuzzer
// still means the same place afterwards.
InPrivateDirectory::InPrivateDirectory() : previous_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    FUZZ_CHECK(previous_ >= 0);
    FUZZ_CHECK(chdir(path().c_str()) == 0);
}

InPrivateDirectory::~InPrivateDirectory() {
    FUZZ_CHECK(fchdir(previous_) == 0);
    close(previous_);
}

void silenceStandardOutput() {
    FUZZ_CHECK(std::freopen("/dev/null", "w", stdout) != nullptr);
}

} // namespace fuzzing
