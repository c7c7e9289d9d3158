// Where the add-on's windows first open: the light window below room for four lines of notifications, a new
// editor beside the light window and inside the picture, whatever the picture's size and the light window's
// place.

#include "lights/windows/window_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

using SolmaraAddon::editorFirstPlace;
using SolmaraAddon::lightWindowFirstPlace;
using SolmaraAddon::ScreenRect;

constexpr float line = 17.0f; // Dear ImGui's own font of 13 pixels with its spacing

TEST(TheLightWindowsFirstPlace, IsBelowRoomForFourLinesOfNotificationsInTheHostsFont) {
    EXPECT_FLOAT_EQ(lightWindowFirstPlace(line).x, 10.0f);
    EXPECT_FLOAT_EQ(lightWindowFirstPlace(line).y, 10.0f + 5 * 17.0f + 10.0f);
    EXPECT_FLOAT_EQ(lightWindowFirstPlace(26.0f).y, 10.0f + 5 * 26.0f + 10.0f); // a larger font
}

struct PlaceCase {
    const char* what;
    ScreenRect lightWindow;
    float displayWidth, displayHeight;
    float x, y;
};

void PrintTo(const PlaceCase& place, std::ostream* out) {
    *out << place.what;
}

class ANewEditor : public testing::TestWithParam<PlaceCase> {};

TEST_P(ANewEditor, OpensBesideTheLightWindowInsideThePicture) {
    const PlaceCase& c = GetParam();
    const host::imgui::ImVec2 place =
        editorFirstPlace(c.lightWindow, line, {c.displayWidth, c.displayHeight});
    EXPECT_FLOAT_EQ(place.x, c.x);
    EXPECT_FLOAT_EQ(place.y, c.y);
    // The editor, 442 by 1054 pixels in this font, fitted to the picture as Dear ImGui fits it.
    EXPECT_GE(place.x, 0.0f);
    EXPECT_LE(place.x + 442.0f, c.displayWidth);
    EXPECT_GE(place.y, 0.0f);
    EXPECT_LE(place.y + std::min(1054.0f, c.displayHeight - 6.0f), c.displayHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ANewEditor,
    testing::Values(
        // To its right, as high as it where the picture is tall enough, else higher.
        PlaceCase{"RightOfItInATallPicture", {10, 105, 700, 300}, 2560, 1440, 720, 105},
        PlaceCase{"RightOfItAndHigherInAShortPicture", {10, 105, 700, 300}, 1600, 900, 720, 3},
        // No room to its right: to its left.
        PlaceCase{"LeftOfItWhenItStandsAtTheRight", {1000, 400, 580, 300}, 1600, 1440, 548, 383},
        // No room on either side: against the picture's right edge, over it.
        PlaceCase{"AtTheRightEdgeWhenNeitherSideHasRoom", {10, 105, 900, 300}, 1000, 1440, 548, 105},
        // A light window moved partly out of the picture.
        PlaceCase{
            "InsideThePictureWhenTheLightWindowIsPartlyOutOfIt", {-300, -50, 700, 300}, 1920, 1440, 410, 3}),
    [](const testing::TestParamInfo<PlaceCase>& param) { return std::string(param.param.what); });

} // namespace
