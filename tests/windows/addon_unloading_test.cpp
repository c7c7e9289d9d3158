// The host lets go of the real SolmaraAddon.addon at every awkward moment, a thousand times each, and loads
// it again: between frames while its start-up runs and after it, inside a frame that another thread is
// drawing while the start-up waits in the game, while its automatic save is on the disk (the host's own
// module calling FreeLibrary), while the camera tools write into their block, and after the host itself has
// gone. Each time, when FreeLibrary returns the module is gone, the host holds nothing of it, the game hears
// no more of it and the program carries on.

#include "sandbox/standins/camera_tools/stand_in_camera_tools.h"
#include "typed_export.h"
#include "unloading_fixture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using windows_testing::addonFileName;
using windows_testing::addonIsLoaded;
using windows_testing::lightClassLookedUp;
using windows_testing::RenderThread;
using windows_testing::soon;

// Enough for a fault that shows one time in a few hundred to show within one run.
constexpr int rounds = 1000;

class UnloadingTheAddon : public windows_testing::UnloadingTest {
protected:
    // The host as at the start of a round: nothing recorded, the fixture's table handed out again.
    void freshHost() {
        hostDll.reset();
        hostDll.setImGuiTable(&table.table());
    }
};

TEST_F(UnloadingTheAddon, BetweenFramesWhileItStartsAndAfterItStartedAThousandTimes) {
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(loadAndConnect()); // its start-up begins
        for (int frame = 0; frame < round % 4; ++frame) {
            hostFrame();
        }
        if (round % 8 == 7) {
            ASSERT_TRUE(soon(lightClassLookedUp)) << "the start-up never looked the light class up";
            hostFrame();
        }
        unload();
        expectGoneAtOnce();
        hostFrame(); // the host goes on without it
        expectTheGameHeardNoMore();
        if (HasFailure()) {
            return;
        }
        freshHost();
    }
    EXPECT_TRUE(table.problems().empty()) << table.problems().front();
}

// A frame on the render thread is inside the add-on, held in the game's type-registry getter, and so is the
// start-up, when the host lets go on this thread: the frame ends first, and the start-up run with it.
TEST_F(UnloadingTheAddon, InsideAFrameOnAnotherThreadWhileTheStartUpWaitsInTheGameAThousandTimes) {
    RenderThread render(hostDll, table);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        game.holdTypeRegistryGetter(true);
        ASSERT_NO_FATAL_FAILURE(loadAndConnect());
        // The start-up and then a frame's present event wait in the game's getter.
        ASSERT_TRUE(soon([&] { return game.callersInTheTypeRegistryGetter() == 2; }));
        const std::size_t unregistrations = timesCalled("ReShadeUnregisterOverlay(null)");
        std::atomic<bool> running{false};
        std::thread game_lets_go([&] {
            running.store(true);
            static_cast<void>(
                soon([&] { return timesCalled("ReShadeUnregisterOverlay(null)") > unregistrations; }));
            game.holdTypeRegistryGetter(false);
        });
        // A thread begins under the loader's lock, which the unload holds: this one must be running first.
        ASSERT_TRUE(soon([&] { return running.load(); }));
        unload(); // while the frame is inside
        game_lets_go.join();
        expectGoneAtOnce();
        render.waitForFrames(2); // the host goes on without it
        expectTheGameHeardNoMore();
        if (HasFailure()) {
            return;
        }
        freshHost();
    }
}

// Every round makes a light and lets the add-on's clock pass the automatic save's quiet seconds, so that the
// frame begins a write; the host's own module lets go of the add-on right after that frame. A write under
// way ends first and is whole; one not yet begun is dropped; no temporary file is left.
TEST_F(UnloadingTheAddon, ByTheHostsModuleWhileItsAutomaticSaveIsOnTheDiskAThousandTimes) {
    const std::filesystem::path lastSession = "SolmaraLights/Last session.ini";
    const std::filesystem::path previousSession = "SolmaraLights/Previous session.ini";
    int writtenDuringTheUnload = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        std::filesystem::remove(lastSession);
        std::filesystem::remove(previousSession);
        ASSERT_NO_FATAL_FAILURE(loadAndConnect());
        ASSERT_NO_FATAL_FAILURE(makeALightTheNextFrameSaves());
        hostFrame(); // begins the write
        const bool writtenBefore = std::filesystem::exists(lastSession);
        ASSERT_TRUE(hostDll.unloadAddon(addon));
        addon = nullptr;
        expectGoneAtOnce();
        if (!writtenBefore && std::filesystem::exists(lastSession)) {
            ++writtenDuringTheUnload;
        }
        std::error_code noFolder;
        for (const auto& entry : std::filesystem::directory_iterator("SolmaraLights", noFolder)) {
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path() << " was left half written";
        }
        expectTheGameHeardNoMore();
        if (HasFailure()) {
            return;
        }
        game.reset(); // the lights stay in the game: its next round starts without them
        freshHost();
    }
    EXPECT_GT(writtenDuringTheUnload, 0) << "no round let go of the add-on while its write was on the disk";
    std::printf("writes that ended during the unload: %d of %d rounds\n", writtenDuringTheUnload, rounds);
}

