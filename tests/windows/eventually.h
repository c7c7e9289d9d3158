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

// The same, asked again at once rather than every ten milliseconds, for the loops that wait thousands of
// times: true as soon as the condition holds; false if it has not held after about twenty seconds.
[[nodiscard]] inline bool soon(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return condition();
        }
        std::this_thread::yield();
    }
    return true;
}

} // namespace windows_testing
