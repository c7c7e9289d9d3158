// The settings page's "Lights in the picture" header: the field of view the markers are placed with, the
// extent of the picture it spans, which one is in use, how a spot's cone angles are read, and the settings
// file that keeps them.

#include "addon/camera_tools_link.h"
#include "addon/startup.h"
#include "settings/published_picture_settings.h"
#include "settings_page_fixture.h"
#include "support/picture_settings_print.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using settings_page_testing::SettingsPage;
using testing::ElementsAre;
using testing_support::readBytes;

// Enters values into the scripted widgets of one page section and follows each change to three
// places: the picture settings in force, the exact bytes of the settings file, and the lines the
// section draws. A change is in force and stored within the frame that takes the input, and the
// widget shows it from the next one. drawHeader opens the section on its first call and cuts its
// lines out of the page; connect supplies the camera tools' data block for the test in which their
// field of view replaces the setting.
constexpr const char* header = "CollapsingHeader \"Lights in the picture\"";
constexpr const char* fieldOfView = "Field of view (degrees)";
constexpr const char* spans = "Field of view spans";

constexpr const char* coneAngles = "Cone angles are";

// The degrees are the input's raw value, such as "60", while inUse is the formatted text, such as
// "60.0 degrees, this setting". The indexes count the combo items from 0, so 1 means Horizontal or
// Half opening. Tests pick lines by position: 2 is the span combo, 3 the "In use" text.
std::vector<std::string> headerShowing(const std::string& degrees, int spansIndex, const std::string& inUse,
                                       int readingIndex = 0) {
    return {header, "InputFloat \"Field of view (degrees)\" v=" + degrees + " step=1 fast=5 \"%.1f\"",
            "Combo \"Field of view spans\" v=" + std::to_string(spansIndex) + " items=Vertical|Horizontal",
            "Text \"In use: " + inUse + "\" fmt=\"In use: %.1f degrees, %s\"",
            "Combo \"Cone angles are\" v=" + std::to_string(readingIndex) +
                " items=Full opening|Half opening"};
}

class PictureSettingsOnThePage : public SettingsPage {
protected:
    void SetUp() override {
        SettingsPage::SetUp();
        makeReady();
    }

    // The header's lines of one frame, opened on the first frame: up to the studio setups' header.
    std::vector<std::string> drawHeader() {
        // A click toggles the header, so a second one would close it again; the flag keeps it to
        // one click per test.
        if (!opened_) {
            imgui.click("Lights in the picture");
            opened_ = true;
        }
        const std::vector<std::string>& lines = drawPage();
        const auto from = std::find(lines.begin(), lines.end(), header);
        // Searching from the header on means that a page without it yields an empty list and not a
        // reversed range.
        const auto to = std::find(from, lines.end(), "CollapsingHeader \"Studio setups\"");
        return {from, to};
    }

    // Plays the camera tools' part in connecting and returns the block they would write to. The
    // pointer can be null, which the caller checks.
    std::uint8_t* connect() {
        EXPECT_TRUE(connectFromCameraTools());
        // Start-up runs set off by connecting must end before the block is used and before the
        // caller sets the state itself.
        waitForStartupRuns();
        return static_cast<std::uint8_t*>(getDataFromCameraToolsBuffer());
    }

    // GoogleTest builds a new fixture object for each test, so each one starts with the header
    // closed.
    bool opened_ = false;
};

TEST_F(PictureSettingsOnThePage, ShowsTheFieldOfViewSettingAsInUseWithoutTheCameraTools) {
    EXPECT_EQ(drawHeader(), headerShowing("60", 0, "60.0 degrees, this setting"));
    EXPECT_FALSE(std::filesystem::exists(settingsFileName)) << "showing stores nothing";
}

TEST_F(PictureSettingsOnThePage, AnEnteredFieldOfViewIsInForceAndStoredBesideTheShortcut) {
    // Entries are held to 1 to 179 degrees: 500 becomes 179 and 0 becomes 1. A NaN becomes 60, not
    // the 42 that was in force before.
    const struct {
        float entered;
        float kept;
        const char* saved;
    } cases[] = {{75.5f, 75.5f, "75.5"},
                 {500.0f, 179.0f, "179"},
                 {0.0f, 1.0f, "1"},
                 {std::numeric_limits<float>::quiet_NaN(), 60.0f, "60"}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.entered);
        // 42 is none of the expected results, so a value left unchanged cannot pass for a kept
        // one.
        pictureSettings.set(PictureSettings{true, 42.0f, FieldOfViewAxis::vertical});
        imgui.setValue(fieldOfView, testCase.entered);
        drawHeader();
        EXPECT_EQ(pictureSettings.get().fieldOfViewDegrees, testCase.kept);
        // The whole file is written, shortcut included: 1912602624 is 0x72000000, the default F3
        // (0x72) in the top byte with no modifier set.
        EXPECT_EQ(
            readBytes(settingsFileName),
            std::string("ToggleKey=1912602624\r\nShowLightsInPicture=1\r\n"
                        "FieldOfView=") +
                testCase.saved +
                "\r\nFieldOfViewSpans=Vertical\r\nShowWhatLightsReach=0\r\nConeAngles=Full opening\r\n");
    }
}

