#ifdef _WIN32

#include "platform/background_work.h"

#include <mutex>
#include <utility>
#include <windows.h>

namespace platform {

struct BackgroundWorkRun {
    // The thread pool calls this and takes its thread back when it returns: the callback's return is the
    // last instruction of the module that the thread runs, and the pool counts it as returned only then.
    static void CALLBACK run(PTP_CALLBACK_INSTANCE /*instance*/, PVOID context, PTP_WORK /*work*/) {
        const auto* work = static_cast<const BackgroundWork*>(context);
        work->body_(work->context_);
    }
};

BackgroundWork::~BackgroundWork() {
    close();
}

bool BackgroundWork::submit() noexcept {
    std::lock_guard guard(lock_);
    if (closed_) {
        return false;
    }
    if (work_ == nullptr) {
        // The process's own pool (no environment): creating and posting to it waits for no loader's lock.
        work_ = CreateThreadpoolWork(&BackgroundWorkRun::run, this, nullptr);
        if (work_ == nullptr) {
            return false;
        }
    }
    SubmitThreadpoolWork(static_cast<PTP_WORK>(work_));
    return true;
}

void BackgroundWork::waitForRuns() noexcept {
    void* work = nullptr;
    {
        std::lock_guard guard(lock_);
        work = work_;
    }
    if (work != nullptr) {
        WaitForThreadpoolWorkCallbacks(static_cast<PTP_WORK>(work), FALSE);
    }
}

void BackgroundWork::close() noexcept {
    void* work = nullptr;
    {
        std::lock_guard guard(lock_);
        closed_ = true;
        work = std::exchange(work_, nullptr);
    }
    if (work != nullptr) {
        // Runs still queued are dropped (one of them might wait for a new thread, which needs the loader's
        // lock), running ones are waited for.
        WaitForThreadpoolWorkCallbacks(static_cast<PTP_WORK>(work), TRUE);
        CloseThreadpoolWork(static_cast<PTP_WORK>(work));
    }
}

void BackgroundWork::reopen() noexcept {
    std::lock_guard guard(lock_);
    closed_ = false;
}

} // namespace platform

#endif
