#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace platform {

// Why openFileForReading gave no file.
enum class ReadOpening {
    opened,
    missing,
    notARegularFile, // a folder, a device, a pipe
    link,            // refused by ReadingRules::refuseLinks
    tooLarge,        // larger than ReadingRules::maxBytes
    failed,          // the system refused (rights, a path that does not convert, no memory)
};

struct ReadingRules {
    bool refuseLinks = false; // refuse a link in the last part of the path instead of following it
    std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max();
};

// Opens a regular file to read its bytes as they are, without line-end translation (close it with
// std::fclose). Anything but a regular file is refused before it is opened for reading, and the open never
// waits for the writer of a pipe; a file larger than the rules allow is refused before a byte is read.
// `file` is null unless the answer is `opened`.
[[nodiscard]] ReadOpening openFileForReading(const char* path, const ReadingRules& rules,
                                             std::FILE*& file) noexcept;

// Opens a text file for writing, creating it or cutting it to zero length. The stream writes in Windows
// text mode, on every platform: each line feed becomes CR LF. Null when the file cannot be opened; close
// the stream with std::fclose.
[[nodiscard]] std::FILE* openTextFileForWriting(const char* path) noexcept;

// Makes a new file beside `path`, in the same folder, for a save that replaceFile then puts in the place of
// `path`. Its name, "<path>.<process>-<n>.tmp", is one that no other file has, in this process or another:
// the file is created exclusively, so it is never a file or a link that was there before and nothing is
// written through a link. The stream writes in Windows text mode, on every platform: each line feed
// becomes CR LF. `name` is the new file's name; on failure `file` is null and nothing was made.
[[nodiscard]] bool createTemporaryTextFile(const std::string& path, std::FILE*& file, std::string& name);

// Flushes the stream to the disk and closes it. False when any of its bytes may not have reached the file.
[[nodiscard]] bool closeWrittenFile(std::FILE* file) noexcept;

// Removes a file made by createTemporaryTextFile that will not be used; false when it could not be removed.
bool removeTemporaryFile(const std::string& name) noexcept;

// Puts the file `replacement` in the place of `path` in one step, so that `path` is either the old file or
// the new one, never a part of either. Refused, leaving both as they are, when `path` is anything but a
// regular file this process may write: a folder, a link, a device, a read-only file.
[[nodiscard]] bool replaceFile(const char* replacement, const char* path) noexcept;

} // namespace platform
