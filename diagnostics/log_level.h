#pragma once

#include <cstdint>

namespace Tavo {

// The level code that every log line carries; it selects the line's prefix.
enum class LogLevel : std::uint8_t {
    UserMessage = 3,
    Info = 4,
    Error = 5,
    Debug = 6,
};

// The nine-character prefix of a level, or the empty text for a code that no level uses.
const char* logLevelPrefix(std::uint8_t levelCode) noexcept;

} // namespace Tavo
