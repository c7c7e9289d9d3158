// The settings page's "Studio setups" header: "Subject distance", where "Place" puts a setup's subject
// while no single light is picked, in force at once, kept within 0 to 1000 metres and stored beside the
// other settings.

#include "settings/published_picture_settings.h"
#include "settings_page_fixture.h"
#include "support/picture_settings_print.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using settings_page_testing::SettingsPage;
using testing_support::readBytes;

constexpr const char* header = "CollapsingHeader \"Studio setups\"";

class StudioSettingsOnThePage : public SettingsPage {
protected:
    void SetUp() override {
        SettingsPage::SetUp();
        makeReady();
    }

    // The header's lines of one frame, opened on the first frame: up to the light sets' header.
    std::vector<std::string> drawHeader() {
        if (!opened_) {
            imgui.click("Studio setups");
            opened_ = true;
        }
        const std::vector<std::string>& lines = drawPage();
        const auto from = std::find(lines.begin(), lines.end(), header);
        const auto to = std::find(from, lines.end(), "CollapsingHeader \"Light sets\"");
        return {from, to};
    }

    bool opened_ = false;
};

TEST_F(StudioSettingsOnThePage, ShowsTheSubjectDistanceAndStoresNothingWhileItIsNotChanged) {
    EXPECT_THAT(drawHeader(), testing::ElementsAre(
                                  header, "InputFloat \"Subject distance\" v=2 step=0.1 fast=1 \"%.2f\"",
                                  "Text \"In metres in front of the camera: where \\\"Place\\\" sets up the "
                                  "lights while no single light is picked.\" fmt=\"%s\""));
    drawHeader();
    EXPECT_FALSE(std::filesystem::exists(settingsFileName));
}

TEST_F(StudioSettingsOnThePage, AnEnteredDistanceIsInForceWithinItsRangeAndStored) {
    const struct {
        float entered;
        float kept;
        const char* saved; // the line of the file, or none for the default
    } cases[] = {{5.0f, 5.0f, "SubjectDistance=5\r\n"},
                 {-2.0f, 0.0f, "SubjectDistance=0\r\n"},
                 {2500.0f, 1000.0f, "SubjectDistance=1000\r\n"},
                 {std::numeric_limits<float>::quiet_NaN(), 2.0f, nullptr}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.entered);
        pictureSettings.set(PictureSettings{.subjectDistance = 7.0f});
        imgui.setValue("Subject distance", testCase.entered);
        drawHeader();
        EXPECT_EQ(pictureSettings.get().subjectDistance, testCase.kept);
        const std::string file = readBytes(settingsFileName);
        if (testCase.saved != nullptr) {
            EXPECT_NE(file.find(testCase.saved), std::string::npos) << file;
        } else {
            EXPECT_EQ(file.find("SubjectDistance"), std::string::npos) << file;
        }
    }
}

} // namespace
