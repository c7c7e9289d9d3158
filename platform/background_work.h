#pragma once

// Work a module does off the calling thread, made so that the module's unloading can wait it out. Each
// submit() runs body(context) once, on the system's threads: on Windows through a work object of a thread
// pool of one thread, so that starting it takes no loader's lock and the runs follow one another; natively
// on a thread of its own for each run. No run holds a reference on the module. The module therefore closes
// its work in its detach, before its code and data go: close() drops the runs not yet begun and waits until
// the running ones have returned to the system, after which no code of the module runs on those threads.
// A run must never wait for the loader's lock, since close() waits for it under that lock.

#include "platform/slim_lock.h"

#include <cstddef>

#ifndef _WIN32
#include <condition_variable>
#include <mutex>
#endif

namespace platform {

class BackgroundWork {
public:
    using Body = void (*)(void* context);

    BackgroundWork(Body body, void* context) noexcept : body_(body), context_(context) {}
    // Closes the work: a run still going is waited for.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // One more run of the body. False when none could be queued, and after close().
    [[nodiscard]] bool submit() noexcept;

    // Blocks until every run submitted so far has returned. Never from inside a run, never under the
    // loader's lock (a run not yet begun may need a new thread), never together with close().
    void waitForRuns() noexcept;

    // Drops the runs not yet begun, waits for the running ones to return, and refuses every later submit.
    // Safe under the loader's lock.
    void close() noexcept;

    // Takes submits again after close() (for tests and the sandbox, which use the module after its detach).
    void reopen() noexcept;

private:
    friend struct BackgroundWorkRun;

    Body body_;
    void* context_;
#ifdef _WIN32
    SlimLock lock_;
    bool closed_ = false;
    void* work_ = nullptr; // the thread pool's work object, made at the first submit
    void* pool_ = nullptr; // its pool
#else
    std::mutex lock_;
    std::condition_variable returned_;
    bool closed_ = false;
    std::size_t running_ = 0; // runs begun and not returned
#endif
};

} // namespace platform
