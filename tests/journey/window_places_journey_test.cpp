// Where the add-on's windows open in the host's picture, through real Dear ImGui: with four notifications
// shown at the top left, the light window opens below them, so that they stay readable above it; a light's
// editor opens beside the light window, inside the picture, not over it; and every window is drawn as opaque
// as the host draws its own. The session runs in a death test's child, so an ImGui assertion fails the test.

#ifndef _WIN32

#include "addon/addon_globals.h"
#include "addon/notifications.h"
#include "journey_steps.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/imgui_child_check.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace journey;
using imgui_tests::childCheck;

constexpr std::uint32_t keyF3 = 0x72;
// Dear ImGui finds a window by a hash of its whole name, so this text must match the add-on's
// exactly. A mismatch makes the window count as not drawn and fails the first check.
constexpr const char* notificationWindow = "TavoConnector_Notifications";

// WasActive says whether the window was submitted in the frame before, so the answer does not
// depend on how far the current frame has got. A window that is missing or hidden gives an empty
// rectangle at the origin, which overlaps no window and lies inside the picture. Callers therefore
// have to ask drawn() as well.
ImRect rectOf(const char* window) {
    const ImGuiWindow* found = ImGui::FindWindowByName(window);
    return found != nullptr && found->WasActive ? found->Rect() : ImRect(0, 0, 0, 0);
}

bool drawn(const char* window) {
    const ImGuiWindow* found = ImGui::FindWindowByName(window);
    return found != nullptr && found->WasActive;
}

// The edges count as inside: in a picture 1920 wide, a window ending at 1920 passes and one ending
// at 1921 does not.
bool insideThePicture(const ImRect& rect) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    return rect.Min.x >= 0 && rect.Min.y >= 0 && rect.Max.x <= display.x && rect.Max.y <= display.y;
}

void say(const char* what, const ImRect& rect) {
    std::fprintf(stderr, "%s: %g,%g to %g,%g\n", what, static_cast<double>(rect.Min.x),
                 static_cast<double>(rect.Min.y), static_cast<double>(rect.Max.x),
                 static_cast<double>(rect.Max.y));
}

class SessionJourneyOfTheWindowsPlacesDeathTest : public addon_testing::AddonGlobalsTest {
protected:
    void SetUp() override {
        AddonGlobalsTest::SetUp();
        // In this style the child is a fresh run of the test program, not a bare fork, so it
        // inherits no half-copied threads. It also means that the child goes through SetUp and
        // builds the steps again before it reaches EXPECT_EXIT.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    void TearDown() override {
        AddonGlobalsTest::TearDown();
        sandbox::StandInGame::instance().reset();
    }

    testing_support::ScratchDirectory scratch; // the settings file is written here
};

TEST_F(SessionJourneyOfTheWindowsPlacesDeathTest,
       NotificationsStayAboveTheLightWindowAndAnEditorOpensBesideIt) {
    // This only lists the session. None of the lambdas runs until runSteps takes them in order
    // inside the death test's child.
    const std::vector<Step> steps = {
        happen("the windows open where the add-on puts them",
               [](JourneyWorld& journey) { journey.world.setFrameHooks({}); }),
        happen("the camera tools connect",
               [](JourneyWorld& journey) { static_cast<void>(journey.world.connectCameraTools()); }),
        waitForStartup(),
        happen("three more notifications",
               [](JourneyWorld&) {
                   // These are queued before the key press that opens the light window, so that
                   // they already take up room when its place is chosen.
                   SolmaraAddon::queueNotification("Solmara Addon: Undid remove Light 1.");
                   SolmaraAddon::queueNotification("Solmara Addon: Undid edit Intensity of Warm fill.");
                   SolmaraAddon::queueNotification("Solmara Addon: Redid edit Intensity of Warm fill.");
               }),
        press(keyF3),
        wait(2),
        expect("the light window below the four notifications",
               [](JourneyWorld&) {
                   const ImRect notifications = rectOf(notificationWindow);
                   const ImRect lightWindow = rectOf(lightWindowTitle);
                   // Printed before the checks, so that the child's output holds both rectangles
                   // even when a check fails.
                   say("notifications", notifications);
                   say("light window", lightWindow);
                   // Whether both are drawn is asked first, because the empty rectangle of an
                   // undrawn window would pass the two checks after it.
                   return childCheck(drawn(notificationWindow) && drawn(lightWindowTitle), "both drawn") &&
                          childCheck(!notifications.Overlaps(lightWindow),
                                     "the light window leaves them free") &&
                          childCheck(insideThePicture(lightWindow), "the light window inside the picture");
               }),
        click("Create light"),
        click("Create"),
        click("Edit"),
        wait(2),
        expect("the editor beside the light window, inside the picture",
               [](JourneyWorld&) {
                   const ImRect lightWindow = rectOf(lightWindowTitle);
                   // Dear ImGui hides what follows ## from the title but keeps it in the name, so
                   // the search needs it too.
                   const ImRect editor = rectOf("Edit light 1##");
                   say("editor", editor);
                   // Edges may touch: with the light window ending at x 500, an editor starting at
                   // 500 passes and one starting at 499 is not to its right.
                   return childCheck(drawn("Edit light 1##"), "the editor drawn") &&
                          childCheck(!editor.Overlaps(lightWindow), "not over the light window") &&
                          childCheck(editor.Min.x >= lightWindow.Max.x, "to its right") &&
                          childCheck(insideThePicture(editor), "inside the picture");
               }),
        expect("windows as opaque as the host's",
               [](JourneyWorld&) {
                   return childCheck(ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w == 1.0f,
                                     "the windows' background opaque");
               }),
    };
    // The world is built inside the child, and its result decides the exit code. The steps run
    // only once the add-on is attached, since && stops at the first failure.
    EXPECT_EXIT(sandbox::exitAfter([&] {
                    JourneyWorld journey;
                    return childCheck(journey.attached(), "the add-on attached through the host") &&
                           runSteps(journey, steps);
                }),
                testing::ExitedWithCode(0), "");
}

} // namespace

#endif
