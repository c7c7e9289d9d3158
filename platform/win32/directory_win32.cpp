/*
 * Makes, lists and deletes through Win32 calls. Creating, listing and deleting first convert the
 * path to wide text and fail when it does not convert. They then judge the path by its own
 * attributes together with isLink: listing and deleting do so before they touch anything, creating
 * only after the folder could not be made. Listing walks every entry and filters by kind, link tag
 * and suffix itself.
 */
#ifdef _WIN32

#include "platform/directory.h"

#include "platform/win32/link_reparse_point.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <string>

namespace platform {
namespace {

using win32::toUtf8;
using win32::toWide;

using win32::isLink;
using win32::isLinkTag;

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

char asciiLower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Windows compares file names without regard to case. The suffix is tested here rather than through the
// search pattern, which also matches the short 8.3 names ("*.ini" finds "a.inix" by its "A~1.INI").
bool endsWithIgnoringCase(std::string_view name, std::string_view suffix) {
    // Without this test the unsigned subtraction below would wrap for a short name and substr
    // would throw.
    if (name.size() < suffix.size()) {
        return false;
    }
    // For "a.INI" and ".ini" the tail starts at 5 - 4 = 1, and ".INI" matches once both sides are
    // lowered.
    const std::string_view tail = name.substr(name.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (asciiLower(tail[i]) != asciiLower(suffix[i])) {
            return false;
        }
    }
    return true;
}

// Ends the search on every way out of listFiles, also when growing `names` throws.
struct SearchCloser {
    HANDLE search;
    ~SearchCloser() { FindClose(search); }
};

} // namespace

bool createDirectory(const char* path) noexcept {
    std::wstring wide;
    if (!toWide(path, wide)) {
        return false;
    }
    if (CreateDirectoryW(wide.c_str(), nullptr) != FALSE) {
        return true;
    }
    // The call also fails when the name is taken, so what is there now decides: a real folder
    // counts as success.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
           !isLink(wide.c_str(), attributes);
}

bool listFiles(const char* directory, std::string_view suffix, std::vector<std::string>& names) {
    names.clear();
    std::wstring folder;
    if (!toWide(directory, folder)) {
        return false;
    }
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return isMissing(GetLastError()); // missing: nothing to list
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || isLink(folder.c_str(), attributes)) {
        return false;
    }
    const std::wstring pattern = folder + L"\\*";
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false; // even an empty folder holds "." and ".."
    }
    const SearchCloser closer{search};
    std::string name;
    do {
        const DWORD kind = found.dwFileAttributes;
        // dwReserved0 holds the reparse tag only when the reparse attribute is set, so that
        // attribute is tested first.
        const bool link = (kind & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && isLinkTag(found.dwReserved0);
        if ((kind & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0 && !link &&
            toUtf8(found.cFileName, name) && endsWithIgnoringCase(name, suffix)) {
            names.push_back(name);
        }
    } while (FindNextFileW(search, &found) != FALSE);
    // The result is worked out before `closer` ends the search, so the error read is still the one
    // FindNextFileW left.
    return GetLastError() == ERROR_NO_MORE_FILES;
}

bool fileExists(const char* path) noexcept {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool deleteFile(const char* path) noexcept {
    std::wstring wide;
    if (!toWide(path, wide)) {
        return false;
    }
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_READONLY)) != 0 ||
        isLink(wide.c_str(), attributes)) {
        return false;
    }
    return DeleteFileW(wide.c_str()) != FALSE;
}

} // namespace platform

#endif
