#pragma once

#ifdef _WIN32

// Which reparse points are links. Symbolic links and junctions are "name surrogates": they stand for
// another name, and those are what the add-on does not follow. Other reparse points are files and folders
// in their own right that a driver serves, such as the placeholders of a cloud-synced folder, and stay
// usable. Wine shows a Unix link to a folder as a reparse point with no tag at all; an unknown tag counts
// as a link.

#include <windows.h>

namespace platform::win32 {

[[nodiscard]] inline bool isLinkTag(DWORD tag) noexcept {
    return tag == 0 || IsReparseTagNameSurrogate(tag);
}

// Whether what the path names, with these attributes of its own, is a link. The tag is asked of the
// folder's listing; a path the listing cannot tell about counts as a link.
[[nodiscard]] inline bool isLink(const wchar_t* path, DWORD attributes) noexcept {
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return false;
    }
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(path, &found);
    if (search == INVALID_HANDLE_VALUE) {
        return true;
    }
    FindClose(search);
    return isLinkTag(found.dwReserved0);
}

} // namespace platform::win32

#endif
