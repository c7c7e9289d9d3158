// Two thousand loads and unloads of the real SolmaraAddon.addon in one process, each one connected, started
// and drawn, every tenth one with a light made and its automatic save written: the process's thread-local
// storage slots, handles, threads and memory stay as they were after the first rounds. A slot a load takes
// and never gives back ends the process after about a thousand loads, when the system has none left.

#include "process_resources.h"
#include "unloading_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

using windows_testing::measureProcessResources;
using windows_testing::ProcessResources;
using windows_testing::soon;

constexpr int warmUpRounds = 20; // the first loads make what lasts for the process: the camera tools' block
constexpr int rounds = 2000;

class ReloadingTheAddon : public windows_testing::UnloadingTest {
protected:
    void oneRound(bool withAWrite) {
        ASSERT_NO_FATAL_FAILURE(loadAndConnect());
        hostFrame();
        if (withAWrite) {
            ASSERT_NO_FATAL_FAILURE(makeALightTheNextFrameSaves());
            hostFrame();
        }
        unload();
        expectGoneAtOnce();
        if (withAWrite && std::filesystem::exists("SolmaraLights/Last session.ini")) {
            ++writes;
            std::filesystem::remove("SolmaraLights/Last session.ini");
        }
        game.reset();
        hostDll.reset();
        hostDll.setImGuiTable(&table.table());
    }

    int writes = 0; // rounds whose automatic save reached the disk
};

TEST_F(ReloadingTheAddon, TwoThousandTimesLeavesTheProcessesSlotsHandlesThreadsAndMemoryAsTheyWere) {
    for (int round = 0; round < warmUpRounds; ++round) {
        ASSERT_NO_FATAL_FAILURE(oneRound(round % 10 == 0));
    }
    const ProcessResources before = measureProcessResources();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(oneRound(round % 10 == 0));
        if (HasFailure()) {
            return;
        }
    }
    const ProcessResources after = measureProcessResources();
    std::printf("before: tls %lu, handles %zu, threads %zu, private %zu, mapped %zu, images %zu\n",
                before.lowestFreeTlsSlot, before.handles, before.threads, before.privateBytes,
                before.mappedBytes, before.imageBytes);
    std::printf("after:  tls %lu, handles %zu, threads %zu, private %zu, mapped %zu, images %zu\n",
                after.lowestFreeTlsSlot, after.handles, after.threads, after.privateBytes, after.mappedBytes,
                after.imageBytes);
    EXPECT_EQ(after.lowestFreeTlsSlot, before.lowestFreeTlsSlot) << "thread-local storage slots were kept";
    EXPECT_LE(after.handles, before.handles + 8) << "handles were kept";
    EXPECT_LE(after.threads, before.threads + 4) << "threads were kept";
    // A kilobyte kept by each load would be two megabytes; the heaps' own growth stays well below that.
    EXPECT_LE(after.privateBytes, before.privateBytes + 2 * 1024 * 1024) << "memory was kept";
    EXPECT_LE(after.mappedBytes, before.mappedBytes + 64 * 1024) << "views of sections were kept";
    EXPECT_LE(after.imageBytes, before.imageBytes) << "an image stayed mapped";
    EXPECT_GT(writes, rounds / 20) << "the rounds meant to write their lights wrote too few";
}

} // namespace
