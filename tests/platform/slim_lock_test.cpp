/*
 * Four threads each add 1 to a plain long 20000 times under platform::SlimLock, taken through
 * std::lock_guard; an update lost between them would leave the total below 80000.
 */
#include "platform/slim_lock.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace {

TEST(SlimLock, KeepsIncrementsFromManyThreadsWhole) {
    platform::SlimLock lock;
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                std::lock_guard guard(lock);
                counter = counter + 1;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(counter, 80000);
}

} // namespace
