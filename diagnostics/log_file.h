#pragma once

#include "platform/slim_lock.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace Tavo {

// Where log lines go: a text file, closed until someone opens it, and the lock that keeps each line whole.
// A closed file is the normal state; lines are then dropped silently.
class LogFile {
public:
    // Gives the local time at which a line is written; false when it cannot be read.
    using LocalClock = bool (*)(std::tm& now);
    [[nodiscard]] static bool currentLocalTime(std::tm& now) noexcept;

    explicit LogFile(LocalClock clock = &currentLocalTime) noexcept;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Opens the file for writing, replacing an earlier one of that name. Does nothing and answers true when
    // the log is open already, so that the first opener wins.
    [[nodiscard]] bool open(const char* path) noexcept;
    void close() noexcept;
    bool isOpen() const noexcept;

    // Writes "[dd-mm-YYYY HH:MM:SS] " + prefix + " :: " + text + line end, and flushes it at once.
    void writeLine(std::uint8_t levelCode, std::string_view text) noexcept;

private:
    LocalClock clock_;
    std::atomic<std::FILE*> file_{nullptr}; // read without the lock to drop lines of a closed log early
    platform::SlimLock logLock;
};

} // namespace Tavo
