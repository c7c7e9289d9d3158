// The replay against a game image without the camera system's code site.

#include "replay_run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace sandbox;
using namespace sandbox::app;

class IncompatibleGameReplay : public testing::Test {
protected:
    // A new fixture is made for each test, but both get the same kept run, so neither depends on
    // the other having gone first. The empty set asks for no world pictures, as only the records
    // are read.
    const replay_testing::ReplayRun& replay = replay_testing::replayOnce("incompatible-game.script", {});

    // Compares whole strings, so an expected text must match to the last line break.
    static bool contains(const std::vector<std::string>& items, const std::string& item) {
        return std::find(items.begin(), items.end(), item) != items.end();
    }
};

TEST_F(IncompatibleGameReplay, ThePageSaysTheGameIsIncompatibleAndNamesTheMissingSite) {
    ASSERT_TRUE(replay.outcome.completed) << replay.outcome.error;
    const StepRecord& page = replay.shot("01-incompatible-game");
    EXPECT_TRUE(contains(page.texts, "This Solmara add-on is incompatible with your game version!"));
    EXPECT_TRUE(
        contains(page.texts, "The following AOBs weren't found: \nAOB_SOLMARA_OFFSET_CAMERASYSTEM\n"));
    EXPECT_FALSE(contains(page.buttons, "Open window"));
    EXPECT_FALSE(contains(page.buttons, "Initialize Solmara"));
}

TEST_F(IncompatibleGameReplay, TheAddOnNeverCallsIntoTheGameAndMakesNoLight) {
    // Without this check a replay with no steps would pass the loop without testing anything.
    ASSERT_FALSE(replay.outcome.steps.empty());
    // Looking at each step, not just the last, also catches a light that was made and removed
    // again in between.
    for (const StepRecord& record : replay.outcome.steps) {
        EXPECT_TRUE(record.calls.empty()) << "line " << record.step.line << ": " << record.callSummary;
        EXPECT_TRUE(record.lights.empty()) << "line " << record.step.line;
    }
    // The add-on's window is listed at this screenshot, so the absence of calls is not due to the
    // window staying closed.
    EXPECT_TRUE(contains(replay.shot("02-no-light-can-be-made").windows,
                         "Solmara Reshade Addon. By Pella & Dorvik."));
}

} // namespace
