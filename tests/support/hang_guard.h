#pragma once

// Runs a step that could hang (waiting on a pipe, or taking minutes where it should take milliseconds) on a
// thread of its own. A step still running after the loose limit fails the test; `unfreeze` is then called
// to set it free, and the result is still awaited. The limit guards against a hang; it measures nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>

namespace testing_support {

inline constexpr std::chrono::seconds hangLimit{5};

template <typename Step>
auto withoutHanging(
    Step step, const std::function<void()>& unfreeze = [] {}) {
    auto done = std::async(std::launch::async, std::move(step));
    if (done.wait_for(hangLimit) != std::future_status::ready) {
        ADD_FAILURE() << "the step did not return within " << hangLimit.count() << " s";
        unfreeze();
    }
    return done.get();
}

} // namespace testing_support
