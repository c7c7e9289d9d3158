/*
 * Gives a test its own working directory and reads and writes whole files as raw bytes.
 * Construction remembers the current directory, creates a uniquely named one in the temporary
 * folder and enters it; destruction goes back and deletes it. The working directory belongs to the
 * whole process, so overlapping instances must end in reverse order.
 */
#include "support/scratch_directory.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace testing_support {
namespace {

long processId() {
#ifdef _WIN32
    return static_cast<long>(_getpid());
#else
    return static_cast<long>(getpid());
#endif
}

std::filesystem::path uniqueScratchPath() {
    // Test programs run side by side and share the temporary folder: the process id keeps their names
    // apart, the counter those of one process.
    static std::atomic<int> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::ostringstream name;
    name << "solmara-test-" << processId() << '-' << now << '-' << counter++;
    return std::filesystem::temp_directory_path() / name.str();
}

} // namespace

ScratchDirectory::ScratchDirectory()
    : previous_(std::filesystem::current_path()), path_(uniqueScratchPath()) {
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
    // The error_code overloads keep a failed clean-up from throwing out of the destructor.
    std::error_code ignored;
    // Leaving comes first, because Windows does not remove a directory that is a process's current
    // one.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string readBytes(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace testing_support
