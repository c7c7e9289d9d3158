/*
 * Turns printf-style calls into log lines: each public function collects its arguments and passes
 * them with its level to one shared helper, which formats the text and hands it to the
 * process-wide log.
 */
#include "diagnostics/log.h"

#include "diagnostics/format_message.h"
#include "diagnostics/globals.h"
#include "diagnostics/log_level.h"

#include <cstdarg>
#include <exception>

namespace Tavo {
namespace {

// The attribute sits on a separate declaration because GCC does not accept it after the declarator
// of a definition.
void logFormatted(LogLevel level, const char* format, std::va_list arguments) noexcept
    SOLMARA_PRINTF_FORMAT(2, 0);
void logFormatted(LogLevel level, const char* format, std::va_list arguments) noexcept {
    try {
        const std::string text = formatMessageV(format, arguments);
        // The text has been formatted by now even if the log is closed; writeLine then drops it.
        Globals::instance().logLine(static_cast<std::uint8_t>(level), text);
    } catch (const std::exception&) {
        // Out of memory while formatting: the line is lost, the caller carries on.
    }
}

} // namespace

void logDebug(const char* format, ...) noexcept {
    std::va_list arguments;
    va_start(arguments, format);
    logFormatted(LogLevel::Debug, format, arguments);
    va_end(arguments);
}

void logInfo(const char* format, ...) noexcept {
    std::va_list arguments;
    va_start(arguments, format);
    logFormatted(LogLevel::Info, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) noexcept {
    std::va_list arguments;
    va_start(arguments, format);
    logFormatted(LogLevel::Error, format, arguments);
    va_end(arguments);
}

} // namespace Tavo
