/*
 * Takes and releases an SRWLOCK, kept in the pointer member, in exclusive mode. It is not
 * recursive: a thread that locks twice deadlocks.
 */
#ifdef _WIN32

#include "platform/slim_lock.h"

#include <windows.h>

static_assert(sizeof(SRWLOCK) == sizeof(void*), "an SRWLOCK must fit the lock's single pointer");

namespace platform {

void SlimLock::lock() noexcept {
    AcquireSRWLockExclusive(reinterpret_cast<PSRWLOCK>(&srwLock_));
}

void SlimLock::unlock() noexcept {
    ReleaseSRWLockExclusive(reinterpret_cast<PSRWLOCK>(&srwLock_));
}

} // namespace platform

#endif
