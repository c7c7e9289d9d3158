/*
 * Forwards to a std::mutex, which the owning thread must not lock again.
 */
#ifndef _WIN32

#include "platform/slim_lock.h"

namespace platform {

void SlimLock::lock() noexcept {
    mutex_.lock();
}

void SlimLock::unlock() noexcept {
    mutex_.unlock();
}

} // namespace platform

#endif
