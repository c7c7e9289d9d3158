#pragma once

// The host letting go of the real SolmaraAddon.addon, again and again, at awkward moments: the fixture of the
// loops of addon_unloading_test.cpp and addon_reload_leaks_test.cpp. When the host's FreeLibrary returns, the
// add-on's module must be gone, the host must hold nothing of it and the game must hear no more of it.

#include "addon_clock_control.h"
#include "addon_overlay_fixture.h"
#include "eventually.h"
#include "sandbox/standins/game/stand_in_game.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace windows_testing {

inline bool lightClassLookedUp() {
    const auto kinds = sandbox::StandInGame::instance().callKinds();
    return std::find(kinds.begin(), kinds.end(), sandbox::GameCallKind::findClass) != kinds.end();
}

// The host's render thread: frames one after the other, each the present event and then the overlay with
// the add-on's page, through the fixture's scripted table (which then belongs to this thread alone), until
// it is destroyed.
class RenderThread {
public:
    RenderThread(const StandInHostDll& host, sandbox::ScriptedImGuiTable& table)
        : host_(host), table_(table), thread_([this] { run(); }) {}
    ~RenderThread() {
        stop_.store(true);
        thread_.join();
    }
    RenderThread(const RenderThread&) = delete;
    RenderThread& operator=(const RenderThread&) = delete;

    // Returns once `count` more frames have been drawn.
    void waitForFrames(int count) const {
        const int target = frames_.load() + count;
        static_cast<void>(soon([&] { return frames_.load() >= target; }));
    }

private:
    void run() {
        while (!stop_.load()) {
            table_.frame([this] {
                host_.presentFrame();
                host_.drawOverlay();
            });
            frames_.fetch_add(1);
            std::this_thread::yield(); // a game's frames leave the processor to others between them
        }
    }

    const StandInHostDll& host_;
    sandbox::ScriptedImGuiTable& table_;
    std::atomic<bool> stop_{false};
    std::atomic<int> frames_{0};
    std::thread thread_; // last: it starts running once everything above exists
};

class UnloadingTest : public AddonOverlayTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(AddonOverlayTest::SetUp());
        ASSERT_FALSE(addonIsLoaded());
    }
    void TearDown() override {
        game.holdTypeRegistryGetter(false);
        AddonOverlayTest::TearDown();
        std::filesystem::remove_all("SolmaraLights");
    }

    // Right after the host's FreeLibrary returned.
    void expectGoneAtOnce() {
        EXPECT_FALSE(addonIsLoaded()) << "FreeLibrary returned and the module was still loaded";
        EXPECT_EQ(hostDll.registeredAddon(), nullptr);
        EXPECT_EQ(hostDll.registeredEventCount(), 0u);
        EXPECT_FALSE(hostDll.hasSettingsPage());
        callsAtTheUnload_ = game.calls().size();
    }
    // Later: nothing of the add-on has called the game since.
    void expectTheGameHeardNoMore() {
        EXPECT_EQ(game.calls().size(), callsAtTheUnload_) << "the game was called after the unload";
        game.clearCalls();
        callsAtTheUnload_ = 0;
    }

    // Waits out the start-up, makes a light through the light window and moves the add-on's clock past the
    // automatic save's quiet seconds, so that the next frame begins a write of it.
    void makeALightTheNextFrameSaves() {
        ASSERT_TRUE(soon([&] {
            hostFrame();
            return drew("Button \"Open window\"");
        })) << "the start-up never became ready";
        table.click("Open window");
        hostFrame();
        table.click("Create light");
        hostFrame();
        hostFrame(); // the popup "New light"
        table.click("Create");
        hostFrame();
        hostFrame(); // the light's row, and the automatic save sees the change
        ASSERT_TRUE(drew("TextUnformatted \"Light 1\"")) << "no light was made";
        moveTheAddonsClockOn(4.0);
    }

    // How many times the host has recorded this call.
    std::size_t timesCalled(const std::string& call) const {
        const auto calls = hostDll.calls();
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }

private:
    std::size_t callsAtTheUnload_ = 0;
};

} // namespace windows_testing
