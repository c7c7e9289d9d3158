#ifndef _WIN32

#include "platform/text_file.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// glibc's fopencookie gives us a real FILE* whose reads and writes pass through the translation below, so the
// code above the seam uses the same stdio calls in both builds.

namespace platform {
namespace {

constexpr int ctrlZ = 0x1A;

struct RawFile {
    std::FILE* file;
    bool atEnd = false; // a Ctrl-Z or the real end was reached; text mode reads nothing after it
};

ssize_t readTranslated(void* cookie, char* buffer, size_t size) {
    auto* raw = static_cast<RawFile*>(cookie);
    size_t count = 0;
    while (count < size && !raw->atEnd) {
        const int ch = std::fgetc(raw->file);
        if (ch == EOF || ch == ctrlZ) {
            raw->atEnd = true;
            break;
        }
        if (ch == '\r') {
            const int next = std::fgetc(raw->file);
            if (next == '\n') {
                buffer[count++] = '\n';
                continue;
            }
            if (next != EOF) {
                std::ungetc(next, raw->file); // a lone CR stays; the byte after it is read on its own
            }
        }
        buffer[count++] = static_cast<char>(ch);
    }
    if (count == 0 && std::ferror(raw->file)) {
        return -1;
    }
    return static_cast<ssize_t>(count);
}

ssize_t writeTranslated(void* cookie, const char* buffer, size_t size) {
    auto* raw = static_cast<RawFile*>(cookie);
    for (size_t i = 0; i < size; ++i) {
        if (buffer[i] == '\n' && std::fputc('\r', raw->file) == EOF) {
            return 0;
        }
        if (std::fputc(static_cast<unsigned char>(buffer[i]), raw->file) == EOF) {
            return 0;
        }
    }
    // The outer stream calls us when it is flushed; pass the flush on so the bytes reach the file.
    if (std::fflush(raw->file) == EOF) {
        return 0;
    }
    return static_cast<ssize_t>(size);
}

int closeRaw(void* cookie) {
    auto* raw = static_cast<RawFile*>(cookie);
    const int result = std::fclose(raw->file);
    delete raw;
    return result;
}

std::FILE* openTranslated(const char* path, const char* rawMode, const char* mode) noexcept {
    std::FILE* file = std::fopen(path, rawMode);
    if (file == nullptr) {
        return nullptr;
    }
    // glibc opens a directory for reading, where the Windows runtime refuses: refuse it here as well.
    struct stat status {};
    if (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    auto* raw = new (std::nothrow) RawFile{file};
    if (raw == nullptr) {
        std::fclose(file);
        return nullptr;
    }
    const cookie_io_functions_t functions{readTranslated, writeTranslated, nullptr, closeRaw};
    std::FILE* stream = fopencookie(raw, mode, functions);
    if (stream == nullptr) {
        closeRaw(raw);
    }
    return stream;
}

} // namespace

std::FILE* openTextFileForReading(const char* path) noexcept {
    return openTranslated(path, "rb", "r");
}

std::FILE* openTextFileForWriting(const char* path) noexcept {
    return openTranslated(path, "wb", "w");
}

bool replaceFile(const char* replacement, const char* path) noexcept {
    // Only a regular file that this process may write is replaced: rename() would as readily put a file in
    // the place of a device or a link, or over a read-only file, which the Windows build refuses.
    struct stat status {};
    if (lstat(path, &status) == 0) {
        if (!S_ISREG(status.st_mode) || access(path, W_OK) != 0) {
            return false;
        }
    } else if (errno != ENOENT) {
        return false;
    }
    return std::rename(replacement, path) == 0;
}

} // namespace platform

#endif
