#ifdef _WIN32

#include "platform/text_file.h"

#include <windows.h>

namespace platform {

// The C runtime's own text mode does the line-end translation.
std::FILE* openTextFileForReading(const char* path) noexcept {
    return std::fopen(path, "r");
}

std::FILE* openTextFileForWriting(const char* path) noexcept {
    return std::fopen(path, "w");
}

bool replaceFile(const char* replacement, const char* path) noexcept {
    return MoveFileExA(replacement, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

} // namespace platform

#endif
