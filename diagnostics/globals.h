#pragma once

#include "diagnostics/log_file.h"

#include <cstdint>
#include <string_view>

namespace Tavo {

// The name of the log file that the add-on opens in the working directory, beside its settings file.
inline constexpr const char* logFileName = "SolmaraAddon.log";

// The framework's one process-wide object: the camera's speed factors, the framework's time origin and the
// log. Created on first use, from whichever thread makes it; its settings never change afterwards. It is
// never destroyed (nothing runs at the process's exit); the module's detach closes the log.
class Globals {
public:
    static Globals& instance();

    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    float movementSpeed = 6.0f;
    float movementUpMultiplier = 0.7f;
    float rotationSpeed = 0.02f;
    std::int64_t performanceFrequency = 0;
    std::int64_t startCounter = 0;
    LogFile logFile;

    void logLine(std::uint8_t levelCode, std::string_view text) noexcept {
        logFile.writeLine(levelCode, text);
    }

    // Milliseconds since this object was created.
    double elapsedMilliseconds() const noexcept;

private:
    Globals() noexcept;
};

// (counter - start) x 1000 / frequency. The difference and the product are signed 64-bit and saturate
// instead of overflowing; the division is done in double precision.
double millisecondsBetween(std::int64_t startCounter, std::int64_t counter, std::int64_t frequency) noexcept;

} // namespace Tavo
