#ifndef _WIN32

#include "platform/directory.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {
namespace {

// A folder itself, not a link to one.
bool isFolder(const char* path) {
    struct stat status {};
    return lstat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

// A regular file this process may write: what the Windows build would delete or replace.
bool isWritableRegularFile(const char* path) {
    struct stat status {};
    return lstat(path, &status) == 0 && S_ISREG(status.st_mode) && access(path, W_OK) == 0;
}

struct FolderCloser {
    DIR* folder;
    ~FolderCloser() { closedir(folder); }
};

} // namespace

bool createDirectory(const char* path) noexcept {
    if (mkdir(path, 0777) == 0) {
        return true;
    }
    return errno == EEXIST && isFolder(path);
}

bool listFiles(const char* directory, std::string_view suffix, std::vector<std::string>& names) {
    names.clear();
    const int descriptor = open(directory, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        return errno == ENOENT; // a link (ELOOP) or a file (ENOTDIR) in the folder's place is a failure
    }
    DIR* folder = fdopendir(descriptor);
    if (folder == nullptr) {
        close(descriptor);
        return false;
    }
    const FolderCloser closer{folder};
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(folder);
        if (entry == nullptr) {
            return errno == 0;
        }
        const std::string_view name = entry->d_name;
        if (!name.ends_with(suffix)) {
            continue;
        }
        struct stat status {};
        if (fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            names.emplace_back(name);
        }
    }
}

bool fileExists(const char* path) noexcept {
    struct stat status {};
    return lstat(path, &status) == 0 && S_ISREG(status.st_mode);
}

bool deleteFile(const char* path) noexcept {
    return isWritableRegularFile(path) && unlink(path) == 0;
}

} // namespace platform

#endif
