// The settings page's middle section in each start-up state.

#include "addon/startup.h"
#include "addresses/startup_blocks.h"
#include "lights/windows/light_list_window.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "settings_page_fixture.h"

#ifndef _WIN32
#include "sandbox/standins/game/install_stand_in_game.h"
#include "sandbox/standins/process/stand_in_process.h"
#endif

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace SolmaraAddon;
using settings_page_testing::pageAround;
using settings_page_testing::readyPageAround;
using settings_page_testing::SettingsPage;
using testing::ElementsAreArray;

// The state is the one a fresh fixture starts with. The whole transcript is compared, so an extra
// item fails the test just as a missing one does.
TEST_F(SettingsPage, BeforeStartUpShowsOnlyTheStartButtonAndTheClosedCameraHeader) {
    EXPECT_THAT(drawPage(), ElementsAreArray(pageAround({"Button \"Initialize Solmara\""})));
}

TEST_F(SettingsPage, WhileStartingShowsItsProgressAndNoButton) {
    // The state is stored directly instead of starting a run, so the page is drawn in this state
    // with no start-up thread to change it midway.
    solmaraManager.state.store(StartupState::Initializing);
    EXPECT_THAT(drawPage(), ElementsAreArray(pageAround({"Text \"Initializing Solmara...\""})));
}

TEST_F(SettingsPage, WhenReadyShowsTheWindowButtonAndTheShortcutInForce) {
    makeReady();
    std::vector<std::string> section = {
        "Button \"Open window\"",
        "AlignTextToFramePadding",
        "Text \"Key shortcut\"",
        "SameLine",
        "GetWindowWidth",
        "PushItemWidth 150",
        "InputText \"##Key shortcut\" v=\"F3\" size=128 flags=16384",
        "PopItemWidth",
        "IsItemClicked",
    };
    const std::vector<std::string> lightsOff = settings_page_testing::lightsOffKeyField(); // none chosen
    section.insert(section.end(), lightsOff.begin(), lightsOff.end());
    EXPECT_THAT(drawPage(), ElementsAreArray(readyPageAround(section)));
}

TEST_F(SettingsPage, OpenWindowShowsTheLightWindowAndPressedAgainLeavesItShown) {
    makeReady();
    // The click is queued here and answered by the next drawn frame, so each click needs its own
    // drawPage before the flag is read.
    imgui.click("Open window");
    drawPage();
    EXPECT_TRUE(showLightWindow);
    imgui.click("Open window");
    drawPage();
    EXPECT_TRUE(showLightWindow); // it opens, it does not toggle
    // An answer left over would mean that a frame drew no button of that name, and then the second
    // check of the flag would prove nothing.
    EXPECT_THAT(imgui.unusedAnswers(), testing::IsEmpty());
}

TEST_F(SettingsPage, AStateOfNoKnownValueShowsNothingBetweenTheSpacings) {
    // The value 7 matches no state the page draws lines for, so the expected middle section is an
    // empty list while the page's fixed lines stay.
    solmaraManager.state.store(static_cast<StartupState>(7));
    EXPECT_THAT(drawPage(), ElementsAreArray(pageAround({})));
}

// Start-up against the stand-in game, which is the process's first module (natively through the process
// model; on Windows the test program carries its image).
class SettingsPageOfAnIncompatibleGame : public SettingsPage {
protected:
    // The game is one instance shared by the tests, so it is reset before it is installed; a site
    // left out earlier would otherwise be missing here too.
    void SetUp() override {
        SettingsPage::SetUp();
        game.reset();
#ifndef _WIN32
        sandbox::installStandInGame(sandbox::StandInProcess::instance());
#endif
    }
    void TearDown() override {
        SettingsPage::TearDown();
        game.reset();
    }

    sandbox::StandInGame& game = sandbox::StandInGame::instance();
};

TEST_F(SettingsPageOfAnIncompatibleGame, ListsTheMissingBlockVerbatimUnderTheIncompatibilityText) {
    // This has to come before runStartup, which looks for the blocks. The run happens on the
    // calling thread, so the state can be checked straight after it without waiting.
    game.leaveOutSite(blockName::cameraSystem);
    runStartup(solmaraManager);
    ASSERT_EQ(solmaraManager.state.load(), StartupState::Incompatible);

    // One text item for the whole list, handed over as an argument: its line breaks give one line per block.
    EXPECT_THAT(
        drawPage(),
        ElementsAreArray(pageAround({
            "Text \"This Solmara add-on is incompatible with your game version!\"",
            "Text \"The following AOBs weren't found: \\nAOB_SOLMARA_OFFSET_CAMERASYSTEM\\n\" fmt=\"%s\"",
        })));
}

} // namespace
