/*
 * Formats in two passes: the first only measures the text, the second writes it into a buffer of
 * that size; the variadic form forwards to the va_list form.
 */
#include "diagnostics/format_message.h"

#include <cstdio>
#include <memory>
#include <new>

namespace Tavo {

std::string formatMessageV(const char* format, std::va_list arguments) {
    // vsnprintf uses up the list it is given, so each pass works on its own copy.
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0) {
        return {};
    }

    // Room for the terminator and one spare character: a length of 5 gives a buffer of 7.
    const auto size = static_cast<std::size_t>(length) + 2;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]);
    if (!buffer) {
        return {};
    }
    std::va_list writing;
    va_copy(writing, arguments);
    const int written = std::vsnprintf(buffer.get(), size, format, writing);
    va_end(writing);
    if (written != length) {
        return {};
    }
    return std::string(buffer.get(), static_cast<std::size_t>(length));
}

std::string formatMessage(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = formatMessageV(format, arguments);
    va_end(arguments);
    return text;
}

} // namespace Tavo
