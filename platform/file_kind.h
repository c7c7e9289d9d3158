#pragma once

namespace platform {

// What a path names. The last part of the path is looked at itself: a link there is not followed, so a
// symbolic link (on Windows also a junction: a reparse point that stands for another name) is a link
// whatever it leads to. Other reparse points, such as a cloud-synced folder's placeholders, are the files
// and folders they show.
enum class FileKind {
    missing,
    regularFile,
    folder,
    link,
    other, // a device, a pipe or a socket, or a path the system cannot say anything about
};

[[nodiscard]] FileKind fileKindAt(const char* path) noexcept;

} // namespace platform
