// The automatic save, frame by frame on a clock of the test's: when it writes "Last session", what it
// writes, and what it never writes over.

#include "light_set_fixture.h"

#include "lights/history/light_history.h"
#include "lights/history/light_steps.h"
#include "lightsets/automatic_save.h"
#include "lightsets/light_sets.h"
#include "memory/log_capture.h"
#include "settings/data_file.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using memory_testing::errorLine;
using testing_support::readBytes;
using testing_support::writeBytes;
namespace fs = std::filesystem;

const std::string lastSession = lightSetPath(automaticSetName);
const std::string previousSession = lightSetPath(earlierSessionSetName);

class TheAutomaticSave : public lightsets_testing::LightSetsInTheGame {
protected:
    void SetUp() override {
        LightSetsInTheGame::SetUp();
        log.emplace(); // the working directory from here on
        for (int i = 0; i < 3; ++i) {
            createdLight();
        }
        save.frame(now, lightHistory.changes()); // where the counting starts
    }
    void TearDown() override {
        save.waitUntilWritten();
        log.reset();
        LightSetsInTheGame::TearDown();
    }

    // Frames of the render thread, each after `change` (if any) changed the lights; every write begun is
    // let finish before the next frame, so that the count of writes does not hang on the disk's speed.
    void frames(int count, void (*change)() = nullptr) {
        for (int i = 0; i < count; ++i) {
            now += frameSeconds;
            if (change != nullptr) {
                change();
            }
            save.frame(now, lightHistory.changes());
            save.waitUntilWritten();
        }
    }
    static void toggleTheFirstLight() { SolmaraAddon::toggleLightAsAStep(lightList.front()); }

    std::optional<memory_testing::LogCapture> log;
    AutomaticSave save; // the default timing
    double now = 100.0;
    double frameSeconds = 1.0 / 60.0;
};

TEST_F(TheAutomaticSave, WritesAFewTimesOverSixHundredFramesOfEditsNotSixHundred) {
    frameSeconds = 1.0 / 30.0;
    frames(600, &toggleTheFirstLight); // twenty seconds, a change in every frame
    const std::size_t whileChanging = save.writesBegun();
    EXPECT_GE(whileChanging, 1u) << "the longest wait passed while the changes went on";
    EXPECT_LE(whileChanging, 2u);
    frames(30 * 4); // quiet
    EXPECT_EQ(save.writesBegun(), whileChanging + 1) << "once more, a few seconds after the last change";
    EXPECT_EQ(save.writesDone(), whileChanging + 1);
    frames(30 * 20);
    EXPECT_EQ(save.writesBegun(), whileChanging + 1) << "nothing changed";
}

TEST_F(TheAutomaticSave, WritesNothingBeforeTheListWasQuietForAFewSeconds) {
    frames(1, &toggleTheFirstLight);
    frames(static_cast<int>(AutomaticSaveTiming{}.quietSeconds * 60) - 10); // a sixth of a second short
    EXPECT_FALSE(fs::exists(lastSession));
    frames(20);
    EXPECT_TRUE(fs::is_regular_file(lastSession));
}

TEST_F(TheAutomaticSave, WritesASetThatLoadsBackLikeAnyOther) {
    lightList[1].name = "Key light";
    toggleTheFirstLight();
    frames(60 * 4);
    ASSERT_EQ(save.writesDone(), 1u);
    ASSERT_TRUE(lightList[0].switchedOff);

    clearLights();
    EXPECT_THAT(loadLightSet(automaticSetName),
                testing::ElementsAre("Solmara Addon: Loaded 3 lights from Last session."));
    ASSERT_EQ(lightList.size(), 3u);
    EXPECT_TRUE(lightList[0].switchedOff);
    EXPECT_EQ(lightList[1].name, "Key light");
    EXPECT_THAT(log->lines(), testing::IsEmpty());
}

