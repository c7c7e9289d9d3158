// The default script's block of undo, names and the automatic save (screenshots 36 to 43), as the program
// replays it: the red light removed and brought back by "Undo" exactly as it was, the area light named, a
// drag of its intensity taken back with Ctrl+Z and done again with Ctrl+Y, and the list saved by itself as
// "Last session" (at the end of the replay, the studio setup it placed last). The replay is the one
// default_script_journey_test.cpp checks.

#include "default_script_replay.h"
#include "sandbox/app/replay_run.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace sandbox;
using namespace sandbox::app;
using replay_testing::ReplayRun;

class DefaultScriptJourneyOfUndoNamesAndTheAutomaticSave : public testing::Test {
protected:
    const ReplayRun& replay = journey::defaultScriptReplay();

    static bool shows(const StepRecord& record, const std::string& text) {
        return std::find(record.texts.begin(), record.texts.end(), text) != record.texts.end();
    }

    // The game's lights by their bytes, in an order of their own: a light made again lives in a new
    // component, made after the others.
    static std::vector<std::vector<unsigned char>> lightBytes(const StepRecord& record) {
        std::vector<std::vector<unsigned char>> lights;
        for (const LightState& light : record.lights) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(&light.fields);
            lights.emplace_back(bytes, bytes + sizeof light.fields);
        }
        std::sort(lights.begin(), lights.end());
        return lights;
    }

    // The light of this colour.
    static const LightState* lightColoured(const StepRecord& record, int r, int g, int b) {
        const auto found = std::find_if(record.lights.begin(), record.lights.end(), [&](const LightState& s) {
            return s.fields.color[0] == r && s.fields.color[1] == g && s.fields.color[2] == b;
        });
        return found != record.lights.end() ? &*found : nullptr;
    }

    static int largestDifference(const Image& a, const Image& b) {
        if (a.rgba.size() != b.rgba.size()) {
            return 256;
        }
        int largest = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) {
            largest = std::max(largest, std::abs(int{a.rgba[i]} - int{b.rgba[i]}));
        }
        return largest;
    }
};

TEST_F(DefaultScriptJourneyOfUndoNamesAndTheAutomaticSave, UndoBringsTheRemovedLightBackAsItWasToItsPlace) {
    ASSERT_TRUE(replay.outcome.completed) << replay.outcome.error;
    const StepRecord& before = replay.after("35-markers-hidden"); // the lights as the block begins
    const StepRecord& removed = replay.shot("36-red-light-removed");
    const StepRecord& back = replay.shot("38-undo-brought-it-back");
    ASSERT_EQ(before.lights.size(), 3u);
    EXPECT_EQ(removed.lights.size(), 2u);
    EXPECT_EQ(lightColoured(removed, 255, 0, 0), nullptr);

    EXPECT_TRUE(shows(replay.shot("37-undo-names-the-step"), "Undo: remove Light 1"));
    EXPECT_EQ(lightBytes(back), lightBytes(before));
    EXPECT_TRUE(shows(back, "Solmara Addon: Undid remove Light 1."));
    std::vector<std::string> rows; // the rows' labels, in the order drawn
    std::copy_if(back.texts.begin(), back.texts.end(), std::back_inserter(rows),
                 [](const std::string& text) { return text.starts_with("Light "); });
    EXPECT_EQ(rows, (std::vector<std::string>{"Light 1", "Light 2", "Light 3"})) << "back at its place";
    // The game's picture is the one it had with these lights at this camera.
    EXPECT_LE(largestDifference(replay.world("35-markers-hidden"), replay.world("38-undo-brought-it-back")),
              1);
    EXPECT_GT(largestDifference(replay.world("35-markers-hidden"), replay.world("36-red-light-removed")), 20);
}

// Typed key by key, the whole name is the light's; its editor keeps its title, and with it its window.
TEST_F(DefaultScriptJourneyOfUndoNamesAndTheAutomaticSave, ANameTypedKeyByKeyShowsInItsRowAndKeepsItsEditor) {
    const StepRecord& named = replay.shot("39-area-light-named");
    EXPECT_TRUE(shows(named, "Warm fill"));
    EXPECT_FALSE(shows(named, "Light 3"));
    EXPECT_NE(std::find(named.windows.begin(), named.windows.end(), "Edit light 3##"), named.windows.end());
}

TEST_F(DefaultScriptJourneyOfUndoNamesAndTheAutomaticSave, ADragIsOneStepThatCtrlZTakesBackAndCtrlYRedoes) {
    const auto intensity = [&](const char* shot) {
        const LightState* area = lightColoured(replay.shot(shot), 255, 183, 102);
        EXPECT_NE(area, nullptr) << shot;
        return area != nullptr ? area->fields.intensity : -1.0f;
    };
    const float named = intensity("39-area-light-named");
    EXPECT_FLOAT_EQ(intensity("40-intensity-dragged"), named + 80.0f);
    EXPECT_FLOAT_EQ(intensity("41-ctrl-z-undid-the-drag"), named);
    EXPECT_FLOAT_EQ(intensity("42-ctrl-y-redid-it"), named + 80.0f);
    EXPECT_TRUE(
        shows(replay.shot("41-ctrl-z-undid-the-drag"), "Solmara Addon: Undid edit Intensity of Warm fill."));
    EXPECT_TRUE(
        shows(replay.shot("42-ctrl-y-redid-it"), "Solmara Addon: Redid edit Intensity of Warm fill."));
}

TEST_F(DefaultScriptJourneyOfUndoNamesAndTheAutomaticSave, SavesTheListByItselfAsLastSession) {
    EXPECT_TRUE(shows(replay.shot("43-saved-automatically"), "Last session (saved automatically)"));
    ASSERT_EQ(replay.outcome.lightSets.size(), 1u);
    EXPECT_EQ(replay.outcome.lightSets[0].name, "Last session");
    EXPECT_EQ(replay.outcome.lightSets[0].lights, 3u);
    const std::string saved = testing_support::readBytes(std::filesystem::path(replay.outputDirectory) /
                                                         "SolmaraLights" / "Last session.ini");
    // The script ends with the three-point setup it placed: the save holds its lights, each with its rig.
    EXPECT_NE(saved.find("Name=Key light\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Intensity=300\r\n"), std::string::npos) << "the key light's intensity";
    std::size_t rigs = 0;
    for (std::size_t at = saved.find("Rig=Three-point\r\n"); at != std::string::npos;
         at = saved.find("Rig=Three-point\r\n", at + 1)) {
        ++rigs;
    }
    EXPECT_EQ(rigs, 3u);
    const std::string summary = testing_support::readBytes(replay.outcome.summaryPath);
    EXPECT_NE(summary.find("    Last session.ini: 3 lights, " + std::to_string(saved.size()) +
                           " bytes, saved automatically\n"),
              std::string::npos);
}

} // namespace
