#include "sandbox/standins/imgui/scripted_imgui_table.h"

#include "host/gui.h"
#include "sandbox/standins/imgui_sample_window.h"
#include "sandbox/standins/imgui_table_slots.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using imgui_tests::SampleWindow;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// A fresh table and window for each test, so the frame numbers in the problems start at 1. The
// table lives in the fixture and gui:: is given its address, so TearDown takes it back before the
// fixture is destroyed.
class ScriptedImGuiTable : public testing::Test {
protected:
    void SetUp() override { gui::setFunctionTable(&imgui.table()); }
    void TearDown() override { gui::setFunctionTable(nullptr); }

    void drawWindow() {
        imgui.frame([&] { window.draw(); });
    }

    sandbox::ScriptedImGuiTable imgui;
    SampleWindow window;
};

TEST_F(ScriptedImGuiTable, ServesTheEntriesTheAddOnUsesAndTrapsEveryOther) {
    EXPECT_EQ(imgui_tests::slotsServed(imgui.table()), imgui_tests::slotsTheAddonUses());
}

TEST_F(ScriptedImGuiTable, RecordsEachCallAsOneLineWithTheArgumentsThatMatter) {
    imgui.setWindowWidth(400);
    drawWindow();
    // ElementsAre fixes the order and the count as well as the text. Calls answered with no are
    // lines too: IsItemHovered has no SetTooltip after it, and BeginPopupModal, its popup still
    // closed, has no EndPopup.
    EXPECT_THAT(imgui.transcript(),
                ElementsAre("SetNextWindowSize size=500,300 cond=2", "Begin \"Lamps\" p_open=true",
                            "Text \"Light 3\" fmt=\"Light %d\"", "SameLine", "Button \"Create light\"",
                            "DragFloat \"Radius\" v=5 speed=0.1 min=0 max=100 \"%.3f\"", "IsItemHovered",
                            "Checkbox \"On\" v=false", "Combo \"Type\" v=0 items=Point|Spot|Area",
                            "GetWindowWidth", "PushItemWidth 200",
                            "InputText \"##Name\" v=\"Lamp\" size=16 flags=16384", "PopItemWidth",
                            "IsItemClicked", "BeginPopupModal \"New light\" flags=64", "End"));
    EXPECT_THAT(imgui.problems(), IsEmpty());
}

TEST_F(ScriptedImGuiTable, ShowsTheFormatOnlyWhereItIsNotTheTextItself) {
    imgui.frame([] {
        // Here the format and the result are the same, so fmt is left out. In the next call the
        // percent sign is in the argument, and the line break is noted as a backslash and n, which
        // keeps the call on one line of the transcript.
        gui::Text("Key shortcut");
        gui::Text("%s", "100% sure\nsecond line");
        gui::SetTooltip("Hold %s to go faster", "shift");
    });
    EXPECT_THAT(imgui.transcript(),
                ElementsAre("Text \"Key shortcut\"", "Text \"100% sure\\nsecond line\" fmt=\"%s\"",
                            "SetTooltip \"Hold shift to go faster\" fmt=\"Hold %s to go faster\""));
}

TEST_F(ScriptedImGuiTable, AnswersClicksValuesAndHoversFromTheFramesScript) {
    // Answers are matched by label, and one label can carry several kinds: Radius gets both a
    // value and a hover. The text for the combo is looked up among Point, Spot and Area, so Area
    // arrives as index 2.
    imgui.click("Create light");
    imgui.setValue("Radius", 2.5f);
    imgui.hover("Radius");
    imgui.click("On");
    imgui.setValue("Type", std::string("Area"));
    imgui.click("##Name");
    drawWindow();

    EXPECT_EQ(window.created, 1);
    EXPECT_EQ(window.radius, 2.5f);
    EXPECT_TRUE(window.on);
    EXPECT_EQ(window.type, 2);
    EXPECT_EQ(window.nameClicks, 1);
    EXPECT_THAT(imgui.transcript(), Contains("SetTooltip \"Drag to change the radius\""));
    EXPECT_THAT(imgui.unusedAnswers(), IsEmpty());

    // The script was for that frame only.
    drawWindow();
    EXPECT_EQ(window.created, 1);
    EXPECT_EQ(window.nameClicks, 1);
    EXPECT_THAT(imgui.transcript(), Not(Contains(HasSubstr("SetTooltip"))));
    EXPECT_THAT(imgui.problems(), IsEmpty());
}

