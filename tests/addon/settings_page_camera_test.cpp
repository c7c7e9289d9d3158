// The settings page's camera section: what the camera tools' block holds, shown read-only.

#include "addon/camera_tools_link.h"
#include "addon/startup.h"
#include "settings_page_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using settings_page_testing::SettingsPage;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Draws the settings page one frame at a time and compares the calls recorded under the camera
// header, line for line, with what the bytes of the shared block should give. A test that needs
// the block calls connect first, which goes through the add-on's own connection and keeps the
// buffer's address. It then writes bytes into the block directly, and drawSection returns the
// lines the page makes of them. The block is the state that test and page share, so a byte changed
// between two frames has to show in the second.
constexpr const char* header = "CollapsingHeader \"Camera tools info\"";

// The block pointer stays null until connect has run, so put and writeCamera may be called only
// after it. Drawing needs no connection.
class CameraSection : public SettingsPage {
protected:
    // The page's lines after the camera header, which is opened on the first frame and stays open.
    std::vector<std::string> drawSection() {
        // A click toggles the header, so a second one would close it again; the flag limits the
        // click to the first call.
        if (!opened_) {
            imgui.click("Camera tools info");
            opened_ = true;
        }
        const std::vector<std::string>& lines = drawPage();
        const auto at = std::find(lines.begin(), lines.end(), header);
        // A page without the header gives an empty result, and the early return also keeps
        // std::next from stepping past the end. The lines are copied, so a test may keep them
        // while it draws further frames.
        return at == lines.end() ? std::vector<std::string>{}
                                 : std::vector<std::string>(std::next(at), lines.end());
    }

    // Connects as the camera tools do; the start-up run this requests is over before the test goes on.
    void connect() {
        // ASSERT macros return from the enclosing function, which is why this helper has to stay
        // void.
        ASSERT_TRUE(connectFromCameraTools());
        waitForStartupRuns();
        block = static_cast<std::uint8_t*>(getDataFromCameraToolsBuffer());
        ASSERT_NE(block, nullptr);
    }

    // Writes floats at a byte offset of the block, as the camera tools lay them out.
    void put(std::size_t offset, std::initializer_list<float> values) {
        // The byte count follows from the number of values: three floats at offset 8 fill bytes 8
        // to 19. Nothing checks the end of the block, so the caller must keep offset and count
        // inside it.
        std::memcpy(block + offset, values.begin(), values.size() * sizeof(float));
    }

    // A camera whose every field differs, so a field read from the wrong place shows.
    void writeCamera() {
        block[0] = 1; // enabled
        block[1] = 0; // movement unlocked
        // The floats start at byte 4; bytes 2 and 3 are left as they are.
        put(4, {90.0f});
        put(8, {1.25f, -2.5f, 3.75f});
        put(20, {0.1f, 0.2f, 0.3f, 0.9f});
        // The block holds up before right, while the page shows right before up. Up is 0,0,1 and
        // right is 1,0,0, so swapping the two reads changes both lines.
        put(36, {0.0f, 0.0f, 1.0f});   // up
        put(48, {1.0f, 0.0f, 0.0f});   // right
        put(60, {0.0f, 1.0f, 0.0f});   // forward
        put(72, {0.25f, 1.5f, -0.5f}); // pitch, yaw, roll
    }

    // Points into the add-on's buffer, which the fixture does not free.
    std::uint8_t* block = nullptr;

private:
    // GoogleTest builds a new fixture object for each test, so every test starts with the header
    // closed.
    bool opened_ = false;
};

TEST_F(CameraSection, IsClosedUntilOpenedAndWithoutTheCameraToolsSaysSoAndNothingElse) {
    EXPECT_EQ(drawPage().back(), header); // nothing after the closed header
    EXPECT_THAT(drawSection(), ElementsAre("Text \"Camera data not available\""));
    EXPECT_THAT(drawSection(), ElementsAre("Text \"Camera data not available\"")); // it stays open
}

TEST_F(CameraSection, AFreshBlockReadsAsADisabledUnlockedCameraWithEveryValueZero) {
    connect();
    // Nothing is written after connecting, so the zeros are the block's own starting state.
    // ElementsAre also fixes the order and the number of lines, so an extra field fails here too.
    EXPECT_THAT(drawSection(),
                ElementsAre("Text \"Camera disabled\"", "Text \"Camera movement unlocked\"",
                            "InputText \"FoV (degrees)\" v=\"0.00\" size=128 flags=16384",
                            "InputFloat3 \"Camera coordinates\" v=0,0,0 \"%.1f\" flags=16384",
                            "InputFloat4 \"Camera look quaternion\" v=0,0,0,0 \"%.3f\" flags=16384",
                            "InputFloat3 \"Rotation matrix Right\" v=0,0,0 \"%.3f\" flags=16384",
                            "InputFloat3 \"Rotation matrix Up\" v=0,0,0 \"%.3f\" flags=16384",
                            "InputFloat3 \"Rotation matrix Forward\" v=0,0,0 \"%.3f\" flags=16384",
                            "InputFloat \"Pitch (radians)\" v=0 step=0 fast=0 \"%.3f\" flags=16384",
                            "InputFloat \"Yaw (radians)\" v=0 step=0 fast=0 \"%.3f\" flags=16384",
                            "InputFloat \"Roll (radians)\" v=0 step=0 fast=0 \"%.3f\" flags=16384"));
}

