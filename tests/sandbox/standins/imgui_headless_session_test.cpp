/*
 * Drives a HeadlessImGuiSession with queued clicks, drags and key states and checks how widgets
 * drawn through gui:: respond. A click or drag is queued first and then carried out by
 * frameUntilClicked, which draws frames until it is made or a frame limit is reached; plain frame
 * calls let the result settle. The widgets' state lives in a SampleWindow or in locals outside the
 * draw callback, so that it lasts from frame to frame. A session's verdict comes back as a bool
 * and reaches the test as the child's exit code.
 */
#include "sandbox/standins/imgui/headless_imgui_session.h"

#include "host/gui.h"
#include "sandbox/standins/imgui_child_check.h"
#include "sandbox/standins/imgui_sample_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using imgui_tests::childCheck;
using imgui_tests::SampleWindow;

// Each test runs its session in a death test's child, so that an ImGui assertion fails the test.
class HeadlessImGuiSessionDeathTest : public testing::Test {
protected:
    // In this style the child starts the test program afresh and runs up to the death test,
    // instead of going on from a fork of a process that may have threads running.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    // Runs session in a child process with a new ImGui session, whose table is installed for gui::
    // before anything is drawn. A true result has to end in exit code 0; a false one or an abort
    // in ImGui ends differently and fails the expectation. The empty pattern accepts whatever the
    // child wrote to stderr.
    static void expectSession(const std::function<bool(sandbox::HeadlessImGuiSession&)>& session) {
        EXPECT_EXIT(sandbox::exitAfter([&] {
                        sandbox::HeadlessImGuiSession headless;
                        gui::setFunctionTable(&headless.table());
                        return session(headless);
                    }),
                    testing::ExitedWithCode(0), "");
    }
};

TEST_F(HeadlessImGuiSessionDeathTest, ClicksAButtonByItsLabelAndThenOneInTheModalPopupItOpened) {
    expectSession([](sandbox::HeadlessImGuiSession& session) {
        SampleWindow window;
        const auto draw = [&] { window.draw(); };
        session.frame(draw);
        session.click("Create light");
        const bool created = session.frameUntilClicked(draw);
        session.frame(draw);
        // Taken before "Done" is queued, as the base for the exact count below. The frame that
        // reports the click still counts, because the popup raises popupFrames before it draws its
        // button; a popup left open would go on counting in the two frames after it.
        const int popupFramesBeforeDone = window.popupFrames;
        session.click("Done");
        const bool done = session.frameUntilClicked(draw);
        session.frame(draw);
        session.frame(draw);
        return childCheck(created && window.created == 1, "\"Create light\" clicked once") &&
               childCheck(popupFramesBeforeDone > 0, "the popup opened") &&
               childCheck(done && window.closedPopups == 1, "\"Done\" clicked once") &&
               childCheck(window.popupFrames == popupFramesBeforeDone + 4, "the popup closed after \"Done\"");
    });
}

TEST_F(HeadlessImGuiSessionDeathTest, ClicksAWindowsCloseBox) {
    expectSession([](sandbox::HeadlessImGuiSession& session) {
        SampleWindow window;
        session.clickCloseBox(SampleWindow::title);
        const bool clicked = session.frameUntilClicked([&] { window.draw(); });
        return childCheck(clicked && !window.open, "the close box cleared the window's flag") &&
               childCheck(window.created == 0, "nothing else was clicked");
    });
}

TEST_F(HeadlessImGuiSessionDeathTest, ClicksAReadOnlyFieldSoThatItReportsItselfClicked) {
    expectSession([](sandbox::HeadlessImGuiSession& session) {
        SampleWindow window;
        session.click("##Name");
        const bool clicked = session.frameUntilClicked([&] { window.draw(); });
        return childCheck(clicked && window.nameClicks == 1, "IsItemClicked after the field");
    });
}

TEST_F(HeadlessImGuiSessionDeathTest, ClicksTheNthOfWidgetsWhoseLabelsRepeatUnderDifferentIds) {
    expectSession([](sandbox::HeadlessImGuiSession& session) {
        std::vector<int> removed;
        const auto draw = [&] {
            gui::Begin("Rows");
            for (int row = 1; row <= 3; ++row) {
                // The row number goes into the widget id, so the three buttons stay distinct to
                // ImGui although they share the label "X".
                gui::PushID(row);
                if (gui::Button("X")) {
                    removed.push_back(row);
                }
                gui::PopID();
            }
            gui::End();
        };
        session.click("X", 2);
        const bool clicked = session.frameUntilClicked(draw);
        return childCheck(clicked, "the click was made") &&
               childCheck(removed == std::vector<int>{2}, "only the second row's button was clicked");
    });
}

