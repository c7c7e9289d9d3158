#ifndef _WIN32

// Natively the process's background work (platform/background_work.h) runs each submit on a thread of its
// own, which begins at once, so close() has no run to drop and waits for all of them. The stand-in process's
// switch makes starting one fail.

#include "platform/background_work.h"
#include "sandbox/standins/process/stand_in_process.h"

#include <system_error>
#include <thread>

namespace platform {

struct BackgroundWorkRun {
    static void run(BackgroundWork* work) {
        work->body_(work->context_);
        std::lock_guard guard(work->lock_);
        --work->running_;
        work->returned_.notify_all(); // under the lock: the work may be gone once it is let go
    }
};

BackgroundWork::~BackgroundWork() {
    close();
}

bool BackgroundWork::submit() noexcept {
    if (sandbox::StandInProcess::instance().threadCreationFails) {
        return false;
    }
    {
        std::lock_guard guard(lock_);
        if (closed_) {
            return false;
        }
        ++running_;
    }
    try {
        std::thread(&BackgroundWorkRun::run, this).detach();
        return true;
    } catch (const std::system_error&) {
        std::lock_guard guard(lock_);
        --running_;
        returned_.notify_all();
        return false;
    }
}

void BackgroundWork::waitForRuns() noexcept {
    std::unique_lock lock(lock_);
    returned_.wait(lock, [this] { return running_ == 0; });
}

void BackgroundWork::close() noexcept {
    std::unique_lock lock(lock_);
    closed_ = true;
    returned_.wait(lock, [this] { return running_ == 0; });
}

void BackgroundWork::reopen() noexcept {
    std::lock_guard guard(lock_);
    closed_ = false;
}

} // namespace platform

#endif