// A widget held for frames is active after it, and in the first frame it is drawn unheld it was let go
// after an edit when it took a value while held; a key pressed is pressed for that frame.
TEST_F(ScriptedImGuiTable, HoldsAWidgetLetsItGoAfterAnEditAndPressesKeysForOneFrame) {
    struct Seen {
        bool active;
        bool deactivatedAfterEdit;
        bool z;
        bool y;
    };
    std::vector<Seen> seen;
    const auto frame = [&] {
        imgui.frame([&] {
            // The radius starts at 5 in each frame, so the edit of the first frame cannot be seen
            // in the variable later; the table has to remember it until the widget is let go.
            float radius = 5.0f;
            gui::DragFloat("Radius", &radius, 0.1f, 0.0f, 20.0f, "%.3f", 0);
            // A braced list is evaluated from left to right, which fixes the order of the four
            // calls in the transcript. The item questions are about the widget drawn last, so they
            // follow the drag directly.
            seen.push_back(Seen{gui::IsItemActive(), gui::IsItemDeactivatedAfterEdit(),
                                gui::IsKeyPressed(gui::key::z), gui::IsKeyPressed(gui::key::y, false)});
        });
    };
    // A hold lasts one frame and is scripted anew for the next. Frame 1 is held with a value and
    // Z, frame 2 is held alone, and frame 3, unheld, reports the edit made two frames before.
    // Frame 4 reports nothing more. Frames 5 and 6 hold and let go with no value, so no edit is
    // reported.
    imgui.hold("Radius");
    imgui.setValue("Radius", 6.0f);
    imgui.pressKey(gui::key::z);
    frame();
    imgui.hold("Radius");
    frame();
    frame(); // let go
    frame();
    imgui.hold("Radius"); // held and let go without a value
    frame();
    frame();

    ASSERT_EQ(seen.size(), 6u);
    const bool expected[6][3] = {{true, false, true},   {true, false, false}, {false, true, false},
                                 {false, false, false}, {true, false, false}, {false, false, false}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_EQ(seen[i].active, expected[i][0]);
        EXPECT_EQ(seen[i].deactivatedAfterEdit, expected[i][1]);
        EXPECT_EQ(seen[i].z, expected[i][2]);
        EXPECT_FALSE(seen[i].y);
    }
    // The transcript holds the sixth frame alone. The repeat argument is left out for Z, called
    // with the default, and written for Y, which passes false.
    EXPECT_THAT(imgui.transcript(),
                ElementsAre(HasSubstr("DragFloat \"Radius\""), "IsItemActive", "IsItemDeactivatedAfterEdit",
                            "IsKeyPressed key=571", "IsKeyPressed key=570 repeat=false"));
    EXPECT_THAT(imgui.unusedAnswers(), IsEmpty());
    EXPECT_THAT(imgui.problems(), IsEmpty());
}

TEST_F(ScriptedImGuiTable, KeepsAModalPopupOpenFromOpenPopupUntilCloseCurrentPopup) {
    drawWindow();
    EXPECT_EQ(window.popupFrames, 0);

    imgui.click("Create light");
    drawWindow(); // opened and begun in the same frame, as in ImGui
    EXPECT_EQ(window.popupFrames, 1);
    EXPECT_THAT(imgui.transcript(), Contains("Button \"Done\" size=120,0"));
    drawWindow();
    EXPECT_EQ(window.popupFrames, 2);
    EXPECT_TRUE(imgui.isPopupOpen("New light"));

    // The popup is still begun in the frame of this click, which makes it the third frame counted;
    // in the next it is closed, and the count stays at 3.
    imgui.click("Done");
    drawWindow();
    EXPECT_EQ(window.closedPopups, 1);
    drawWindow();
    EXPECT_EQ(window.popupFrames, 3);
    EXPECT_FALSE(imgui.isPopupOpen("New light"));
    EXPECT_THAT(imgui.problems(), IsEmpty());
}