TEST_F(HeadlessImGuiSessionDeathTest, DragsAFloatByTheMouseDistanceTimesItsSpeed) {
    expectSession([](sandbox::HeadlessImGuiSession& session) {
        SampleWindow window; // "Radius": 5, speed 0.1
        session.drag("Radius", ImVec2(40, 0));
        const bool dragged = session.frameUntilClicked([&] { window.draw(); });
        // 5 + 40 * 0.1 = 9; the margin of 0.01 leaves room for float rounding.
        return childCheck(dragged, "the drag was made") &&
               childCheck(window.radius > 8.99f && window.radius < 9.01f, "40 pixels at 0.1 moved 5 to 9") &&
               childCheck(window.created == 0 && !window.on, "nothing else changed");
    });
}

// Through the real table: the dragged widget is active while the mouse holds it and let go after an edit in
// the frame the mouse comes up.
TEST_F(HeadlessImGuiSessionDeathTest, ReportsADragActiveWhileHeldAndDeactivatedAfterItsEdit) {
    expectSession([](sandbox::HeadlessImGuiSession& session) {
        float radius = 5.0f;
        int activeFrames = 0;
        int endings = 0;
        bool endedWhileActive = false;
        session.drag("Radius", ImVec2(40, 0));
        const bool dragged = session.frameUntilClicked([&] {
            gui::Begin("Drag");
            gui::DragFloat("Radius", &radius, 0.1f, 0.0f, 100.0f);
            // Both questions are about the last item drawn, so they have to follow the drag
            // directly, before another widget takes its place.
            const bool active = gui::IsItemActive();
            const bool ended = gui::IsItemDeactivatedAfterEdit();
            gui::End();
            activeFrames += active ? 1 : 0;
            endings += ended ? 1 : 0;
            endedWhileActive = endedWhileActive || (active && ended);
        });
        return childCheck(dragged, "the drag was made") &&
               childCheck(activeFrames >= 2, "held over frames") &&
               childCheck(endings == 1 && !endedWhileActive, "let go once, after the edit");
    });
}

// The keyboard, as a host's backend hands it to Dear ImGui: Control as KeyCtrl in the host's IO object, Z
// pressed in the frame it goes down and not while it is held.
TEST_F(HeadlessImGuiSessionDeathTest, HandsTheKeyboardToDearImGuiWithItsModifiers) {
    expectSession([](sandbox::HeadlessImGuiSession& session) {
        std::vector<bool> z;
        std::vector<bool> ctrl;
        const auto draw = [&] {
            // One entry per frame: before the keys, the frame they go down, one more with them
            // held, and the frame after both are let go. The false argument turns key repeat off.
            z.push_back(gui::IsKeyPressed(gui::key::z, false));
            ctrl.push_back(gui::GetIO().KeyCtrl);
        };
        session.frame(draw);
        session.setKeyDown(0x11, true); // Control
        session.setKeyDown('Z', true);
        session.frame(draw);
        session.frame(draw);
        session.setKeyDown('Z', false);
        session.setKeyDown(0x11, false);
        session.frame(draw);
        return childCheck(z == std::vector<bool>{false, true, false, false}, "Z pressed once") &&
               childCheck(ctrl == std::vector<bool>{false, true, true, false}, "Control held while down");
    });
}

TEST_F(HeadlessImGuiSessionDeathTest, KeepsAClickPendingWhileItsWidgetIsNotDrawn) {
    expectSession([](sandbox::HeadlessImGuiSession& session) {
        SampleWindow window;
        // No widget of SampleWindow has this label, so the limit of 10 frames ends the wait.
        session.click("Create the moon");
        const bool clicked = session.frameUntilClicked([&] { window.draw(); }, 10);
        return childCheck(!clicked && session.clickPending(), "the click waits for its widget") &&
               childCheck(session.framesDrawn() == 10, "for as many frames as allowed");
    });
}

TEST_F(HeadlessImGuiSessionDeathTest, RunsASessionOfSeveralHundredFramesWithRepeatedClicks) {
    expectSession([](sandbox::HeadlessImGuiSession& session) {
        SampleWindow window;
        const auto draw = [&] { window.draw(); };
        bool allClicked = true;
        for (int round = 0; round < 6; ++round) {
            session.click("Create light");
            // The call stands on the left of && so that its frames are drawn even after an earlier
            // click has failed.
            allClicked = session.frameUntilClicked(draw) && allClicked;
            session.click("Done");
            allClicked = session.frameUntilClicked(draw) && allClicked;
            for (int idle = 0; idle < 50; ++idle) {
                session.frame(draw);
            }
        }
        // Six rounds of 50 idle frames are 300, and the frames spent on the clicks take the count
        // over that.
        return childCheck(allClicked, "every click was made") &&
               childCheck(window.created == 6 && window.closedPopups == 6, "six popups opened and closed") &&
               childCheck(session.framesDrawn() > 300, "a few hundred frames");
    });
}

} // namespace
