// The light list window draws only the rows in view, through the host's list clipper, while every light still
// takes its turn: its open editor, and a stuck light placed and updated, in list order, with the same game
// calls whatever is scrolled into view.

#include "lights/light_window_fixture.h"

#include "game/game_objects.h"
#include "lights/model/light_operations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using SolmaraAddon::lightList;
using testing::ElementsAreArray;

constexpr int rowsInView = 11; // as many as the 700 by 300 window shows

class TheLightWindowsRowsInView : public lights_testing::LightWindowInTheGame {
protected:
    void addLights(int count) {
        for (int i = 0; i < count; ++i) {
            REDEngine::entLightComponent* component = addLight();
            component->world = SolmaraAddon::findWorld();
        }
        nameTheLights();
        game.clearCalls();
    }

    // The numbers of the lights whose rows the frame drew, in order.
    std::vector<int> rowsDrawn() const {
        std::vector<int> numbers;
        for (const std::string& line : imgui.transcript()) {
            if (line.starts_with("TextUnformatted \"Light ")) {
                numbers.push_back(std::stoi(line.substr(23)));
            }
        }
        return numbers;
    }

    // The lights whose rows were drawn, by their identity scope at the window's level, in order.
    std::vector<std::string> rowScopes() const {
        std::vector<std::string> scopes;
        int depth = 0;
        for (const std::string& line : transcript()) {
            if (line.starts_with("Begin ")) {
                ++depth;
            } else if (line == "End") {
                --depth;
            } else if (depth == 1 && line.starts_with("PushID @")) {
                scopes.push_back(line.substr(7));
            }
        }
        return scopes;
    }

    static std::vector<std::string> everyLight(int count) {
        std::vector<std::string> names;
        for (int i = 1; i <= count; ++i) {
            names.push_back("@" + std::to_string(i));
        }
        return names;
    }

    static std::vector<int> numbers(int first, int last) {
        std::vector<int> result;
        for (int n = first; n <= last; ++n) {
            result.push_back(n);
        }
        return result;
    }
};

// Scrolled to the middle and to the end: exactly the rows in view (and the first, which the clipper
// measures), every light's turn in order, the editor of a light out of view, and a stuck light out of view
// placed and updated in its turn.
TEST_F(TheLightWindowsRowsInView, AreTheOnlyRowsDrawnWhileEveryLightTakesItsTurn) {
    addLights(40);
    lightList[3].editorOpen = true;
    lightList[5].stickToCamera = true;
    lightList[30].stickToCamera = true;
    const void* stuckOutOfView = lightList[5].component;
    const void* stuckAtTheEnd = lightList[30].component;
    for (const int first : {15, 29}) {
        SCOPED_TRACE(first);
        imgui.scrollList(first, rowsInView);
        drawWindow();
        std::vector<int> expected = {1};
        const std::vector<int> inView = numbers(first + 1, std::min(first + rowsInView, 40));
        expected.insert(expected.end(), inView.begin(), inView.end());
        EXPECT_EQ(rowsDrawn(), expected);
        EXPECT_EQ(rowScopes().size(), expected.size());
        const std::vector<std::string> clipping = {"ImGuiListClipper_Begin items=40 height=-1",
                                                   "ImGuiListClipper_Step 0..1",
                                                   "ImGuiListClipper_Step " + std::to_string(first) + ".." +
                                                       std::to_string(std::min(first + rowsInView, 40)),
                                                   "Begin \"Edit light 4##\" p_open=true flags=64"};
        EXPECT_THAT(imgui.transcript(), testing::IsSupersetOf(clipping));
        // Light 4's editor in its own turn: after the first row's, before the rows in view.
        const std::vector<std::string> calls = transcript();
        const auto editor =
            std::find(calls.begin(), calls.end(), "Begin \"Edit light 4##\" p_open=true flags=64");
        const auto firstRow = std::find(calls.begin(), calls.end(), "PushID @1");
        const auto rowsInViewBegin =
            std::find(calls.begin(), calls.end(), "PushID @" + std::to_string(first + 1));
        EXPECT_TRUE(firstRow < editor && editor < rowsInViewBegin);
        EXPECT_EQ(updated(), (std::vector<const void*>{stuckOutOfView, stuckAtTheEnd}));
        game.clearCalls();
    }
}

// Lists shorter and longer than the window's view: the rows that fit are drawn, every light takes its turn,
// and the clipper is built only for a list that has rows.
TEST_F(TheLightWindowsRowsInView, AreThoseThatFitForEveryLengthOfList) {
    imgui.scrollList(0, rowsInView);
    for (const int count : {0, 1, rowsInView - 1, rowsInView, rowsInView + 1, 256}) {
        SCOPED_TRACE(count);
        lightList.clear();
        game.reset();
        addLights(count);
        drawWindow();
        EXPECT_EQ(rowsDrawn(), numbers(1, std::min(count, rowsInView)));
        EXPECT_THAT(rowScopes(), ElementsAreArray(everyLight(std::min(count, rowsInView))));
        const bool clipped = std::find(imgui.transcript().begin(), imgui.transcript().end(),
                                       "ConstructImGuiListClipper") != imgui.transcript().end();
        EXPECT_EQ(clipped, count > 0);
    }
}

// A row scrolled into view is drawn as it would have been all along, and its buttons work.
TEST_F(TheLightWindowsRowsInView, DrawARowScrolledIntoViewAsBeforeAndTakeItsClicks) {
    addLights(30);
    imgui.scrollList(0, rowsInView);
    drawWindow();
    imgui.scrollList(19, rowsInView);
    imgui.click("Toggle on/off", 4); // the row measured first, then light 20, 21 and 22
    drawWindow();
    EXPECT_TRUE(lightList[21].switchedOff);
    EXPECT_EQ(std::count_if(lightList.begin(), lightList.end(), [](const auto& r) { return r.switchedOff; }),
              1);
    drawWindow();
    const std::vector<std::string> calls = transcript();
    const auto row = std::find(calls.begin(), calls.end(), "PushID @22");
    ASSERT_NE(row, calls.end());
    EXPECT_EQ(std::vector<std::string>(row, row + 10),
              (std::vector<std::string>{"PushID @22", "AlignTextToFramePadding", "Button \"X\"", "SameLine",
                                        "BeginDisabled", "TextUnformatted \"Light 22\"", "IsItemClicked",
                                        "EndDisabled", "SameLine",
                                        "ColorEdit3 \"Color of Light ##\" v=1,1,1 flags=160"}));
}

} // namespace