TEST_F(ScriptedImGuiTable, OpensAPopupOnlyAtTheIdLevelItWasOpenedAt) {
    bool begun = false;
    imgui.frame([&] {
        gui::Begin("Lamps");
        gui::PushID("row");
        // A popup's id depends on the ids pushed when it is opened. This one is opened under "row"
        // and begun at the window's level, so the two do not match. As nothing was begun, no
        // EndPopup is due and no problem is reported.
        gui::OpenPopup("New light");
        gui::PopID();
        begun = gui::BeginPopupModal("New light");
        gui::End();
    });
    EXPECT_FALSE(begun);
    EXPECT_THAT(imgui.problems(), IsEmpty());
}

TEST_F(ScriptedImGuiTable, ClosesAModalPopupByItsCloseBox) {
    bool open = true;
    bool begun = true;
    // The close box works in the frame it is scripted for: BeginPopupModal answers false and
    // clears open in the same call, even though OpenPopup came just before. EndPopup belongs only
    // to a popup that was begun, unlike End, which a window needs even when Begin answers false.
    imgui.pressCloseBox("New light");
    imgui.frame([&] {
        gui::OpenPopup("New light");
        begun = gui::BeginPopupModal("New light", &open);
        if (begun) {
            gui::EndPopup();
        }
    });
    EXPECT_FALSE(begun);
    EXPECT_FALSE(open);
    EXPECT_FALSE(imgui.isPopupOpen("New light"));
    EXPECT_THAT(imgui.problems(), IsEmpty());
}

TEST_F(ScriptedImGuiTable, PressesAWindowsCloseBoxAndCollapsesWindows) {
    imgui.pressCloseBox(SampleWindow::title);
    drawWindow();
    EXPECT_FALSE(window.open);

    bool shown = true;
    imgui.collapse("Editor");
    imgui.frame([&] {
        shown = gui::Begin("Editor");
        gui::End();
    });
    EXPECT_FALSE(shown);
    EXPECT_THAT(imgui.problems(), IsEmpty());
}

TEST_F(ScriptedImGuiTable, TellsRepeatedLabelsApartByTheirOccurrenceInTheFrame) {
    std::vector<int> removed;
    // The 2 is counted from 1 in drawing order, not taken from the pushed id: the second X of the
    // frame is the button of row 2.
    imgui.click("X", 2);
    imgui.frame([&] {
        for (int row = 1; row <= 3; ++row) {
            gui::PushID(row);
            if (gui::Button("X")) {
                removed.push_back(row);
            }
            gui::PopID();
        }
    });
    EXPECT_THAT(removed, ElementsAre(2));
    EXPECT_THAT(imgui.transcript(), Contains("PushID 2"));
}

