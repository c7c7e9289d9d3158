/*
 * Checks the connection through which camera tools reach the add-on's shared block. The tests
 * connect, read the block's address back and look at the notification queue, since a first
 * connection both hands out memory and announces itself. That state belongs to the module, so the
 * fixture resets it around each test. The last test drops the module's record of the connection
 * and finds the same block again, as a reload would.
 */
#include "addon/camera_tools_link.h"
#include "addon/notifications.h"
#include "addon/startup.h"
#include "addon_globals.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace {

// Connecting requests a start-up run; the scratch folder takes its log and settings files.
class CameraToolsLink : public addon_testing::AddonGlobalsTest {
protected:
    // Outlives TearDown(), whose reset waits for the start-up run, so the folder is still there
    // while that run writes.
    testing_support::ScratchDirectory scratch;
};

TEST_F(CameraToolsLink, HasNoBlockBeforeTheFirstConnection) {
    EXPECT_EQ(getDataFromCameraToolsBuffer(), nullptr);
}

TEST_F(CameraToolsLink, TheFirstConnectionHandsOutAZeroedBlockAndAnnouncesItselfOnce) {
    ASSERT_TRUE(connectFromCameraTools());
    const auto* block = static_cast<const unsigned char*>(getDataFromCameraToolsBuffer());
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(std::all_of(block, block + SolmaraAddon::cameraToolsBufferSize,
                            [](unsigned char b) { return b == 0; }));

    EXPECT_TRUE(connectFromCameraTools()); // repeated calls are harmless
    EXPECT_EQ(getDataFromCameraToolsBuffer(), block);
    const auto notifications = SolmaraAddon::pendingNotifications();
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications[0].text, "Solmara Addon: Camera tools connected.");
    EXPECT_EQ(notifications[0].shownAt, -1.0f);
}

TEST_F(CameraToolsLink, SimultaneousFirstConnectionsShareOneBlockAndOneAnnouncement) {
    constexpr int callers = 8;
    // Holds the threads back until all eight exist; otherwise the first could finish connecting
    // before the last is created.
    std::atomic<bool> go{false};
    std::vector<void*> blocks(callers);
    std::vector<std::thread> threads;
    for (int i = 0; i < callers; ++i) {
        threads.emplace_back([&, i] {
            while (!go.load()) {
            }
            EXPECT_TRUE(connectFromCameraTools());
            blocks[static_cast<std::size_t>(i)] = getDataFromCameraToolsBuffer();
        });
    }
    go.store(true);
    for (auto& thread : threads) {
        thread.join();
    }
    // The set folds equal addresses together, so size 1 means all eight callers got the same one;
    // the next line rules out eight nulls.
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), 1u);
    EXPECT_NE(blocks[0], nullptr);
    EXPECT_EQ(SolmaraAddon::pendingNotifications().size(), 1u);
}

TEST_F(CameraToolsLink, ALaterLoadFindsTheBlockTheCameraToolsStillWriteIntoAndTheirNextConnectionGetsItToo) {
    ASSERT_TRUE(connectFromCameraTools());
    SolmaraAddon::waitForStartupRuns();
    auto* block = static_cast<unsigned char*>(getDataFromCameraToolsBuffer());
    ASSERT_NE(block, nullptr);
    // A non-zero byte tells the old block from a newly zeroed one.
    block[4] = 0x5A; // the camera tools write on

    SolmaraAddon::forgetCameraToolsConnectionForTesting(); // as the module loaded again has it
    SolmaraAddon::clearNotificationsForTesting();
    EXPECT_EQ(getDataFromCameraToolsBuffer(), nullptr);
    SolmaraAddon::findCameraToolsBlockOfAnEarlierLoad(); // its attach
    EXPECT_EQ(getDataFromCameraToolsBuffer(), block);
    EXPECT_EQ(block[4], 0x5A);

    ASSERT_TRUE(connectFromCameraTools()); // this load's first connection: announced, and it starts
    SolmaraAddon::waitForStartupRuns();
    EXPECT_EQ(getDataFromCameraToolsBuffer(), block);
    EXPECT_EQ(block[4], 0x5A);
    EXPECT_EQ(SolmaraAddon::pendingNotifications().size(), 1u);
}

} // namespace
