// The whole start-up under Wine: this program is the game (the process's first module, holding the
// stand-in game's image), the stand-in host DLL is the host, and the real SolmaraAddon.addon is loaded
// beside it. The stand-in camera tools connect through the add-on's exports, which starts the scan of this
// executable on the add-on's own thread.

#include "addon_in_game_fixture.h"
#include "addresses/startup_blocks.h"
#include "memory/pattern_block.h"
#include "platform/process.h"
#include "sandbox/standins/game/stand_in_game.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using sandbox::GameCallKind;
using sandbox::StandInGame;
using windows_testing::addonIsLoaded;
using windows_testing::eventually;
using windows_testing::settingsFileName;

bool lightClassLookedUp() {
    const auto kinds = StandInGame::instance().callKinds();
    return std::find(kinds.begin(), kinds.end(), GameCallKind::findClass) != kinds.end();
}

class TheAddonInTheGame : public windows_testing::AddonInTheGameTest {
protected:
    void TearDown() override {
        if (addon != nullptr) {
            EXPECT_TRUE(eventually(lightClassLookedUp)) << "a start-up run never ended";
        }
        AddonInTheGameTest::TearDown();
        EXPECT_FALSE(addonIsLoaded());
    }
};

TEST_F(TheAddonInTheGame, FindsThePlantedSitesFirstInThisWholeExecutable) {
    platform::ModuleImage image;
    ASSERT_TRUE(platform::firstModuleImage(image));
    ASSERT_LE(image.base, game.imageBase());
    for (const auto& block : SolmaraAddon::startupBlocks) {
        Tavo::PatternBlock search(std::string(block.name), block.pattern);
        ASSERT_TRUE(search.scan(image.base, static_cast<std::int32_t>(image.size))) << block.name;
        EXPECT_EQ(search.foundAddress, game.site(block.name)->start) << block.name;
    }
}

TEST_F(TheAddonInTheGame, StartsWhenTheCameraToolsConnectAndLooksUpTheLightClassEveryFrame) {
    loadAndConnect();
    ASSERT_TRUE(eventually(lightClassLookedUp));
    EXPECT_EQ(game.callKinds(), (std::vector{GameCallKind::getTypeRegistry, GameCallKind::findClass}));

    game.clearCalls();
    for (int frame = 0; frame < 3; ++frame) {
        hostDll.presentFrame();
    }
    const auto kinds = game.callKinds();
    EXPECT_EQ(kinds.size(), 6u);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), GameCallKind::findClass), 3);
    EXPECT_TRUE(game.liveComponents().empty()); // nothing is made before the user asks for a light
}

TEST_F(TheAddonInTheGame, AsksTheRuntimeForTheToggleKeyTheSettingsFileNames) {
    FILE* settings = std::fopen(settingsFileName, "w");
    ASSERT_NE(settings, nullptr);
    std::fputs("ToggleKey=1946157056\n", settings); // F5, no modifiers
    std::fclose(settings);

    loadAndConnect();
    ASSERT_TRUE(eventually(lightClassLookedUp));
    hostDll.presentFrame();
    EXPECT_EQ(hostDll.pressedQueries(), std::vector<unsigned>{0x74});
}

// The detach stops a run at its next step and waits for it: when FreeLibrary returns, the module is gone and
// the game hears nothing more of it.
TEST_F(TheAddonInTheGame, UnloadedDuringStartUpItStopsTheRunAndIsGoneWhenTheHostLetsGo) {
    loadAndConnect();
    unload(); // the host lets go while the start-up works
    EXPECT_FALSE(addonIsLoaded());
    EXPECT_EQ(hostDll.registeredAddon(), nullptr);
    const std::size_t callsAtTheUnload = game.calls().size();
    Sleep(50);
    EXPECT_EQ(game.calls().size(), callsAtTheUnload);
}

} // namespace
