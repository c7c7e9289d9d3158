/*
 * Hands a counting body to platform::BackgroundWork and checks how often it runs, how closing and
 * reopening gate it, and that a failed thread start makes submit() return false. The tests follow
 * the body through the atomics of a Runs, passed as the untyped context. Each test declares its
 * Runs before the work, so the work is destroyed first and its context outlives it.
 */
#include "platform/background_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#ifndef _WIN32
#include "sandbox/standins/process/stand_in_process.h"
#endif

namespace {

struct Runs {
    std::atomic<int> count{0};
    std::atomic<bool> holdOn{false}; // while set, a run waits before it returns
    std::atomic<bool> inside{false};
    std::atomic<bool> returning{false};
};

void countRun(void* context) {
    auto& runs = *static_cast<Runs*>(context);
    runs.inside.store(true);
    while (runs.holdOn.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    runs.count.fetch_add(1);
    runs.returning.store(true);
}

TEST(BackgroundWork, RunsTheBodyOnceForEachSubmitWithItsContext) {
    Runs runs;
    platform::BackgroundWork work(&countRun, &runs);
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(work.submit());
    }
    work.waitForRuns();
    EXPECT_EQ(runs.count.load(), 25);
}

TEST(BackgroundWork, CloseWaitsForARunningBodyToReturnAndThenRefusesWorkUntilReopened) {
    Runs runs;
    platform::BackgroundWork work(&countRun, &runs);
    // Set before the submit, or the body could finish before close() is even called.
    runs.holdOn.store(true);
    ASSERT_TRUE(work.submit());
    while (!runs.inside.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::atomic<bool> closed{false};
    std::thread closer([&] {
        work.close();
        closed.store(true);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // EXPECT, not ASSERT: leaving the test here would destroy a thread not yet joined, which ends
    // the program.
    EXPECT_FALSE(closed.load()) << "close() returned while the body still ran";
    // Let go before the join: closer waits in close() for the body, and the body waits for holdOn.
    runs.holdOn.store(false);
    closer.join();
    EXPECT_TRUE(runs.returning.load()) << "close() returned before the body did";
    EXPECT_EQ(runs.count.load(), 1);

    EXPECT_FALSE(work.submit());
    work.reopen();
    ASSERT_TRUE(work.submit());
    work.waitForRuns();
    EXPECT_EQ(runs.count.load(), 2);
}

TEST(BackgroundWork, ClosingWorkThatNeverRanAndClosingTwiceDoNothing) {
    Runs runs;
    platform::BackgroundWork work(&countRun, &runs);
    work.close();
    work.close();
    work.waitForRuns();
    EXPECT_EQ(runs.count.load(), 0);
}

#ifndef _WIN32
TEST(BackgroundWork, NativelyFailsWhenTheStandInProcessCannotStartAThread) {
    Runs runs;
    platform::BackgroundWork work(&countRun, &runs);
    sandbox::StandInProcess::instance().threadCreationFails = true;
    // EXPECT, so that the shared model's failure is switched off again even if this check fails.
    EXPECT_FALSE(work.submit());
    sandbox::StandInProcess::instance().threadCreationFails = false;
    EXPECT_TRUE(work.submit());
    work.waitForRuns();
    EXPECT_EQ(runs.count.load(), 1);
}
#endif

} // namespace
