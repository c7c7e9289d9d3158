/*
 * Converts NUL-terminated text between UTF-8 and UTF-16 in two passes: the first call only
 * measures, the second fills a string of that size. Malformed input is refused instead of being
 * replaced, and a failure leaves the result empty.
 */
#ifdef _WIN32

#include "platform/win32/wide_text.h"

#include <windows.h>

#include <cwchar>
#include <new>

namespace platform::win32 {

bool toWide(const char* utf8, std::wstring& wide) noexcept {
    wide.clear();
    // -1: the length includes the closing NUL, which the string then drops.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
    if (length <= 0) {
        return false;
    }
    try {
        wide.resize(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, wide.data(), length) != length) {
        wide.clear();
        return false;
    }
    // "abc" measures 4, so dropping the NUL leaves a size of 3. Empty text measures 1 and ends as
    // an empty string with true, which sets it apart from a failure.
    wide.pop_back();
    return true;
}

bool toUtf8(const wchar_t* wide, std::string& utf8) noexcept {
    utf8.clear();
    // WC_ERR_INVALID_CHARS makes a lone surrogate fail here with a length of 0.
    const int length =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return false;
    }
    try {
        utf8.resize(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, utf8.data(), length, nullptr, nullptr) !=
        length) {
        utf8.clear();
        return false;
    }
    utf8.pop_back();
    return true;
}

} // namespace platform::win32

#endif
