// The start-up sequence against the stand-in game, installed as the process's first module.

#ifndef _WIN32

#include "addon/camera_tools_link.h"
#include "addon/event_handlers.h"
#include "addon/notifications.h"
#include "addon/solmara_manager.h"
#include "addon/startup.h"
#include "addon_globals.h"
#include "addresses/address_table.h"
#include "addresses/startup_blocks.h"
#include "camera/game_camera.h"
#include "game/light_class.h"
#include "host/gui.h"
#include "lightsets/light_sets.h"
#include "sandbox/standins/game/install_stand_in_game.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/host/stand_in_runtime.h"
#include "sandbox/standins/imgui/scripted_imgui_table.h"
#include "sandbox/standins/process/stand_in_process.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using sandbox::GameCallKind;
using sandbox::StandInGame;

class StartupInGame : public addon_testing::AddonGlobalsTest {
protected:
    void SetUp() override {
        AddonGlobalsTest::SetUp();
        game.reset();
        sandbox::installStandInGame(sandbox::StandInProcess::instance());
    }
    // The add-on's globals are torn down before the game is reset, because lightClass points at an
    // object the game holds. The reset then undoes what a test changed in the shared game, such as
    // a left-out site or another coordinate factor.
    void TearDown() override {
        AddonGlobalsTest::TearDown();
        game.reset();
    }

    StandInGame& game = StandInGame::instance();
    testing_support::ScratchDirectory scratch;
};

TEST_F(StartupInGame, WithEverySiteFoundTheAddOnIsReadyWithSevenAddresses) {
    runStartup(solmaraManager);

    ASSERT_EQ(solmaraManager.state.load(), StartupState::Ready);
    EXPECT_EQ(addressTable.size(), 7u);
    for (const StartupBlock& block : startupBlocks) {
        const auto site = game.site(block.name);
        // This asserts instead of expecting, since the next line dereferences the site.
        ASSERT_TRUE(site) << block.name;
        EXPECT_EQ(addressTable.find(block.name), site->tableValue) << block.name;
    }
    ASSERT_NE(gameCamera.load(), nullptr);
    EXPECT_EQ(gameCamera.load()->coordinateFactor, game.coordinateFactor());
    EXPECT_EQ(lightClass.load(), game.lightClass());
    // One successful run makes exactly these two game calls, in this order. Tests further down
    // count runs by them: two calls for one run, eight for four.
    EXPECT_EQ(game.callKinds(), (std::vector{GameCallKind::getTypeRegistry, GameCallKind::findClass}));
    // With nothing missing, the list is its heading alone, without a block name after it.
    EXPECT_EQ(solmaraManager.listMissingBlocks(), "The following AOBs weren't found: \n");
}

// The first start-up of a game session offers the lights the automatic save kept, when there are any; a
// later start-up of that session does not again, and a set without a light is no offer.
struct LastLights {
    const char* name;
    const char* file; // "Last session"; none: no file
    // The number expected after both runs together, so a set with lights gives 1 and not 2.
    int offers;
};

class StartupOfferingTheLastLights : public StartupInGame, public testing::WithParamInterface<LastLights> {};

TEST_P(StartupOfferingTheLastLights, OffersThemOnceASession) {
    if (GetParam().file != nullptr) {
        std::filesystem::create_directories(lightSetFolder);
        // The set has to be there before the first run, because a later run of the session makes
        // no offer.
        testing_support::writeBytes(lightSetPath(automaticSetName), GetParam().file);
    }
    runStartup(solmaraManager);
    runStartup(solmaraManager);
    ASSERT_EQ(solmaraManager.state.load(), StartupState::Ready);
    std::vector<std::string> offers;
    // Other messages may be pending too, so only those with the offer's text are counted.
    for (const Notification& notification : pendingNotifications()) {
        if (notification.text == lastLightsMessage) {
            offers.push_back(notification.text);
        }
    }
    EXPECT_EQ(offers.size(), static_cast<std::size_t>(GetParam().offers));
    // The count above compares with the same constant and would pass with any wording; this pins
    // the text the user reads.
    EXPECT_EQ(std::string(lastLightsMessage),
              "Solmara Addon: Your last lights were saved automatically; load them from Light sets.");
}

// The middle case has a file, but its only entry is of a type that gives no light, so it must
// behave like having no file. The names become part of the test names, where GoogleTest takes only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    LastSession, StartupOfferingTheLastLights,
    testing::Values(LastLights{"TwoLights", "[Light 1]\nType=Spot\n[Light 2]\nType=Point\n", 1},
                    LastLights{"NoLight", "[Light 1]\nType=Laser\n", 0}, LastLights{"NoFile", nullptr, 0}),
    [](const testing::TestParamInfo<LastLights>& param) { return std::string(param.param.name); });

