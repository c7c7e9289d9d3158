// The light list window and its editor drawn by real Dear ImGui in a headless session, against the
// stand-in game: lights created through "New light", one switched off, an editor opened and closed, and the
// list cleared, all without an ImGui assertion (balanced scopes, popups opened at the level they are begun,
// identities distinct although the rows repeat their labels). Native only: the library is Debian's.

#include "lights/light_game_fixture.h"

#include "host/gui.h"
#include "lights/model/light_list.h"
#include "lights/windows/light_list_window.h"
#include "sandbox/standins/imgui/headless_imgui_session.h"
#include "sandbox/standins/imgui_child_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using imgui_tests::childCheck;
using SolmaraAddon::lightList;

class TheLightWindowInRealImGuiDeathTest : public lights_testing::LightsInTheGame {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        LightsInTheGame::SetUp();
        game.lightClass()->instanceSize = sandbox::StandInGame::lightInstanceSize;
    }
};

TEST_F(TheLightWindowInRealImGuiDeathTest, CreatesEditsAndClearsLights) {
    EXPECT_EXIT(sandbox::exitAfter([&] {
                    // Tall enough for the editors: a widget off the screen cannot be clicked.
                    sandbox::HeadlessImGuiSession session(ImVec2(1600, 2400));
                    gui::setFunctionTable(&session.table());
                    SolmaraAddon::showLightWindow = true;
                    const auto draw = [] { SolmaraAddon::drawLightListWindow(); };
                    const auto clicked = [&](const char* label, int occurrence = 1) {
                        session.click(label, occurrence);
                        return session.frameUntilClicked(draw) && (session.frame(draw), true);
                    };
                    session.frame(draw);
                    const bool created = childCheck(clicked("Create light"), "Create light 1") &&
                                         childCheck(clicked("Create"), "Create 1") &&
                                         childCheck(clicked("Create light"), "Create light 2") &&
                                         childCheck(clicked("Create"), "Create 2");
                    const bool listed = lightList.size() == 2 && lightList[1].number == 2;
                    // The frame after the click draws light 1's name greyed inside its disabled scope.
                    const bool switchedOff = clicked("Toggle on/off", 1) && lightList[0].switchedOff;
                    const bool edited = clicked("Edit", 2) && lightList[1].editorOpen;
                    session.frame(draw);
                    session.clickCloseBox("Edit light 2##");
                    const bool editorClosed = session.frameUntilClicked(draw) && !lightList[1].editorOpen;
                    const bool cleared = clicked("Clear light list") && clicked("Yes") && lightList.empty();
                    session.frame(draw);
                    return childCheck(created && listed, "two lights created through \"New light\"") &&
                           childCheck(switchedOff, "light 1 switched off and drawn so") &&
                           childCheck(edited, "the editor of light 2 opened") &&
                           childCheck(editorClosed, "the editor's close box closed it") &&
                           childCheck(cleared && game.liveComponents().empty(), "the list cleared") &&
                           childCheck(SolmaraAddon::showLightWindow, "the window still shown");
                }),
                testing::ExitedWithCode(0), "");
}

// Forty lights in the 700 by 300 window: only the rows in view are drawn; the wheel over the window scrolls
// the list, and a row that was out of view is drawn and takes its click.
TEST_F(TheLightWindowInRealImGuiDeathTest, ScrollsTheListWithTheWheelAndClicksARowThatWasOutOfView) {
    EXPECT_EXIT(sandbox::exitAfter([&] {
                    sandbox::HeadlessImGuiSession session(ImVec2(1600, 900));
                    gui::setFunctionTable(&session.table());
                    for (int i = 0; i < 40; ++i) {
                        static_cast<void>(addLight());
                    }
                    SolmaraAddon::showLightWindow = true;
                    const auto draw = [] { SolmaraAddon::drawLightListWindow(); };
                    const auto rowsShown = [&] {
                        std::vector<int> numbers;
                        for (const std::string& text : session.texts()) {
                            if (text.starts_with("Light ")) {
                                numbers.push_back(std::stoi(text.substr(6)));
                            }
                        }
                        return numbers;
                    };
                    session.frame(draw);
                    session.frame(draw);
                    const std::vector<int> before = rowsShown();
                    const bool fewRows = !before.empty() && before.size() < 20 && before.back() < 20;
                    session.turnWheelAt(ImVec2(400, 250), -10.0f); // over the window, towards the user
                    session.frame(draw);
                    session.frame(draw);
                    const std::vector<int> after = rowsShown();
                    const int target = after.empty() ? 0 : after.back();
                    const bool scrolled = target > before.back() && after.size() < 20;
                    // The target's "Toggle on/off" is the one of the row's place among the rows drawn.
                    const auto place = std::find(after.begin(), after.end(), target) - after.begin();
                    session.click("Toggle on/off", static_cast<int>(place) + 1);
                    const bool clicked = session.frameUntilClicked(draw) && (session.frame(draw), true);
                    const bool switched = target > 0 &&
                                          lightList[static_cast<std::size_t>(target - 1)].switchedOff &&
                                          std::count_if(lightList.begin(), lightList.end(),
                                                        [](const auto& r) { return r.switchedOff; }) == 1;
                    return childCheck(fewRows, "only the rows in view drawn at first") &&
                           childCheck(scrolled, "the wheel scrolled the list to rows out of view before") &&
                           childCheck(clicked && switched, "a row scrolled into view took its click");
                }),
                testing::ExitedWithCode(0), "");
}

} // namespace
