/*
 * Maps a level code to its constant prefix text.
 */
#include "diagnostics/log_level.h"

namespace Tavo {

const char* logLevelPrefix(std::uint8_t levelCode) noexcept {
    switch (static_cast<LogLevel>(levelCode)) {
    case LogLevel::UserMessage:
        return "[USERMSG]";
    case LogLevel::Info:
        return "[ TAVO  ]";
    case LogLevel::Error:
        return "[>ERROR<]";
    case LogLevel::Debug:
        return "[ DEBUG ]";
    }
    // Reached by codes outside the enum, such as 0, which the cast passes through unchanged.
    return "";
}

} // namespace Tavo
