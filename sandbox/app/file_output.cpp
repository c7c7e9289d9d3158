/*
 * Replaces a file's contents with the given bytes and turns the first error met into the system's
 * words for it.
 */
#include "sandbox/app/file_output.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace sandbox::app {

std::string systemReason(int number) {
    return std::error_code(number, std::generic_category()).message();
}

Result<> writeFile(const std::string& path, std::string_view bytes) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return failure(systemReason(errno != 0 ? errno : EIO));
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // EIO stands in when the library set no errno, so a failure is not lost as 0.
    int failure = written ? 0 : (errno != 0 ? errno : EIO);
    // Closing flushes: a full disk may show only here.
    if (std::fclose(file) != 0 && failure == 0) {
        failure = errno != 0 ? errno : EIO;
    }
    if (failure != 0) {
        // Qualified, because the local variable hides the function of that name.
        return sandbox::failure(systemReason(failure));
    }
    return {};
}

} // namespace sandbox::app
