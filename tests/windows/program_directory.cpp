/*
 * Turns a file name into a path beside the running executable.
 */
#include "program_directory.h"

#include <windows.h>

namespace windows_testing {

std::string besideThisProgram(const char* fileName) {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A failed (0) or truncated (MAX_PATH) lookup gives the bare file name.
    std::string directory(path, length < MAX_PATH ? length : 0);
    const std::size_t separator = directory.find_last_of("\\/");
    directory.resize(separator == std::string::npos ? 0 : separator + 1);
    return directory + fileName;
}

} // namespace windows_testing
