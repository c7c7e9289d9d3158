#ifdef _WIN32

#include "platform/text_file.h"

#include "platform/temporary_names.h"
#include "platform/win32/link_reparse_point.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <atomic>
#include <fcntl.h>
#include <io.h>

namespace platform {
namespace {

using win32::toWide;

// Up to 1 + 2 + ... + 9 milliseconds of waiting in all.
constexpr DWORD moveAttempts = 10;

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::uint64_t sizeOf(DWORD high, DWORD low) {
    return static_cast<std::uint64_t>(high) << 32 | low;
}

// The kind and size of what the path names, or of the open file: the same tests twice.
ReadOpening judge(DWORD attributes, std::uint64_t size, const ReadingRules& rules) {
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) {
        return ReadOpening::notARegularFile;
    }
    return size > rules.maxBytes ? ReadOpening::tooLarge : ReadOpening::opened;
}

ReadOpening judgeOpened(HANDLE handle, const ReadingRules& rules) {
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        return ReadOpening::notARegularFile; // a device name such as CON or COM1 opens a device
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(handle, &information) == FALSE) {
        return ReadOpening::failed;
    }
    return judge(information.dwFileAttributes, sizeOf(information.nFileSizeHigh, information.nFileSizeLow),
                 rules);
}

// A C runtime stream over the handle, which it then owns; the handle is closed when that fails.
std::FILE* streamOver(HANDLE handle, int descriptorFlags, const char* mode) {
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), descriptorFlags);
    if (descriptor == -1) {
        CloseHandle(handle);
        return nullptr;
    }
    std::FILE* file = _fdopen(descriptor, mode);
    if (file == nullptr) {
        _close(descriptor);
    }
    return file;
}

} // namespace

ReadOpening openFileForReading(const char* path, const ReadingRules& rules, std::FILE*& file) noexcept {
    file = nullptr;
    std::wstring wide;
    if (!toWide(path, wide)) {
        return ReadOpening::failed;
    }
    // Looked at first, so that a folder, a device or a refused link is never opened.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data) == FALSE) {
        return isMissing(GetLastError()) ? ReadOpening::missing : ReadOpening::failed;
    }
    const ReadOpening looked =
        judge(data.dwFileAttributes, sizeOf(data.nFileSizeHigh, data.nFileSizeLow), rules);
    if (looked != ReadOpening::opened) {
        return looked;
    }
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link that took the file's place since as itself, which the look
    // at the opened file then refuses. FILE_SHARE_DELETE lets a save elsewhere put a new file in this one's
    // place while it is read.
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | (rules.refuseLinks ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    const HANDLE handle =
        CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return isMissing(GetLastError()) ? ReadOpening::missing : ReadOpening::failed;
    }
    const ReadOpening opened = judgeOpened(handle, rules);
    if (opened != ReadOpening::opened) {
        CloseHandle(handle);
        return opened;
    }
    file = streamOver(handle, _O_RDONLY | _O_BINARY, "rb");
    return file != nullptr ? ReadOpening::opened : ReadOpening::failed;
}

std::FILE* openTextFileForWriting(const char* path) noexcept {
    std::wstring wide;
    return toWide(path, wide) ? _wfopen(wide.c_str(), L"w") : nullptr; // the runtime's text mode writes CR LF
}

std::uint64_t currentProcessNumber() noexcept {
    return GetCurrentProcessId();
}

bool createTemporaryTextFile(const std::string& path, std::FILE*& file, std::string& name) {
    static std::atomic<unsigned long> counter{0};
    file = nullptr;
    std::wstring wide;
    // A name left by an earlier process of the same id is skipped, not reused.
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(path, currentProcessNumber(), ++counter);
        if (!toWide(name.c_str(), wide)) {
            break;
        }
        // CREATE_NEW fails on any name that is taken, a link's included, and never opens what is there.
        const HANDLE handle =
            CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            file = streamOver(handle, _O_WRONLY | _O_TEXT, "w"); // the runtime's text mode writes CR LF
            if (file == nullptr) {
                DeleteFileW(wide.c_str());
                name.clear();
            }
            return file != nullptr;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            break;
        }
    }
    name.clear();
    return false;
}

bool closeWrittenFile(std::FILE* file) noexcept {
    const bool flushed = std::fflush(file) == 0 && _commit(_fileno(file)) == 0; // _commit: to the disk
    const bool closed = std::fclose(file) == 0;
    return flushed && closed;
}

bool removeTemporaryFile(const std::string& name) noexcept {
    std::wstring wide;
    return toWide(name.c_str(), wide) && DeleteFileW(wide.c_str()) != FALSE;
}

bool replaceFile(const char* replacement, const char* path) noexcept {
    std::wstring from;
    std::wstring to;
    if (!toWide(replacement, from) || !toWide(path, to)) {
        return false;
    }
    const DWORD attributes = GetFileAttributesW(to.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (!isMissing(GetLastError())) {
            return false;
        }
    } else if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT |
                              FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DEVICE)) != 0) {
        return false;
    }
    // A file that another program holds open for a moment (a second save putting its file in place, a
    // reader, a virus scanner) makes the move fail with a refusal that is gone a few milliseconds later.
    for (DWORD attempt = 1;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) !=
            FALSE) {
            return true;
        }
        const DWORD error = GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || attempt == moveAttempts) {
            return false;
        }
        Sleep(attempt);
    }
}

} // namespace platform

#endif
