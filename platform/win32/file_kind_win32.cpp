/*
 * Classifies a path from its attributes, asking isLink about the tag of a reparse point. A path
 * that does not convert is other, since nothing is known about what it names.
 */
#ifdef _WIN32

#include "platform/file_kind.h"

#include "platform/win32/link_reparse_point.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

namespace platform {

FileKind fileKindAt(const char* path) noexcept {
    std::wstring wide;
    if (!win32::toWide(path, wide)) {
        return FileKind::other;
    }
    // The attributes are those of a reparse point itself, not of what it leads to.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileKind::missing
                                                                              : FileKind::other;
    }
    // Tested before the folder attribute, because a junction or a link to a folder carries that
    // attribute too and would pass for a folder.
    if (win32::isLink(wide.c_str(), attributes)) {
        return FileKind::link;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return FileKind::folder;
    }
    return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? FileKind::other : FileKind::regularFile;
}

} // namespace platform

#endif
