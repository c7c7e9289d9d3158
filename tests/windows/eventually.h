#pragma once

// Waits for something the add-on's own threads bring about; a bounded wait, never a timing test.

#include <chrono>
#include <functional>
#include <thread>

namespace windows_testing {

// True as soon as the condition holds; false if it has not held after about twenty seconds.
[[nodiscard]] inline bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 2000; ++i) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

} // namespace windows_testing
