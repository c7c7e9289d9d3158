#ifdef _WIN32

#include "platform/text_file.h"

namespace platform {

// The C runtime's own text mode does the line-end translation.
std::FILE* openTextFileForReading(const char* path) noexcept {
    return std::fopen(path, "r");
}

std::FILE* openTextFileForWriting(const char* path) noexcept {
    return std::fopen(path, "w");
}

} // namespace platform

#endif
