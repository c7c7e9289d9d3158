#pragma once

// A value that one thread writes while another reads it, never seen half written: copied in and out whole
// under a slim lock.

#include "platform/slim_lock.h"

#include <mutex>
#include <utility>

namespace platform {

template <typename T>
class LockedValue {
public:
    T get() const {
        std::lock_guard guard(lock_);
        return value_;
    }

    void set(const T& value) {
        set(value, [] {});
    }

    // `alongside` runs under the same lock, so that what it publishes beside the value always agrees with it.
    template <typename Alongside>
    void set(const T& value, Alongside&& alongside) {
        std::lock_guard guard(lock_);
        value_ = value;
        std::forward<Alongside>(alongside)();
    }

private:
    mutable SlimLock lock_;
    T value_{};
};

} // namespace platform