TEST_F(CameraSection, ShowsEachFieldFromItsPlaceInTheBlockWithRightBeforeUp) {
    connect();
    writeCamera();
    EXPECT_THAT(drawSection(),
                ElementsAre("Text \"Camera enabled\"", "Text \"Camera movement unlocked\"",
                            "InputText \"FoV (degrees)\" v=\"90.00\" size=128 flags=16384",
                            "InputFloat3 \"Camera coordinates\" v=1.25,-2.5,3.75 \"%.1f\" flags=16384",
                            "InputFloat4 \"Camera look quaternion\" v=0.1,0.2,0.3,0.9 \"%.3f\" flags=16384",
                            "InputFloat3 \"Rotation matrix Right\" v=1,0,0 \"%.3f\" flags=16384",
                            "InputFloat3 \"Rotation matrix Up\" v=0,0,1 \"%.3f\" flags=16384",
                            "InputFloat3 \"Rotation matrix Forward\" v=0,1,0 \"%.3f\" flags=16384",
                            "InputFloat \"Pitch (radians)\" v=0.25 step=0 fast=0 \"%.3f\" flags=16384",
                            "InputFloat \"Yaw (radians)\" v=1.5 step=0 fast=0 \"%.3f\" flags=16384",
                            "InputFloat \"Roll (radians)\" v=-0.5 step=0 fast=0 \"%.3f\" flags=16384"));
}

TEST_F(CameraSection, ReadsTheTwoFlagsAfreshOnEveryFrame) {
    connect();
    // The values 255 and 2 show that any nonzero byte counts as set. A comparison with 1 would
    // fail on both, and a test of the lowest bit would fail on 2.
    struct Case {
        std::uint8_t enabled, locked;
        const char* first;
        const char* second;
    };
    // All cases share one connection and one block, so flags remembered from an earlier frame
    // would fail from the second case on.
    for (const Case& c : {Case{1, 0, "Camera enabled", "Camera movement unlocked"},
                          Case{0, 1, "Camera disabled", "Camera movement locked"},
                          Case{255, 2, "Camera enabled", "Camera movement locked"}}) {
        block[0] = c.enabled;
        block[1] = c.locked;
        const auto lines = drawSection();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "Text \"" + std::string(c.first) + "\"");
        EXPECT_EQ(lines[1], "Text \"" + std::string(c.second) + "\"");
    }
}

TEST_F(CameraSection, ShowsTheFieldOfViewWithExactlyTwoDecimals) {
    connect();
    struct Case {
        float degrees;
        const char* shown;
    };
    // As a float, -12.345 lies slightly further from zero than written, so it rounds to -12.35.
    // FLT_MAX gives 39 digits plus ".00", 42 characters, which fit the field's size of 128.
    for (const Case& c : {Case{90.0f, "90.00"}, Case{75.5f, "75.50"}, Case{-12.345f, "-12.35"},
                          Case{FLT_MAX, "340282346638528859811704183484516925440.00"}}) {
        put(4, {c.degrees});
        const auto lines = drawSection();
        ASSERT_GE(lines.size(), 3u);
        // The two flag texts come first, so the field of view is the third line.
        EXPECT_EQ(lines[2],
                  "InputText \"FoV (degrees)\" v=\"" + std::string(c.shown) + "\" size=128 flags=16384");
    }
}

TEST_F(CameraSection, TakesNoValueTypedIntoItsFieldsAndNeverWritesTheBlock) {
    connect();
    writeCamera();
    // The last of the three angles starts at byte 72 and 72 + 3 * 4 = 84, so the copy covers
    // everything writeCamera fills.
    std::array<std::uint8_t, 84> before{};
    std::memcpy(before.data(), block, before.size());

    // Each value typed here differs from what writeCamera stored, so one that reached the block
    // would change its bytes.
    imgui.setValue("FoV (degrees)", std::string("10"));
    imgui.setValue("Camera coordinates", std::array<float, 3>{9, 9, 9});
    imgui.setValue("Camera look quaternion", std::array<float, 4>{9, 9, 9, 9});
    imgui.setValue("Rotation matrix Right", std::array<float, 3>{9, 9, 9});
    imgui.setValue("Rotation matrix Up", std::array<float, 3>{9, 9, 9});
    imgui.setValue("Rotation matrix Forward", std::array<float, 3>{9, 9, 9});
    imgui.setValue("Pitch (radians)", 9.0f);
    imgui.setValue("Yaw (radians)", 9.0f);
    imgui.setValue("Roll (radians)", 9.0f);
    // This call also opens the header, so the fields are drawn in the frame where the typed values
    // wait. Under a closed header the values would stay unused whatever the fields allowed.
    drawSection();

    // The table leaves a read-only field's typed value unused, as a user could not have typed it.
    EXPECT_THAT(imgui.unusedAnswers(),
                UnorderedElementsAre("value \"FoV (degrees)\"", "value \"Camera coordinates\"",
                                     "value \"Camera look quaternion\"", "value \"Rotation matrix Right\"",
                                     "value \"Rotation matrix Up\"", "value \"Rotation matrix Forward\"",
                                     "value \"Pitch (radians)\"", "value \"Yaw (radians)\"",
                                     "value \"Roll (radians)\""));
    EXPECT_EQ(std::memcmp(before.data(), block, before.size()), 0);
}

} // namespace
