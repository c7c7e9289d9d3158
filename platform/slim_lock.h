#pragma once

#ifndef _WIN32
#include <mutex>
#endif

namespace platform {

// An exclusive lock that is usable from static initialisation on. On Windows it is a slim reader/writer
// lock taken in exclusive mode only; natively a std::mutex. Satisfies BasicLockable.
class SlimLock {
public:
    constexpr SlimLock() noexcept = default;
    SlimLock(const SlimLock&) = delete;
    SlimLock& operator=(const SlimLock&) = delete;

    void lock() noexcept;
    void unlock() noexcept;

private:
#ifdef _WIN32
    void* srwLock_ = nullptr; // an SRWLOCK is one pointer, and all-zero is its unlocked state
#else
    std::mutex mutex_;
#endif
};

} // namespace platform
