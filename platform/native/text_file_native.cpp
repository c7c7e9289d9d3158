#ifndef _WIN32

#include "platform/text_file.h"

#include "platform/temporary_names.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// Writing goes through glibc's fopencookie, which gives a real FILE* whose writes pass through the Windows
// text-mode translation below, so the code above the seam uses the same stdio calls in both builds.

namespace platform {
namespace {

struct RawFile {
    std::FILE* file;
};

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

// The bytes go to the disk before the file is closed, so that a file put in place afterwards is whole
// even when the machine stops right then.
int closeRaw(void* cookie) {
    auto* raw = static_cast<RawFile*>(cookie);
    const bool synced = std::fflush(raw->file) == 0 && fsync(fileno(raw->file)) == 0;
    const bool closed = std::fclose(raw->file) == 0;
    delete raw;
    return synced && closed ? 0 : -1;
}

std::FILE* translatedWriter(int descriptor) noexcept {
    std::FILE* file = fdopen(descriptor, "wb");
    if (file == nullptr) {
        close(descriptor);
        return nullptr;
    }
    auto* raw = new (std::nothrow) RawFile{file};
    if (raw == nullptr) {
        std::fclose(file);
        return nullptr;
    }
    const cookie_io_functions_t functions{nullptr, writeTranslated, nullptr, closeRaw};
    std::FILE* stream = fopencookie(raw, "w", functions);
    if (stream == nullptr) {
        closeRaw(raw);
    }
    return stream;
}

bool tooLarge(const struct stat& status, const ReadingRules& rules) {
    return status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > rules.maxBytes;
}

ReadOpening lookFailure(int error) {
    return error == ENOENT || error == ENOTDIR ? ReadOpening::missing : ReadOpening::failed;
}

} // namespace

ReadOpening openFileForReading(const char* path, const ReadingRules& rules, std::FILE*& file) noexcept {
    file = nullptr;
    // Looked at first, so that a device or a pipe is never opened at all (opening some devices does things).
    struct stat before {};
    if ((rules.refuseLinks ? lstat(path, &before) : stat(path, &before)) != 0) {
        return lookFailure(errno);
    }
    if (S_ISLNK(before.st_mode)) {
        return ReadOpening::link;
    }
    if (!S_ISREG(before.st_mode)) {
        return ReadOpening::notARegularFile;
    }
    if (tooLarge(before, rules)) {
        return ReadOpening::tooLarge;
    }
    // Should a pipe or a link take the file's place after that look, O_NONBLOCK keeps the open from waiting
    // for a writer and O_NOFOLLOW refuses the link; what was opened is looked at again.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (rules.refuseLinks ? O_NOFOLLOW : 0);
    const int descriptor = open(path, flags);
    if (descriptor < 0) {
        return errno == ELOOP && rules.refuseLinks ? ReadOpening::link : lookFailure(errno);
    }
    struct stat opened {};
    ReadOpening outcome = ReadOpening::opened;
    if (fstat(descriptor, &opened) != 0) {
        outcome = ReadOpening::failed;
    } else if (!S_ISREG(opened.st_mode)) {
        outcome = ReadOpening::notARegularFile;
    } else if (tooLarge(opened, rules)) {
        outcome = ReadOpening::tooLarge;
    } else {
        const int status = fcntl(descriptor, F_GETFL);
        if (status == -1 || fcntl(descriptor, F_SETFL, status & ~O_NONBLOCK) == -1) {
            outcome = ReadOpening::failed;
        }
    }
    if (outcome == ReadOpening::opened) {
        file = fdopen(descriptor, "rb");
        if (file == nullptr) {
            outcome = ReadOpening::failed;
        }
    }
    if (file == nullptr) {
        close(descriptor);
    }
    return outcome;
}

std::FILE* openTextFileForWriting(const char* path) noexcept {
    const int descriptor = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    return descriptor >= 0 ? translatedWriter(descriptor) : nullptr;
}

bool createTemporaryTextFile(const std::string& path, std::FILE*& file, std::string& name) {
    static std::atomic<unsigned long> counter{0};
    file = nullptr;
    // A name left by an earlier process of the same id is skipped, not reused.
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(path, currentProcessNumber(), ++counter);
        const int descriptor =
            open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (descriptor >= 0) {
            file = translatedWriter(descriptor);
            if (file == nullptr) {
                unlink(name.c_str());
                name.clear();
            }
            return file != nullptr;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    name.clear();
    return false;
}

std::uint64_t currentProcessNumber() noexcept {
    return static_cast<std::uint64_t>(getpid());
}

bool closeWrittenFile(std::FILE* file) noexcept {
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0; // the translation's close puts the bytes on the disk
    return flushed && closed;
}

bool removeTemporaryFile(const std::string& name) noexcept {
    return unlink(name.c_str()) == 0;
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
