#ifdef _WIN32

#include "platform/directory.h"

#include <windows.h>

#include <string>

namespace platform {
namespace {

char asciiLower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Windows compares file names without regard to case. The suffix is tested here rather than through the
// search pattern, which also matches the short 8.3 names ("*.ini" finds "a.inix" by its "A~1.INI").
bool endsWithIgnoringCase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) {
        return false;
    }
    const std::string_view tail = name.substr(name.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (asciiLower(tail[i]) != asciiLower(suffix[i])) {
            return false;
        }
    }
    return true;
}

struct SearchCloser {
    HANDLE search;
    ~SearchCloser() { FindClose(search); }
};

} // namespace

bool createDirectory(const char* path) noexcept {
    if (CreateDirectoryA(path, nullptr) != FALSE) {
        return true;
    }
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool listFiles(const char* directory, std::string_view suffix, std::vector<std::string>& names) {
    names.clear();
    const DWORD attributes = GetFileAttributesA(directory);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; // missing: nothing to list
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return false;
    }
    const std::string pattern = std::string(directory) + "\\*";
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    }
    const SearchCloser closer{search};
    do {
        const std::string_view name = found.cFileName;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && endsWithIgnoringCase(name, suffix)) {
            names.emplace_back(name);
        }
    } while (FindNextFileA(search, &found) != FALSE);
    return GetLastError() == ERROR_NO_MORE_FILES;
}

bool fileExists(const char* path) noexcept {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool deleteFile(const char* path) noexcept {
    return DeleteFileA(path) != FALSE;
}

} // namespace platform

#endif