TEST_F(PictureSettingsOnThePage, ChoosingHorizontalIsInForceAndStoredAndShownOnTheNextFrame) {
    imgui.setValue(spans, std::string("Horizontal"));
    drawHeader();
    // The other settings keep their defaults; the axis alone has changed.
    EXPECT_EQ(pictureSettings.get(), (PictureSettings{true, 60.0f, FieldOfViewAxis::horizontal}));
    EXPECT_EQ(readBytes(settingsFileName), "ToggleKey=1912602624\r\nShowLightsInPicture=1\r\n"
                                           "FieldOfView=60\r\nFieldOfViewSpans=Horizontal\r\n"
                                           "ShowWhatLightsReach=0\r\nConeAngles=Full opening\r\n");
    EXPECT_EQ(drawHeader()[2], "Combo \"Field of view spans\" v=1 items=Vertical|Horizontal");
}

// The reading of the cone angles, chosen on the page: in force at once (the outlines and the sandbox take it
// from there), stored after the other picture settings, and shown chosen; and back again.
TEST_F(PictureSettingsOnThePage, ChoosingHalfOpeningIsInForceAndStoredAndShownOnTheNextFrame) {
    // The fourth value is switched on, unlike its default, so the file's ShowWhatLightsReach=1
    // shows that choosing a reading leaves it alone.
    pictureSettings.set(PictureSettings{true, 60.0f, FieldOfViewAxis::vertical, true});
    imgui.setValue(coneAngles, std::string("Half opening"));
    drawHeader();
    EXPECT_EQ(pictureSettings.get(),
              (PictureSettings{true, 60.0f, FieldOfViewAxis::vertical, true, ConeAngleReading::halfOpening}));
    EXPECT_EQ(readBytes(settingsFileName), "ToggleKey=1912602624\r\nShowLightsInPicture=1\r\n"
                                           "FieldOfView=60\r\nFieldOfViewSpans=Vertical\r\n"
                                           "ShowWhatLightsReach=1\r\nConeAngles=Half opening\r\n");
    EXPECT_EQ(drawHeader(), headerShowing("60", 0, "60.0 degrees, this setting", 1));

    imgui.setValue(coneAngles, std::string("Full opening"));
    drawHeader();
    EXPECT_EQ(pictureSettings.get().coneAngles, ConeAngleReading::fullOpening);
    // The line breaks on both sides make this match the whole line.
    EXPECT_NE(readBytes(settingsFileName).find("\r\nConeAngles=Full opening\r\n"), std::string::npos);
}

TEST_F(PictureSettingsOnThePage, AFrameWithoutAChangeStoresNothing) {
    // Sets values other than the defaults directly, which writes no file. Neither the frame that
    // opens the header nor the one after it may store or alter them.
    pictureSettings.set(PictureSettings{false, 30.0f, FieldOfViewAxis::horizontal});
    drawHeader();
    drawHeader();
    EXPECT_FALSE(std::filesystem::exists(settingsFileName));
    EXPECT_EQ(pictureSettings.get(), (PictureSettings{false, 30.0f, FieldOfViewAxis::horizontal}));
}

TEST_F(PictureSettingsOnThePage, NamesTheCameraToolsFieldOfViewWhileTheyGiveOne) {
    std::uint8_t* block = connect();
    ASSERT_NE(block, nullptr);
    // Connecting went through start-up again, so the ready state and the default shortcut are put
    // back before the page is drawn.
    makeReady();
    // A field of view of 0 counts as none given, so the page's own setting stays in use.
    EXPECT_EQ(drawHeader().at(3),
              "Text \"In use: 60.0 degrees, this setting\" fmt=\"In use: %.1f degrees, %s\"")
        << "a block just connected holds 0";
    const float theirs = 90.0f;
    // The field of view is a float 4 bytes into the block. Copying its bytes avoids reading the
    // byte buffer through a float pointer.
    std::memcpy(block + 4, &theirs, sizeof theirs);
    // The next frame picks the value up from the block, with no new connection needed.
    EXPECT_EQ(drawHeader().at(3),
              "Text \"In use: 90.0 degrees, the camera tools' own\" fmt=\"In use: %.1f degrees, %s\"");
}

} // namespace
