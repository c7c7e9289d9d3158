// The host lets go of the real SolmaraAddon.addon at awkward moments, again and again: while the start-up
// thread the camera tools' connection started is still scanning, and between frames that a render thread
// keeps presenting. The program must carry on each time (and CTest sees it exit normally afterwards):
// the module leaves, the host holds nothing of it, and frames go on without it.

#include "addon_in_game_fixture.h"
#include "stand_in_host_dll.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using windows_testing::addonIsLoaded;
using windows_testing::addonLeaves;
using windows_testing::eventually;

constexpr int unloadsDuringStartUp = 20;
constexpr int unloadsDuringFrames = 20;
// Frames presented with the add-on loaded, and again after it left, in each round.
constexpr int framesEachSide = 5;

// The host's render thread: presents frames until told to stop. The host never unloads an add-on in the
// middle of a frame, so frames and unloading take turns through `hostTurn`.
class RenderThread {
public:
    explicit RenderThread(const windows_testing::StandInHostDll& host)
        : host_(host), thread_([this] { run(); }) {}
    ~RenderThread() {
        stop_.store(true);
        thread_.join();
    }
    RenderThread(const RenderThread&) = delete;
    RenderThread& operator=(const RenderThread&) = delete;

    std::mutex& hostTurn() { return turn_; }

    // Returns once `count` more frames have been presented.
    void waitForFrames(int count) const {
        const int target = frames_.load() + count;
        while (frames_.load() < target) {
            std::this_thread::yield();
        }
    }

private:
    void run() {
        while (!stop_.load()) {
            {
                std::lock_guard turn(turn_);
                host_.presentFrame();
            }
            frames_.fetch_add(1);
            std::this_thread::yield();
        }
    }

    const windows_testing::StandInHostDll& host_;
    std::mutex turn_;
    std::atomic<bool> stop_{false};
    std::atomic<int> frames_{0};
    std::thread thread_; // last: it starts running once everything above exists
};

class UnloadingTheAddon : public windows_testing::AddonInTheGameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(AddonInTheGameTest::SetUp());
        ASSERT_FALSE(addonIsLoaded());
    }

    // After each unload: the module is gone and the host holds no registration of it.
    void expectGone() {
        EXPECT_TRUE(addonLeaves());
        EXPECT_EQ(hostDll.registeredAddon(), nullptr);
        EXPECT_EQ(hostDll.registeredEventCount(), 0u);
        EXPECT_FALSE(hostDll.hasSettingsPage());
        game.reset(); // every start-up thread has ended with the module
    }
};

TEST_F(UnloadingTheAddon, DuringStartUpAgainAndAgainLetsTheProgramCarryOn) {
    for (int round = 0; round < unloadsDuringStartUp; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(loadAndConnect());
        unload(); // at once: the start-up thread has only just begun
        expectGone();
        if (HasFailure()) {
            return;
        }
    }
    hostDll.presentFrame(); // the host carries on without the add-on
    EXPECT_TRUE(hostDll.pressedQueries().empty());
}

TEST_F(UnloadingTheAddon, BetweenFramesWhileStartingOrStartedLetsFramesGoOn) {
    RenderThread render(hostDll);
    for (int round = 0; round < unloadsDuringFrames; ++round) {
        SCOPED_TRACE(round);
        {
            std::lock_guard turn(render.hostTurn());
            loadAndConnect();
        }
        ASSERT_FALSE(HasFatalFailure());
        // Every other round the start-up thread has found the light class before the host lets go.
        if (round % 2 == 1) {
            EXPECT_TRUE(eventually([&] { return !game.callKinds().empty(); }));
        }
        render.waitForFrames(framesEachSide);
        {
            std::lock_guard turn(render.hostTurn());
            unload();
        }
        render.waitForFrames(framesEachSide);
        expectGone();
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
