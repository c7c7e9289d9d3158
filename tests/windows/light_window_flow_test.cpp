// The light window of the real SolmaraAddon.addon under Wine: the stand-in host DLL hands the add-on a
// scripted ImGui table that lives in this program, the camera tools start the add-on, the toggle key opens
// the window, and "Create light" and "Create", clicked through the table, reach this program's stand-in
// game as a light made, set up, placed and updated.

#include "addon_overlay_fixture.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "support/new_light.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using sandbox::GameCall;
using sandbox::GameCallKind;
using sandbox::StandInGame;

constexpr unsigned keyF3 = 0x72;

std::vector<GameCall> callsOf(GameCallKind kind) {
    std::vector<GameCall> calls = StandInGame::instance().calls();
    std::erase_if(calls, [kind](const GameCall& call) { return call.kind != kind; });
    return calls;
}

bool zeroFilled(const std::uint8_t* from, const std::uint8_t* to) {
    return std::all_of(from, to, [](std::uint8_t byte) { return byte == 0; });
}

class TheLightWindowInTheGame : public windows_testing::AddonOverlayTest {
protected:
    // Loaded, connected, and started: the page offers "Open window" once start-up is ready.
    void startTheAddon() {
        ASSERT_NO_FATAL_FAILURE(loadAndConnect());
        ASSERT_TRUE(drewAfterFrames("Button \"Open window\"")) << "start-up never became ready";
    }
};

TEST_F(TheLightWindowInTheGame, TheToggleKeyOpensItAndCreateLightThenCreateMakeAPlacedUpdatedLight) {
    startTheAddon();
    hostFrame();
    ASSERT_FALSE(drew("Begin \"Solmara Reshade Addon. By Pella & Dorvik.\" p_open=true"));

    hostDll.setKeyPressed(keyF3);
    hostFrame();
    ASSERT_TRUE(drew("Begin \"Solmara Reshade Addon. By Pella & Dorvik.\" p_open=true"));

    game.clearCalls();
    table.click("Create light");
    hostFrame();
    const std::vector<GameCall> constructs = callsOf(GameCallKind::construct);
    ASSERT_EQ(constructs.size(), 1u);
    EXPECT_EQ(constructs[0].slot, 27u);
    EXPECT_EQ(constructs[0].object, game.lightClass());
    EXPECT_TRUE(constructs[0].accepted) << "the block was not zero-filled";
    auto* light = static_cast<REDEngine::entLightComponent*>(const_cast<void*>(constructs[0].component));
    // The add-on and this program share the C runtime's heap, so the block's size can be asked for.
    EXPECT_EQ(_msize(light), StandInGame::lightInstanceSize);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(light);
    EXPECT_TRUE(
        zeroFilled(bytes + sizeof(REDEngine::entLightComponent), bytes + StandInGame::lightInstanceSize))
        << "what the constructor leaves alone stays zero";
    EXPECT_TRUE(testing_support::hasNewLightDefaults(*light));
    EXPECT_TRUE(callsOf(GameCallKind::update).empty()) << "a pending light gets no update";

    hostFrame(); // the popup "New light", its editor in creation mode
    ASSERT_TRUE(drew("BeginPopupModal \"New light\" flags=64"));
    table.click("Create");
    hostFrame();
    const std::vector<GameCall> updates = callsOf(GameCallKind::update);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].slot, 48u);
    EXPECT_EQ(updates[0].object, light);
    EXPECT_EQ(light->world, game.world().object(0));
    const REDEngine::CameraSystem& camera = game.cameraSystem();
    EXPECT_EQ(std::memcmp(light->position, camera.position, sizeof camera.position), 0);
    EXPECT_EQ(std::memcmp(light->orientation, camera.orientation, sizeof camera.orientation), 0);

    hostFrame(); // the light's row, and no further update for it
    EXPECT_TRUE(drew("TextUnformatted \"Light 1\"")) << "the new light's row";
    EXPECT_EQ(callsOf(GameCallKind::update).size(), 1u);
    EXPECT_EQ(game.liveComponents(), std::vector<const void*>{light});
    EXPECT_TRUE(table.problems().empty()) << table.problems().front();
}

} // namespace
