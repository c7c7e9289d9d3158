#pragma once

#include <cstdio>

namespace platform {

// C runtime streams in Windows text mode, on every platform. Reading turns a CR LF pair into one line feed,
// keeps a lone CR and ends the file at the first Ctrl-Z (0x1A); writing turns every line feed into CR LF.
// The native build emulates this so that both builds read and write exactly the same bytes.
// Both return null when the file cannot be opened; close the stream with std::fclose.
std::FILE* openTextFileForReading(const char* path) noexcept;
std::FILE* openTextFileForWriting(const char* path) noexcept; // creates the file or cuts it to zero length

// Puts the file `replacement` in the place of `path` in one step, so that `path` is either the old file or
// the new one, never a part of either. Refused, leaving both as they are, when `path` is a directory or a
// read-only file (and natively anything but a regular file, such as a device or a link).
bool replaceFile(const char* replacement, const char* path) noexcept;

} // namespace platform
