// A light's name typed into its editor key by key, through real Dear ImGui as a player types it: one
// character a frame, each through the keyboard input a host's backend gives Dear ImGui. Every key lands in
// the field, which keeps the keyboard, and the editor keeps its window and its place while the name is
// typed, cleared and typed again; a paste longer than a name keeps its first 64 characters and says so. The
// session runs in a death test's child, so an ImGui assertion fails the test.

#ifndef _WIN32

#include "addon/addon_globals.h"
#include "journey_steps.h"
#include "lights/model/light_list.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/imgui_child_check.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace journey;
using imgui_tests::childCheck;
using SolmaraAddon::lightList;

constexpr std::uint32_t keyF3 = 0x72;
constexpr std::uint32_t backspaceKey = 0x08;
constexpr std::uint32_t controlKey = 0x11;
constexpr std::uint32_t keyV = 0x56;
constexpr const char* editorTitle = "Edit light 1##";
const ImVec2 editorPlace(900, 40); // where the player put the editor

// Where the player keeps the host's and the light window; the editor is left where it was put.
void arrangeTheOtherWindows() {
    ImGui::SetWindowPos(sandbox::World::hostWindowName, ImVec2(20, 420));
    ImGui::SetWindowPos(lightWindowTitle, ImVec2(20, 80));
}

Step typeKeys(std::string text) {
    return {"type \"" + text + "\" key by key", [text](JourneyWorld& journey) {
                journey.world.typeKeys(text);
                return true;
            }};
}

Step pressRepeatedly(std::uint32_t key, int times, std::vector<unsigned> modifiers = {}) {
    return {"press key " + std::to_string(key) + " " + std::to_string(times) + " times",
            [=](JourneyWorld& journey) {
                for (int i = 0; i < times; ++i) {
                    journey.world.press(key, modifiers);
                }
                return true;
            }};
}

// The light's name, its editor drawn in the last frame at the player's place, and its name field holding
// the keyboard.
Step expectTheName(std::string name) {
    return expect("the name is \"" + name + "\" and the editor kept its window, place and keyboard",
                  [name](JourneyWorld&) {
                      const ImGuiWindow* editor = ImGui::FindWindowByName(editorTitle);
                      const bool drawn = editor != nullptr && editor->WasActive;
                      const bool inPlace = editor != nullptr && editor->Pos.x == editorPlace.x &&
                                           editor->Pos.y == editorPlace.y;
                      const bool keyboard = ImGui::GetIO().WantTextInput && GImGui->ActiveIdWindow == editor;
                      if (lightList.empty() || lightList[0].name != name) {
                          std::fprintf(stderr, "the name is \"%s\"\n",
                                       lightList.empty() ? "" : lightList[0].name.c_str());
                      }
                      return childCheck(!lightList.empty() && lightList[0].name == name,
                                        "the light's name") &&
                             childCheck(drawn, "the editor's window drawn") &&
                             childCheck(inPlace, "the editor where the player put it") &&
                             childCheck(keyboard, "the name field keeps the keyboard");
                  });
}

Step expectShown(std::string text, bool shown) {
    return expect(std::string(shown ? "shows " : "does not show ") + "\"" + text + "\"",
                  [text, shown](JourneyWorld& journey) {
                      const std::vector<std::string>& texts = journey.world.session()->texts();
                      return (std::find(texts.begin(), texts.end(), text) != texts.end()) == shown;
                  });
}

class SessionJourneyOfANameDeathTest : public addon_testing::AddonGlobalsTest {
protected:
    void SetUp() override {
        AddonGlobalsTest::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    void TearDown() override {
        AddonGlobalsTest::TearDown();
        sandbox::StandInGame::instance().reset();
    }

    testing_support::ScratchDirectory scratch; // the settings file is written here
};

TEST_F(SessionJourneyOfANameDeathTest, TypedKeyByKeyKeepsEveryKeyTheEditorsPlaceAndItsKeyboard) {
    const std::string pasted(70, 'p');
    const std::vector<Step> steps = {
        happen("the camera tools connect",
               [](JourneyWorld& journey) { static_cast<void>(journey.world.connectCameraTools()); }),
        waitForStartup(),
        happen("the editor is left where the player puts it",
               [](JourneyWorld& journey) {
                   journey.world.setFrameHooks({{}, &arrangeTheOtherWindows, {}});
               }),
        press(keyF3),
        click("Create light"),
        click("Create"),
        click("Edit"),
        happen("the player puts the editor aside",
               [](JourneyWorld& journey) {
                   journey.world.setFrameHooks({{},
                                                [] {
                                                    arrangeTheOtherWindows();
                                                    ImGui::SetWindowPos(editorTitle, editorPlace);
                                                },
                                                {}});
                   journey.world.wait(2);
                   journey.world.setFrameHooks({{}, &arrangeTheOtherWindows, {}});
               }),
        {"click \"Name\" and type \"K\"",
         [](JourneyWorld& journey) {
             return static_cast<bool>(journey.world.type({"Name", 1}, "K"));
         }},
        typeKeys("ey light"),
        expectTheName("Key light"),
        pressRepeatedly(backspaceKey, 9),
        expectTheName(""),
        typeKeys("Rim"),
        expectTheName("Rim"),
        happen("the clipboard holds 70 characters",
               [pasted](JourneyWorld& journey) { journey.world.setClipboardText(pasted); }),
        pressRepeatedly(keyV, 1, {controlKey}),
        expectTheName("Rim" + pasted.substr(0, 61)),
        expectShown("A name has at most 64 characters.", true),
        press(0x0D), // Enter ends the typing: the field shows the name the light has
        wait(2),
        expectShown("A name has at most 64 characters.", false),
    };
    EXPECT_EXIT(sandbox::exitAfter([&] {
                    JourneyWorld journey;
                    return childCheck(journey.attached(), "the add-on attached through the host") &&
                           runSteps(journey, steps);
                }),
                testing::ExitedWithCode(0), "");
}

} // namespace

#endif
