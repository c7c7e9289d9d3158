/*
 * Classifies a path from one lstat of the path itself. A path that runs through something that is
 * not a folder counts as missing; every other lstat failure is other.
 */
#ifndef _WIN32

#include "platform/file_kind.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {

FileKind fileKindAt(const char* path) noexcept {
    struct stat status {};
    if (lstat(path, &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? FileKind::missing : FileKind::other;
    }
    if (S_ISLNK(status.st_mode)) {
        return FileKind::link;
    }
    if (S_ISDIR(status.st_mode)) {
        return FileKind::folder;
    }
    return S_ISREG(status.st_mode) ? FileKind::regularFile : FileKind::other;
}

} // namespace platform

#endif
