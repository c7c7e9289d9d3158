// Where the window's key hints go: never over an ImGui window.

#include "sandbox/app/window/hint_bar_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace sandbox;
using namespace sandbox::app;

constexpr BarSize display{1600, 900};
// This works out to 873: the display's height less a margin of 6 and the bar's height of 21.
constexpr float bottomRow = 900 - 6 - 21; // the bar's top along the bottom edge

// One row of the table. Only x and y of the expected box are compared, so the rows leave its width
// and height at 0; the width is checked against barWidth and the height against 21. An empty
// optional means that the bar has no place.
struct Layout {
    const char* what;
    std::vector<ScreenBox> windows;
    float barWidth;
    std::optional<ScreenBox> expected;
};

class HintBarPlacement : public testing::TestWithParam<Layout> {};

TEST_P(HintBarPlacement, KeepsClearOfEveryWindow) {
    const Layout& layout = GetParam();
    const std::optional<ScreenBox> box = placeHintBar(display, {layout.barWidth, 21}, layout.windows);
    // This must be an assertion that stops the test: the lines below read through layout.expected,
    // which is empty in the rows without room.
    ASSERT_EQ(box.has_value(), layout.expected.has_value()) << layout.what;
    if (box) {
        EXPECT_EQ(box->x, layout.expected->x) << layout.what;
        EXPECT_EQ(box->y, layout.expected->y) << layout.what;
        EXPECT_EQ(box->width, layout.barWidth) << layout.what;
        EXPECT_EQ(box->height, 21) << layout.what;
    }
}

// A margin of 6 applies on both sides of the bar. Between windows, 100 + 6 + 700 + 6 = 812, so a
// neighbour at 812 fits and one at 811 sends the bar to the top. The unordered row leaves 750 to
// 900 free, too narrow for 300, so the bar goes to 1000 + 6. The low window ends at 870, below 873
// - 6 = 867, and so blocks. The tall popup leaves 571 on its left and 570 on its right: too little
// for 900, enough for 450. A bar of 1600 has no space for margins.
INSTANTIATE_TEST_SUITE_P(
    Layouts, HintBarPlacement,
    testing::Values(Layout{"no window: the bottom left corner", {}, 700, ScreenBox{6, bottomRow, 0, 0}},
                    Layout{"a window above the bottom row leaves it alone",
                           {{60, 60, 640, 300}},
                           700,
                           ScreenBox{6, bottomRow, 0, 0}},
                    Layout{"a window in the bottom left corner: beside it",
                           {{0, 500, 400, 400}},
                           700,
                           ScreenBox{406, bottomRow, 0, 0}},
                    Layout{"a gap exactly as wide as the bar takes it",
                           {{0, 800, 100, 100}, {812, 800, 788, 100}},
                           700,
                           ScreenBox{106, bottomRow, 0, 0}},
                    Layout{"a pixel less does not: the top edge then",
                           {{0, 800, 100, 100}, {811, 800, 789, 100}},
                           700,
                           ScreenBox{6, 6, 0, 0}},
                    Layout{"windows out of order along the row",
                           {{900, 850, 100, 50}, {0, 850, 500, 50}, {450, 700, 300, 190}},
                           300,
                           ScreenBox{1006, bottomRow, 0, 0}},
                    Layout{"a window ending within the gap above the row still counts",
                           {{0, 860, 300, 10}},
                           700,
                           ScreenBox{306, bottomRow, 0, 0}},
                    Layout{"a popup the whole height of the display: no room for a wide bar",
                           {{583, 0, 435, 900}, {60, 60, 640, 300}},
                           900,
                           std::nullopt},
                    Layout{"the same popup leaves room for a narrower bar",
                           {{583, 0, 435, 900}, {60, 60, 640, 300}},
                           450,
                           ScreenBox{6, bottomRow, 0, 0}},
                    Layout{"a bar wider than the display", {}, 1600, std::nullopt}),
    [](const testing::TestParamInfo<Layout>& param) { return "Case" + std::to_string(param.index); });

TEST(HintBarPlacement, ADisplayLowerThanTheBarHasNoRoom) {
    // The least height is 6 + 21 + 6 = 33, so 30 is refused and exactly 33 is accepted.
    EXPECT_FALSE(placeHintBar({1600, 30}, {100, 21}, {}));
    EXPECT_TRUE(placeHintBar({1600, 33}, {100, 21}, {}));
}

} // namespace
