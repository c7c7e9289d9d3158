#pragma once

#ifdef _WIN32

// The add-on's names are UTF-8; the system's wide-character calls take UTF-16. Converting both ways keeps
// every name as it is, where the system's code page would turn what it cannot show into '?' or into a
// look-alike that names another file.

#include <string>

namespace platform::win32 {

// False, with nothing usable in the result, for text that is not valid UTF-8 or UTF-16, or out of memory.
[[nodiscard]] bool toWide(const char* utf8, std::wstring& wide) noexcept;
[[nodiscard]] bool toUtf8(const wchar_t* wide, std::string& utf8) noexcept;

} // namespace platform::win32

#endif
