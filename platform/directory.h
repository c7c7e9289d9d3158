#pragma once

// Folders and the files in them, for the add-on's own folder beside its settings file.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Makes the folder (its parent must exist). True when the path is a folder afterwards, made now or before;
// false when it cannot be made or something else of that name is in the way.
bool createDirectory(const char* path) noexcept;

// The names, without the folder, of the files directly in the folder whose names end in `suffix` (compared
// as the system compares file names: without regard to ASCII case on Windows, exactly elsewhere), in the
// system's order. Folders are left out, and natively anything but a regular file. A missing folder lists
// nothing and is no failure; false when the folder cannot be read.
bool listFiles(const char* directory, std::string_view suffix, std::vector<std::string>& names);

// A file (not a folder) of that name is there, its name matched as the system matches file names: without
// regard to ASCII case on Windows, exactly elsewhere (natively only a regular file counts, as for listing).
bool fileExists(const char* path) noexcept;

// Deletes one file. Refused, leaving it as it is, for a folder or a read-only file (and natively for
// anything but a regular file, such as a link); false for a missing file.
bool deleteFile(const char* path) noexcept;

} // namespace platform