// The camera tools connect once and then write their camera state into their block every moment, whatever
// the add-on does: it is unloaded and loaded again under them. Their block is never freed (no allocation
// gets it, and their writes land in no one else's memory), and every later load reads their data from it.
TEST_F(UnloadingTheAddon,
       WhileTheCameraToolsWriteIntoTheirBlockTheBlockStaysTheirsAndEachLoadFindsItAThousandTimes) {
    ASSERT_NO_FATAL_FAILURE(loadAndConnect());
    auto* block = static_cast<std::uint8_t*>(cameraTools.block());
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(soon(lightClassLookedUp)) << "the start-up never ended"; // the first unload is a plain one
    std::atomic<bool> stop{false};
    std::atomic<float> lastFieldOfView{0.0f};
    std::thread tools([&] {
        for (float fieldOfView = 1.0f; !stop.load(); fieldOfView += 1.0f) {
            sandbox::CameraToolsState state;
            state.enabled = true;
            state.fieldOfView = fieldOfView;
            state.position = {fieldOfView, -fieldOfView, 1.0f};
            static_cast<void>(cameraTools.write(state));
            lastFieldOfView.store(fieldOfView);
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        unload();
        expectGoneAtOnce();
        // Memory handed out now is never the block, and the tools' writes change none of it.
        std::array<std::uint8_t*, 16> taken{};
        for (auto*& memory : taken) {
            memory = static_cast<std::uint8_t*>(std::calloc(1, 8192));
            ASSERT_NE(memory, nullptr);
            EXPECT_FALSE(memory < block + 8192 && block < memory + 8192) << "the block was given out again";
        }
        const float before = lastFieldOfView.load();
        ASSERT_TRUE(soon([&] { return lastFieldOfView.load() > before + 1.0f; }));
        for (std::uint8_t* memory : taken) {
            EXPECT_TRUE(std::all_of(memory, memory + 8192, [](std::uint8_t b) { return b == 0; }))
                << "the camera tools wrote into memory that was not theirs";
            std::free(memory);
        }

        ASSERT_NO_FATAL_FAILURE(load()); // the camera tools do not connect again
        auto* getData = windows_testing::typedExport<void*()>(addon, "getDataFromCameraToolsBuffer");
        ASSERT_NE(getData, nullptr);
        EXPECT_EQ(getData(), block) << "the loaded add-on did not find the camera tools' block";
        float fieldOfView = 0.0f;
        std::memcpy(&fieldOfView, block + 4, sizeof fieldOfView);
        EXPECT_GT(fieldOfView, 0.0f) << "no camera data reached the add-on";
        if (HasFailure()) {
            break;
        }
        freshHost();
    }
    stop.store(true);
    tools.join();
}

// The host goes first and the add-on after it, as a game may unload them: the add-on's detach looks for the
// host among the loaded modules, not through the module handle it kept from its attach, and calls nothing
// of the one that went. A host loaded since, maybe at the same address, is told no more than that the add-on
// unregisters, which it never registered with.
TEST(UnloadingTheAddonAfterTheHost, CallsNothingOfTheHostThatWentThreeHundredTimes) {
    // The stand-in host's own C++ runtime keeps a thread-local storage slot at each of its loads, so this
    // loop, which loads it again every round, stays well below the system's thousand-odd slots.
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        std::optional<windows_testing::StandInHostDll> host(std::in_place);
        ASSERT_TRUE(host->loaded());
        host->reset();
        HMODULE addon = LoadLibraryA(windows_testing::besideThisProgram(addonFileName).c_str());
        ASSERT_NE(addon, nullptr);
        ASSERT_EQ(host->registeredAddon(), addon);
        host.reset(); // the host's module leaves
        ASSERT_EQ(GetModuleHandleA("stand_in_host.dll"), nullptr);
        if (round % 2 == 1) {
            host.emplace(); // another host comes, perhaps at the same address
            ASSERT_TRUE(host->loaded());
            host->reset();
        }
        ASSERT_TRUE(FreeLibrary(addon));
        EXPECT_FALSE(addonIsLoaded());
        if (host) {
            EXPECT_EQ(host->registeredAddon(), nullptr);
            for (const std::string& call : host->calls()) {
                EXPECT_TRUE(call.starts_with("ReShadeUnregister")) << call;
            }
        }
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