TEST_F(ScriptedImGuiTable, WritesEachValueWidgetsScriptedValueThroughItsPointer) {
    std::array<float, 3> position{};
    int scale = 0;
    float pitch = 0;
    char text[8] = "";
    float side = 0;
    std::array<float, 3> coordinates{};
    std::array<float, 4> quaternion{};
    std::array<float, 3> swatch{};
    std::array<float, 3> picked{};
    imgui.setValue("X, Y, Z", std::array<float, 3>{1, 2, 3});
    imgui.setValue("Scale", 7);
    imgui.setValue("Pitch", 3); // an int for a float widget
    // The buffer of eight bytes holds seven characters and the closing zero, which leaves the
    // first word and the space after it.
    imgui.setValue("Text", std::string("longer than the buffer"));
    imgui.setValue("Side", 0.5f);
    imgui.setValue("Coordinates", std::array<float, 3>{4, 5, 6});
    imgui.setValue("Quaternion", std::array<float, 4>{0, 0, 0, 1});
    imgui.setValue("Swatch", std::array<float, 3>{1, 0.5f, 0});
    imgui.setValue("Color", std::array<float, 3>{0, 1, 0});
    std::vector<bool> changed;
    imgui.frame([&] {
        changed.push_back(gui::DragFloat3("X, Y, Z", position.data(), 0.01f));
        changed.push_back(gui::DragInt("Scale", &scale, 1.0f, 0, 255));
        changed.push_back(gui::SliderFloat("Pitch", &pitch, 0.0f, 6.2831855f));
        changed.push_back(gui::InputText("Text", text, sizeof text));
        changed.push_back(gui::InputFloat("Side", &side));
        changed.push_back(gui::InputFloat3("Coordinates", coordinates.data(), "%.1f"));
        changed.push_back(gui::InputFloat4("Quaternion", quaternion.data()));
        changed.push_back(gui::ColorEdit3("Swatch", swatch.data(), 0xA0));
        changed.push_back(gui::ColorPicker3("Color", picked.data()));
    });
    // Each widget returns true when it takes a scripted value, so a single false in the list means
    // that one was not taken.
    EXPECT_THAT(changed, Not(Contains(false)));
    EXPECT_EQ(position, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(scale, 7);
    EXPECT_EQ(pitch, 3.0f);
    EXPECT_STREQ(text, "longer "); // cut to the buffer, as ImGui does
    EXPECT_EQ(side, 0.5f);
    EXPECT_EQ(coordinates, (std::array<float, 3>{4, 5, 6}));
    EXPECT_EQ(quaternion, (std::array<float, 4>{0, 0, 0, 1}));
    EXPECT_EQ(swatch, (std::array<float, 3>{1, 0.5f, 0}));
    EXPECT_EQ(picked, (std::array<float, 3>{0, 1, 0}));
    // The transcript gives the value the widget was called with, not the one scripted: v=0, while
    // pitch is 3 after the call.
    EXPECT_THAT(imgui.transcript(), Contains("SliderFloat \"Pitch\" v=0 min=0 max=6.2831855 \"%.3f\""));
    EXPECT_THAT(imgui.problems(), IsEmpty());
}

TEST_F(ScriptedImGuiTable, LeavesReadOnlyInputsAsTheyAreAndListsTheUnusedAnswer) {
    float yaw = 1.5f;
    bool changed = true;
    // A read-only field keeps its value, returns false and leaves the scripted answer unused. A
    // misspelt label ends up in the same list, which is how a script that reached no widget comes
    // to light.
    imgui.setValue("Yaw (radians)", 2.0f);
    imgui.click("Creat light"); // misspelt
    imgui.frame([&] {
        changed = gui::InputFloat("Yaw (radians)", &yaw, 0.0f, 0.0f, "%.3f", gui::inputTextFlags::readOnly);
        gui::Button("Create light");
    });
    EXPECT_FALSE(changed);
    EXPECT_EQ(yaw, 1.5f);
    EXPECT_THAT(imgui.unusedAnswers(),
                UnorderedElementsAre("value \"Yaw (radians)\"", "click \"Creat light\""));
}

TEST_F(ScriptedImGuiTable, ReportsAScriptedValueOfTheWrongKind) {
    // A text where a float is due, and an index past the combo's three items, 0 to 2. Both are
    // reported and the radius keeps its 5. The frame goes on after the first problem, as the
    // second comes from a later widget.
    imgui.setValue("Radius", std::string("five"));
    imgui.setValue("Type", 7);
    drawWindow();
    EXPECT_EQ(window.radius, 5.0f);
    EXPECT_THAT(imgui.problems(),
                ElementsAre("frame 1: the value scripted for \"Radius\" is not a float",
                            "frame 1: the value scripted for \"Type\" is none of its items"));
}

TEST_F(ScriptedImGuiTable, KeepsACollapsingHeaderOpenOnceClicked) {
    std::vector<bool> open;
    const auto frame = [&] {
        // The header's state is kept by the table, and a click turns it round: closed at first,
        // opened by the click, still open without one, closed by the next.
        imgui.frame([&] { open.push_back(gui::CollapsingHeader("Camera tools info")); });
    };
    frame();
    imgui.click("Camera tools info");
    frame();
    frame();
    imgui.click("Camera tools info");
    frame();
    EXPECT_THAT(open, ElementsAre(false, true, true, false));
}

TEST_F(ScriptedImGuiTable, HandsOutARealIoObjectTheScriptedTimeAndTheWindowWidth) {
    imgui.setTime(100.5);
    imgui.setWindowWidth(640);
    double time = 0;
    float width = 0;
    imgui.frame([&] {
        // Written through gui:: and read back through io() after the frame, so both have to reach
        // the same object, and the end of the frame must not reset it.
        gui::GetIO().MouseDrawCursor = true;
        time = gui::GetTime();
        width = gui::GetWindowWidth();
    });
    EXPECT_TRUE(imgui.io().MouseDrawCursor);
    EXPECT_EQ(time, 100.5);
    EXPECT_EQ(width, 640.0f);
}

// What is drawn over the picture: each shape and text on the one draw list handed out, invisible buttons
// held and hovered as the script says, the cursor's place and shape and the text colour.
TEST_F(ScriptedImGuiTable, RecordsTheDrawListsShapesAndAnswersForAHeldInvisibleButton) {
    imgui.hold("Light 2##marker");
    imgui.hover("Light 2##marker");
    bool heldFirst = true;
    bool heldSecond = false;
    bool hoveredSecond = false;
    imgui.frame([&] {
        gui::Begin("##Lights in the picture", nullptr, 733631);
        gui::ImDrawList* list = gui::GetWindowDrawList();
        // Colours are packed with red in the lowest byte and noted red first: the triangle's
        // 0x80FF8000 has the bytes 00, 80, ff and 80 from the lowest up, and reads #0080ff80.
        gui::ImDrawList_AddLine(list, gui::ImVec2(1, 2), gui::ImVec2(3, 4.5f), 0xFF0000FFu, 2.0f);
        gui::ImDrawList_AddTriangleFilled(list, gui::ImVec2(0, 0), gui::ImVec2(8, 0), gui::ImVec2(4, 6),
                                          0x80FF8000u);
        gui::ImDrawList_AddCircle(list, gui::ImVec2(10, 10), 5.0f, 0xFFFFFFFFu, 0, 2.5f);
        gui::ImDrawList_AddCircleFilled(list, gui::ImVec2(10, 10), 6.0f, 0xB4000000u, 12);
        const char label[] = "Light 2 and more";
        gui::ImDrawList_AddText(list, gui::ImVec2(20, 5), 0xFFFFFFFFu, label, label + 7);
        gui::SetCursorScreenPos(gui::ImVec2(100, 200));
        static_cast<void>(gui::InvisibleButton("Light 1##marker", gui::ImVec2(22, 22)));
        // Asked before the second button is drawn, this is about the first, which the script does
        // not hold.
        heldFirst = gui::IsItemActive();
        static_cast<void>(gui::InvisibleButton("Light 2##marker", gui::ImVec2(22, 22), 1));
        heldSecond = gui::IsItemActive();
        hoveredSecond = gui::IsItemHovered();
        gui::SetMouseCursor(gui::mouseCursor::resizeAll);
        gui::PushStyleColor(gui::col::text, 0xFF40DCFFu);
        gui::PopStyleColor();
        gui::End();
    });
    EXPECT_THAT(imgui.transcript(),
                ElementsAre("Begin \"##Lights in the picture\" flags=733631", "GetWindowDrawList",
                            "AddLine 1,2 3,4.5 col=#ff0000ff thickness=2",
                            "AddTriangleFilled 0,0 8,0 4,6 col=#0080ff80",
                            "AddCircle 10,10 radius=5 col=#ffffffff segments=0 thickness=2.5",
                            "AddCircleFilled 10,10 radius=6 col=#000000b4 segments=12",
                            "AddText 20,5 col=#ffffffff \"Light 2\"", "SetCursorScreenPos 100,200",
                            "InvisibleButton \"Light 1##marker\" size=22,22", "IsItemActive",
                            "InvisibleButton \"Light 2##marker\" size=22,22 flags=1", "IsItemActive",
                            "IsItemHovered", "SetMouseCursor 2", "PushStyleColor 0 col=#ffdc40ff",
                            "PopStyleColor", "End"));
    EXPECT_FALSE(heldFirst);
    EXPECT_TRUE(heldSecond && hoveredSecond);
    EXPECT_THAT(imgui.problems(), IsEmpty());
    EXPECT_THAT(imgui.unusedAnswers(), IsEmpty());

    // A hold is an answer like the others: with no such button in an empty frame, it is listed as
    // unused.
    imgui.hold("Light 9##marker"); // drawn by no one
    imgui.frame([] {});
    EXPECT_THAT(imgui.unusedAnswers(), ElementsAre("hold \"Light 9##marker\""));
}

// Polylines, on a window's list or the one behind every window: their points, colour, flags and thickness
// in the transcript, and their points as they were handed over, kept for the frame.
TEST_F(ScriptedImGuiTable, RecordsPolylinesAndKeepsTheirPointsForTheFrame) {
    const gui::ImVec2 line[2] = {{1.5f, 2}, {300.25f, -4}};
    const gui::ImVec2 square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    imgui.frame([&] {
        // The list behind every window needs no window, so this can come before Begin without a
        // problem, while GetWindowDrawList has to wait for it.
        gui::ImDrawList_AddPolyline(gui::GetBackgroundDrawList(), square, 4, 0xE60080FFu,
                                    gui::drawFlags::closed, 1.5f);
        gui::Begin("##Lights in the picture", nullptr, 0);
        gui::ImDrawList_AddPolyline(gui::GetWindowDrawList(), line, 2, 0x6E0080FFu, 0, 1.0f);
        gui::End();
    });
    EXPECT_THAT(imgui.transcript(),
                ElementsAre("GetBackgroundDrawList",
                            "AddPolyline 0,0 10,0 10,10 0,10 col=#ff8000e6 flags=1 thickness=1.5",
                            "Begin \"##Lights in the picture\"", "GetWindowDrawList",
                            "AddPolyline 1.5,2 300.25,-4 col=#ff80006e thickness=1", "End"));
    // This is an assertion because the lines after it index into the list. The entries are in the
    // order of the calls, the background's first.
    ASSERT_EQ(imgui.polylines().size(), 2u);
    EXPECT_TRUE(imgui.polylines()[0].background);
    EXPECT_EQ(imgui.polylines()[0].points.size(), 4u);
    EXPECT_EQ(imgui.polylines()[0].flags, gui::drawFlags::closed);
    EXPECT_FALSE(imgui.polylines()[1].background);
    EXPECT_EQ(imgui.polylines()[1].points[1].x, 300.25f);
    EXPECT_EQ(imgui.polylines()[1].points[1].y, -4.0f);
    EXPECT_THAT(imgui.problems(), IsEmpty());

    imgui.frame([] {});
    EXPECT_TRUE(imgui.polylines().empty()) << "kept for their frame only";
    // Three points are announced but the pointer is null, which is reported as a problem. This is
    // the test's third frame, hence the number.
    imgui.frame([&] { gui::ImDrawList_AddPolyline(gui::GetBackgroundDrawList(), nullptr, 3, 0, 0, 1.0f); });
    EXPECT_THAT(imgui.problems(), ElementsAre("frame 3: AddPolyline of 3 points at null"));
}

// Frames that Dear ImGui would reject, and what the table reports for each.
struct Unbalanced {
    const char* name;
    std::function<void()> draw;
    const char* problem;
};

class ScriptedImGuiTableBalance : public testing::TestWithParam<Unbalanced> {
protected:
    void SetUp() override { gui::setFunctionTable(&imgui.table()); }
    void TearDown() override { gui::setFunctionTable(nullptr); }
    sandbox::ScriptedImGuiTable imgui;
};

TEST_P(ScriptedImGuiTableBalance, ReportsTheUnbalancedFrameAndRecoversForTheNext) {
    imgui.frame(GetParam().draw);
    // Exactly one problem is asked for, so one mistake must not set off further reports at the end
    // of the window or the frame.
    EXPECT_THAT(imgui.problems(), ElementsAre(std::string("frame 1: ") + GetParam().problem));

    imgui.frame([] {
        gui::Begin("Lamps");
        gui::End();
    });
    // Still the one problem of the first frame: what that frame left open was dropped, or this
    // balanced frame would have added to the list.
    EXPECT_THAT(imgui.problems(), testing::SizeIs(1));
}

// Leaves the popup begun on purpose. As OpenPopup comes first, BeginPopupModal begins it in the
// same frame, and an EndPopup is owed.
void openNewLight() {
    gui::OpenPopup("New light");
    gui::BeginPopupModal("New light");
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ScriptedImGuiTableBalance,
    testing::Values(Unbalanced{"BeginWithoutEnd", [] { gui::Begin("Lamps"); }, "Begin \"Lamps\" without End"},
                    Unbalanced{"EndWithoutBegin", [] { gui::End(); }, "End without Begin"},
                    Unbalanced{"PushIdNotPoppedInItsWindow",
                               [] {
                                   gui::Begin("Lamps");
                                   // No PopID follows End here. The leftover is reported with the
                                   // window and then dropped, as the end of the frame must report
                                   // nothing more.
                                   gui::PushID(3);
                                   gui::End();
                               },
                               "window \"Lamps\" ends with 1 PushID not popped"},
                    Unbalanced{"PopIdWithoutPushId",
                               [] {
                                   gui::Begin("Lamps");
                                   gui::PopID();
                                   gui::End();
                               },
                               "PopID without PushID in window \"Lamps\""},
                    Unbalanced{"PushIdLeftAtTheEndOfTheFrame", [] { gui::PushID("row"); },
                               "the frame ends with 1 PushID not popped"},
                    Unbalanced{"ItemWidthNotPopped",
                               [] {
                                   gui::Begin("Lamps");
                                   gui::PushItemWidth(100);
                                   gui::End();
                               },
                               "window \"Lamps\" ends with 1 PushItemWidth not popped"},
                    Unbalanced{"PopItemWidthWithoutPush", [] { gui::PopItemWidth(); },
                               "PopItemWidth without PushItemWidth outside any window"},
                    Unbalanced{"EndPopupForAPopupThatWasNotBegun",
                               [] {
                                   // Nothing opened this popup, so BeginPopupModal answers false
                                   // and there is nothing for EndPopup to end.
                                   gui::BeginPopupModal("New light");
                                   gui::EndPopup();
                               },
                               "EndPopup without an open BeginPopupModal outside any window"},
                    Unbalanced{"BegunPopupWithoutEndPopup", &openNewLight,
                               "BeginPopupModal \"New light\" without EndPopup"},
                    Unbalanced{"StyleColorNotPopped",
                               [] {
                                   gui::Begin("Lamps");
                                   gui::PushStyleColor(gui::col::text, 0xFFFFFFFFu);
                                   gui::End();
                               },
                               "window \"Lamps\" ends with 1 PushStyleColor not popped"},
                    Unbalanced{"PopStyleColorOfMoreThanWasPushed",
                               [] {
                                   gui::Begin("Lamps");
                                   gui::PushStyleColor(gui::col::text, 0xFFFFFFFFu);
                                   // Two are popped where one was pushed. The report is about the
                                   // pop alone; End must then find no colour left over.
                                   gui::PopStyleColor(2);
                                   gui::End();
                               },
                               "PopStyleColor of more than was pushed in window \"Lamps\""},
                    Unbalanced{"DrawListOutsideAnyWindow",
                               [] { static_cast<void>(gui::GetWindowDrawList()); },
                               "GetWindowDrawList outside any window"},
                    Unbalanced{"InvisibleButtonOfNoSize",
                               [] {
                                   gui::Begin("Lamps");
                                   // One side of 0 is enough, here the width; Dear ImGui asserts
                                   // on it as well.
                                   static_cast<void>(gui::InvisibleButton("##none", gui::ImVec2(0, 22)));
                                   gui::End();
                               },
                               "InvisibleButton \"##none\" of no size"},
                    Unbalanced{"PopupEndedWithEnd",
                               [] {
                                   openNewLight();
                                   // The popup is the innermost thing begun, so End meets it and
                                   // is reported. The EndPopup after it must add no second
                                   // problem.
                                   gui::End();
                                   gui::EndPopup();
                               },
                               "End closes popup \"New light\", which needs EndPopup"}),
    [](const testing::TestParamInfo<Unbalanced>& param) { return std::string(param.param.name); });

} // namespace