// One block of the seven is enough to stop start-up: the six that are found are not published
// either, no camera or light class is set, and the light class is never looked up in the game.
TEST_F(StartupInGame, OneMissingSiteMakesTheGameIncompatibleWithoutTouchingIt) {
    game.leaveOutSite(blockName::cameraSystem);
    runStartup(solmaraManager);

    EXPECT_EQ(solmaraManager.state.load(), StartupState::Incompatible);
    EXPECT_EQ(solmaraManager.listMissingBlocks(),
              "The following AOBs weren't found: \nAOB_SOLMARA_OFFSET_CAMERASYSTEM\n");
    EXPECT_FALSE(addressTable.isPublished());
    EXPECT_EQ(gameCamera.load(), nullptr);
    EXPECT_EQ(lightClass.load(), nullptr);
    EXPECT_TRUE(game.calls().empty());
}

TEST_F(StartupInGame, TheCommandQueueOffsetIsStoredUnsignedWhileDisplacementsAreSigned) {
    const auto site = game.site(blockName::commandQueueOffset);
    ASSERT_TRUE(site);
    // Read as a little-endian 32-bit number, these bytes are 0xFFFFFFF8. Taken as signed they
    // would be -8, which widens to 0xFFFFFFFFFFFFFFF8 in 64 bits, so the check at the end tells
    // the two readings apart.
    const unsigned char bytes[4] = {0xF8, 0xFF, 0xFF, 0xFF};
    std::memcpy(const_cast<std::uint8_t*>(site->marked), bytes,
                sizeof bytes); // the image is the game's to change
    runStartup(solmaraManager);

    ASSERT_EQ(solmaraManager.state.load(), StartupState::Ready);
    EXPECT_EQ(addressTable.find(blockName::commandQueueOffset), 0xFFFFFFF8u);
}

TEST_F(StartupInGame, ASecondRunKeepsTheTableAndReplacesTheCamera) {
    runStartup(solmaraManager);
    ASSERT_EQ(solmaraManager.state.load(), StartupState::Ready);
    // Kept only to compare addresses; it is not dereferenced once the second run has replaced the
    // camera.
    const auto* firstCamera = gameCamera.load();
    const auto engine = addressTable.find(blockName::gameEngine);

    // The changed factor shows that the second run reads the game again and does not carry over
    // the first camera's value.
    game.setCoordinateFactor(0.5f);
    runStartup(solmaraManager);

    EXPECT_EQ(solmaraManager.state.load(), StartupState::Ready);
    EXPECT_EQ(addressTable.size(), 7u);
    EXPECT_EQ(addressTable.find(blockName::gameEngine), engine);
    ASSERT_NE(gameCamera.load(), nullptr);
    EXPECT_NE(gameCamera.load(), firstCamera);
    EXPECT_EQ(gameCamera.load()->coordinateFactor, 0.5f);
}

TEST_F(StartupInGame, TheFirstCameraToolsConnectionStartsTheAddOn) {
    ASSERT_TRUE(connectFromCameraTools());
    // The connection only requests the run, which goes on in another thread; the state may be read
    // once the wait is over.
    waitForStartupRuns();
    EXPECT_EQ(solmaraManager.state.load(), StartupState::Ready);

    ASSERT_TRUE(connectFromCameraTools()); // connected before: no second run
    waitForStartupRuns();
    // Two calls are one run's worth; a second run would have made it four.
    EXPECT_EQ(game.callKinds().size(), 2u);
}

TEST_F(StartupInGame, TheSettingsPagesButtonStartsTheAddOnOnce) {
    sandbox::ScriptedImGuiTable table;
    // The page draws through this table, so it is set before the first frame. It is cleared again
    // at the end because the table is a local of this test.
    gui::setFunctionTable(&table.table());
    sandbox::StandInRuntime runtime;

    table.click("Initialize Solmara");
    table.frame([&] { drawSettingsPage(runtime.runtime()); });
    waitForStartupRuns();
    EXPECT_EQ(solmaraManager.state.load(), StartupState::Ready);

    table.frame([&] { drawSettingsPage(runtime.runtime()); }); // Ready: the button is gone
    const auto& calls = table.transcript();
    // The first frame did draw the button, so a count of zero relies on the transcript holding the
    // latest frame only.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) {
                                return call.find("Initialize Solmara") != std::string::npos;
                            }),
              0);
    EXPECT_TRUE(table.problems().empty());
    gui::setFunctionTable(nullptr);
}

// Unlike repeated connections, direct requests are not merged: each of the four gets its own run.
// The table still ends with seven addresses, since later runs keep the one already published.
TEST_F(StartupInGame, RequestsMadeTogetherRunOneAfterAnother) {
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(startStartupThread());
    }
    waitForStartupRuns();
    EXPECT_EQ(solmaraManager.state.load(), StartupState::Ready);
    EXPECT_EQ(addressTable.size(), 7u);
    EXPECT_EQ(game.callKinds().size(), 8u); // each run looked the light class up once
}

} // namespace

#endif
