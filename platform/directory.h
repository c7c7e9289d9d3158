#pragma once

// Folders and the files in them, for the add-on's own folder beside its settings file. Names are UTF-8
// on every platform. None of these follows a link in the last part of a path: a folder or a file that is
// a link (on Windows a symbolic link or a junction) is refused, or left out of a listing.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Makes the folder (its parent must exist). True when the path is a folder afterwards, made now or before;
// false when it cannot be made or something else of that name (a file, a link) is in the way.
[[nodiscard]] bool createDirectory(const char* path) noexcept;

// The names, without the folder, of the regular files directly in the folder whose names end in `suffix`
// (compared as the system compares file names: without regard to ASCII case on Windows, exactly
// elsewhere), in the system's order. Folders, links and natively anything but a regular file are left out,
// and on Windows names that have no UTF-8 form. A missing folder lists nothing and is no failure. False when
// the folder is a link or cannot be read, or when the listing broke off; `names` then holds the names found
// before the failure.
[[nodiscard]] bool listFiles(const char* directory, std::string_view suffix, std::vector<std::string>& names);

// A file (not a folder) of that name is there, its name matched as the system matches file names: without
// regard to ASCII case on Windows, exactly elsewhere (natively only a regular file counts, as for listing).
[[nodiscard]] bool fileExists(const char* path) noexcept;

// Deletes one regular file. Refused, leaving it as it is, for a folder, a link, a read-only file (and
// natively for anything but a regular file, such as a device); false for a missing file.
[[nodiscard]] bool deleteFile(const char* path) noexcept;

} // namespace platform
