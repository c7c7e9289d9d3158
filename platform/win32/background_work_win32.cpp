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
        // A pool of its own, of one thread: the runs follow one another on it, and closing the pool ends
        // its thread, where the process's pool would keep threads for a while after each load. Making and
        // posting to it waits for no loader's lock.
        PTP_POOL pool = CreateThreadpool(nullptr);
        if (pool == nullptr) {
            return false;
        }
        SetThreadpoolThreadMaximum(pool, 1);
        TP_CALLBACK_ENVIRON environment;
        InitializeThreadpoolEnvironment(&environment);
        SetThreadpoolCallbackPool(&environment, pool);
        work_ = CreateThreadpoolWork(&BackgroundWorkRun::run, this, &environment);
        DestroyThreadpoolEnvironment(&environment); // the work took what it needs of it
        if (work_ == nullptr) {
            CloseThreadpool(pool);
            return false;
        }
        pool_ = pool;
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
    void* pool = nullptr;
    {
        std::lock_guard guard(lock_);
        closed_ = true;
        work = std::exchange(work_, nullptr);
        pool = std::exchange(pool_, nullptr);
    }
    if (work != nullptr) {
        // Runs still queued are dropped (one of them might wait for a new thread, which needs the loader's
        // lock), the running one is waited for. The pool's thread then ends by itself, outside the module.
        WaitForThreadpoolWorkCallbacks(static_cast<PTP_WORK>(work), TRUE);
        CloseThreadpoolWork(static_cast<PTP_WORK>(work));
        CloseThreadpool(static_cast<PTP_POOL>(pool));
    }
}

void BackgroundWork::reopen() noexcept {
    std::lock_guard guard(lock_);
    closed_ = false;
}

} // namespace platform

#endif
