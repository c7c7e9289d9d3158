/*
 * Appends time-stamped lines to one text stream that several threads may share. Opening, closing
 * and writing hold the same lock, so the stream cannot be closed halfway through a line. The
 * atomic stream pointer doubles as the open flag, which lets a writer drop its line without
 * locking.
 */
#include "diagnostics/log_file.h"

#include "diagnostics/log_level.h"
#include "platform/local_time.h"
#include "platform/text_file.h"

#include <mutex>

namespace Tavo {

bool LogFile::currentLocalTime(std::tm& now) noexcept {
    return platform::currentLocalTime(now);
}

LogFile::LogFile(LocalClock clock) noexcept : clock_(clock != nullptr ? clock : &currentLocalTime) {}

LogFile::~LogFile() {
    close();
}

bool LogFile::open(const char* path) noexcept {
    std::lock_guard guard(logLock);
    if (file_.load() != nullptr) {
        return true;
    }
    std::FILE* file = platform::openTextFileForWriting(path);
    // A failed open stores null, so the log stays closed and a later call tries again.
    file_.store(file);
    return file != nullptr;
}

void LogFile::close() noexcept {
    std::lock_guard guard(logLock);
    // The exchange leaves null behind, so closing twice, as the destructor may do, closes the
    // stream once.
    if (std::FILE* file = file_.exchange(nullptr)) {
        std::fclose(file);
    }
}

bool LogFile::isOpen() const noexcept {
    return file_.load() != nullptr;
}

void LogFile::writeLine(std::uint8_t levelCode, std::string_view text) noexcept {
    if (file_.load() == nullptr) {
        return;
    }
    const char* prefix = logLevelPrefix(levelCode);

    std::lock_guard guard(logLock);
    std::FILE* file = file_.load();
    if (file == nullptr) {
        return; // closed while we waited for the lock
    }
    std::tm now{};
    if (!clock_(now)) {
        // Clears whatever a failed clock left; the stamp then reads [00-01-1900 00:00:00].
        now = std::tm{};
    }
    char stamp[64];
    const std::size_t stampLength = std::strftime(stamp, sizeof stamp, "[%d-%m-%Y %H:%M:%S] ", &now);

    // Stream errors are not reported: no caller branches on logging.
    std::fwrite(stamp, 1, stampLength, file);
    std::fputs(prefix, file);
    std::fputs(" :: ", file);
    // Written by length because a string_view need not end in a null character.
    std::fwrite(text.data(), 1, text.size(), file);
    std::fputc('\n', file);
    std::fflush(file);
}

} // namespace Tavo