TEST_F(TheAutomaticSave, NeverWritesAListEmptiedByClearOverASavedOne) {
    toggleTheFirstLight();
    frames(60 * 4);
    ASSERT_EQ(save.writesDone(), 1u);
    const std::string saved = readBytes(lastSession);

    SolmaraAddon::clearLightsAsAStep();
    frames(60 * 20);
    EXPECT_EQ(save.writesBegun(), 1u);
    EXPECT_EQ(readBytes(lastSession), saved);

    static_cast<void>(lightHistory.undo()); // the lights back: a change like any other
    frames(60 * 4);
    EXPECT_EQ(save.writesDone(), 2u);
}

// A game session's first write keeps the set an earlier session saved by itself, so that a light made before
// the player loaded it does not take it away.
TEST_F(TheAutomaticSave, KeepsTheEarlierSessionsSetAsPreviousSessionAtItsFirstWrite) {
    fs::create_directories(lightSetFolder);
    writeBytes(lastSession, "[Light 1]\r\nType=Spot\r\n");
    toggleTheFirstLight();
    frames(60 * 4);
    toggleTheFirstLight();
    frames(60 * 4);
    ASSERT_EQ(save.writesDone(), 2u);
    EXPECT_EQ(readBytes(previousSession), "[Light 1]\r\nType=Spot\r\n") << "kept once, not again";
    EXPECT_TRUE(lightSetHoldsLights(automaticSetName));
    std::vector<std::string> sets;
    ASSERT_TRUE(listLightSets(sets));
    EXPECT_THAT(sets, testing::ElementsAre(automaticSetName, earlierSessionSetName));
}

// A folder in the way of the earlier session's set: the write fails, the earlier file keeps its bytes, the
// log says so once, and each later change tries again until a write can be made.
TEST_F(TheAutomaticSave, AFailedWriteKeepsTheEarlierFileSaysSoOnceAndTriesAgainAtTheNextChange) {
    fs::create_directories(lightSetFolder);
    writeBytes(lastSession, "[Light 1]\r\nType=Point\r\n");
    fs::create_directories(previousSession);
    toggleTheFirstLight();
    frames(60 * 4);
    frames(60 * 20); // no change: no new try
    toggleTheFirstLight();
    frames(60 * 4);
    EXPECT_EQ(save.writesBegun(), 2u);
    EXPECT_EQ(save.writesDone(), 0u);
    EXPECT_EQ(readBytes(lastSession), "[Light 1]\r\nType=Point\r\n");

    fs::remove(previousSession);
    toggleTheFirstLight();
    frames(60 * 4);
    EXPECT_EQ(save.writesDone(), 1u);
    EXPECT_EQ(readBytes(previousSession), "[Light 1]\r\nType=Point\r\n");
    EXPECT_THAT(log->lines(),
                testing::ElementsAre(errorLine(
                    "Could not save the lights automatically as Last session: the lights of the earlier "
                    "session could not be kept as Previous session; the set saved before is unchanged. "
                    "Tries again at the next change.")));
}

TEST_F(TheAutomaticSave, StartsTheWaitAfreshWhenTheClockBeganAgain) {
    toggleTheFirstLight();
    now = 0.5; // a new ImGui context: its time starts at 0
    frames(60 * 2);
    EXPECT_EQ(save.writesBegun(), 0u);
    frames(60 * 2);
    EXPECT_EQ(save.writesBegun(), 1u);
}

// "Save lights" does not take the automatic sets' names, in any letter case.
TEST_F(TheAutomaticSave, KeepsItsNamesFromSaveLights) {
    for (const char* name : {"Last session", "last SESSION", "Previous session"}) {
        const std::string kept =
            CDataFile::NamesEqual(name, automaticSetName) ? automaticSetName : earlierSessionSetName;
        EXPECT_THAT(saveLightSet(name), testing::ElementsAre("Solmara Addon: " + kept +
                                                             " is kept for the automatic save; choose "
                                                             "another name."));
    }
    EXPECT_FALSE(fs::exists(lightSetFolder));
}

} // namespace
