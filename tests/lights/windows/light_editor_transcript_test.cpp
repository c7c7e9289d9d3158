// The light editor's calls, in full mode and in creation mode for each light type, against the expected
// transcripts of transcripts/light_editor.txt.

#include "lights/light_window_fixture.h"

#include "game/game_objects.h"
#include "lights/model/light_operations.h"
#include "sandbox/standins/imgui/imgui_transcript_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using REDEngine::entLightComponent;
using SolmaraAddon::LightRecord;

// Draws the light editor by itself, one frame at a time, and compares the ImGui calls it makes
// with named sections of a transcript file. SetUp prepares a component and a record for it, and
// drawEditor returns whether the frame reported a change, which should happen just when the test
// queued an input. The tests at the end check the helpers that read the expected sections and
// replace addresses by names.
constexpr const char* file = "light_editor.txt";
constexpr int spot = 1;
constexpr int area = 2;

class TheLightEditorTranscript : public lights_testing::LightWindowInTheGame {
protected:
    void SetUp() override {
        LightWindowInTheGame::SetUp();
        light = SolmaraAddon::createLightComponent();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null light.
        ASSERT_NE(light, nullptr);
        SolmaraAddon::applyNewLightDefaults(light);
        SolmaraAddon::placeAtCamera(light, &game.cameraSystem());
        record.component = light;
        SolmaraAddon::syncOrientation(record, false); // as the light window does before its editor
        game.clearCalls();
    }

    // One frame of the editor alone; answers whether it reported a change.
    bool drawEditor(bool creationMode) {
        // The lambda sets this by reference while frame() runs, so the value is ready when frame()
        // returns.
        bool changed = false;
        frame([&] { changed = SolmaraAddon::drawLightEditor(record, creationMode); });
        return changed;
    }

    entLightComponent* light = nullptr;
    LightRecord record;
};

TEST_F(TheLightEditorTranscript, OfAPointLightHasNoTypeSection) {
    EXPECT_FALSE(drawEditor(false));
    EXPECT_TRANSCRIPT(imgui.transcript(), file, "full: point");
    // A second frame without input must match the first, so drawing alone alters nothing that
    // shows.
    EXPECT_FALSE(drawEditor(false));
    EXPECT_TRANSCRIPT(imgui.transcript(), file, "full: point");
}

TEST_F(TheLightEditorTranscript, ShowsTheAreaSectionInTheFrameTheTypeBecomesArea) {
    // The type changes partway through this frame, which therefore has a transcript of its own;
    // the next frame, with no input left, must match a plain area light.
    imgui.setValue("Type", std::string("Area"));
    EXPECT_TRUE(drawEditor(false));
    EXPECT_TRANSCRIPT(imgui.transcript(), file, "full: point switched to area");
    EXPECT_EQ(light->lightType, area);
    EXPECT_FALSE(drawEditor(false));
    EXPECT_TRANSCRIPT(imgui.transcript(), file, "full: area");
}

TEST_F(TheLightEditorTranscript, OfASpotLightHasTheFiveAngles) {
    // Writing the field directly bypasses the combo, so the editor has no change to report.
    light->lightType = spot;
    EXPECT_FALSE(drawEditor(false));
    EXPECT_TRANSCRIPT(imgui.transcript(), file, "full: spot");
}

TEST_F(TheLightEditorTranscript, OfAnAreaLightShowsTheAnglesFromTheFrameAfterSpotlightCapsuleIsTicked) {
    light->lightType = area;
    // Unlike a change of type, ticking this brings its extra controls one frame later, so the two
    // frames have separate transcripts.
    imgui.click("Spotlight capsule");
    EXPECT_TRUE(drawEditor(false));
    EXPECT_TRANSCRIPT(imgui.transcript(), file, "full: area, capsule ticked");
    EXPECT_TRUE(light->spotlightCapsule);
    EXPECT_FALSE(drawEditor(false));
    EXPECT_TRANSCRIPT(imgui.transcript(), file, "full: area with capsule");
}

TEST_F(TheLightEditorTranscript, InCreationModeLeavesOutTheStickPositionAndOrientation) {
    EXPECT_FALSE(drawEditor(true));
    EXPECT_TRANSCRIPT(imgui.transcript(), file, "creation: point");

    imgui.setValue("Type", std::string("Spot"));
    EXPECT_TRUE(drawEditor(true));
    EXPECT_TRANSCRIPT(imgui.transcript(), file, "creation: point switched to spot");

    light->lightType = area;
    light->spotlightCapsule = true;
    EXPECT_FALSE(drawEditor(true));
    EXPECT_TRANSCRIPT(imgui.transcript(), file, "creation: area with capsule");
}

// The expectations' own reader: inclusions expand in place, and mistakes show in the expected lines.
TEST(TheLightTranscriptFiles, ExpandInclusionsAndReportWhatIsMissing) {
    const auto spotSection = lights_testing::expectedCalls(file, "spot section");
    ASSERT_EQ(spotSection.size(), 8u);
    EXPECT_EQ(spotSection[1], "Text \"Spotlight settings\" fmt=\"%s\"");
    // The fourth line of the section is the first line of the included one, which shows that the
    // inclusion was expanded in place.
    EXPECT_EQ(spotSection[3], lights_testing::expectedCalls(file, "angles").front());
    // A missing section comes back as one readable line instead of an empty list, so a comparison
    // fails with the reason in its output.
    EXPECT_EQ(lights_testing::expectedCalls(file, "no such section"),
              std::vector<std::string>{"!! no section light_editor.txt:no such section"});
    EXPECT_EQ(lights_testing::expectedCalls("none.txt", "empty list"),
              std::vector<std::string>{"!! no transcript file none.txt"});
    EXPECT_FALSE(lights_testing::transcriptFileText("light_window.txt").empty());
}

TEST(TheLightTranscriptFiles, NameAddressesAsWholeTokensOnly) {
    const int objects[2] = {};
    const std::string first = sandbox::transcript::address(&objects[0]);
    // The second entry is a longer address that begins with the first: were the first 0x10, it
    // would be 0x100 and must stay as it is. In the third a comma ends the address, so it is
    // replaced.
    const std::vector<std::string> calls{"PushID " + first, "PushID " + first + "0", "v=" + first + ",1"};
    EXPECT_EQ(lights_testing::withNames(calls, {{&objects[0], "@1"}}),
              (std::vector<std::string>{"PushID @1", "PushID " + first + "0", "v=@1,1"}));
}

} // namespace
