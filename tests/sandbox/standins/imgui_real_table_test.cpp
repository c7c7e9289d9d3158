/*
 * Runs gui:: calls through the function table that carries them onto the real Dear ImGui 1.86 in
 * the form of 1.90, and reads the outcome back from Dear ImGui itself. The cases that draw do so
 * in a death test's child: a headless session is made, the table is handed to gui::, frames are
 * run, and the body returns its childCheck results, which exitAfter turns into the exit code.
 * Locals carry what was seen inside a frame to the checks after it. The last cases draw frames
 * that must end in an assertion instead.
 */
#include "sandbox/standins/imgui/real_imgui_table.h"

#include "host/gui.h"
#include "sandbox/standins/imgui/headless_imgui_session.h"
#include "sandbox/standins/imgui_child_check.h"
#include "sandbox/standins/imgui_sample_window.h"
#include "sandbox/standins/imgui_table_slots.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using imgui_tests::childCheck;

TEST(RealImGuiTable, ServesTheEntriesTheAddOnUsesAndTrapsEveryOther) {
    // Equality works both ways: an entry the add-on uses but the table lacks fails it, and so does
    // an entry served that the add-on does not use.
    EXPECT_EQ(imgui_tests::slotsServed(sandbox::realImGuiTable()), imgui_tests::slotsTheAddonUses());
}

// The functions of the table that the sample window does not use, each called once in a balanced frame.
void drawEveryOtherFunction() {
    static float position[3] = {1, 2, 3};
    static int scale = 3;
    static float pitch = 0.5f;
    static float side = 1;
    static float quaternion[4] = {0, 0, 0, 1};
    static float colour[3] = {1, 0.5f, 0};
    static int shape = 0;
    static bool visible = true;
    static int tag = 0;
    const auto getter = [](void*, int index) -> const char* { // 1.90's form, which 1.86 does not have
        static const char* const names[] = {"Extra Soft", "Soft"};
        return names[index];
    };

    gui::GetIO().MouseDrawCursor = true;
    gui::SetNextWindowBgAlpha(0.9f);
    gui::SetNextWindowPos(gui::ImVec2(600, 10));
    gui::Begin("Every function", nullptr, 325);
    const char row[] = "row 1";
    // The id is made of the characters from row up to, but not including, row + 3, so the number
    // is left out. The next push takes the address of tag, not its value. Both are popped before
    // End, as the id stack has to balance within a window.
    gui::PushID(row, row + 3);
    gui::PushID(&tag);
    gui::AlignTextToFramePadding();
    gui::Spacing();
    gui::NewLine();
    gui::Separator();
    gui::Text("%s", "Position");
    gui::TextUnformatted("verbatim 100%");
    gui::BeginDisabled();
    gui::Text("%s", "Off");
    gui::EndDisabled();
    gui::BeginDisabled(false);
    gui::EndDisabled();
    gui::DragFloat3("X, Y, Z", position, 0.01f);
    if (gui::IsItemHovered(gui::hoveredFlags::delayShort)) { // which the table drops for 1.86
        gui::SetTooltip("Drag to change the values");
    }
    gui::DragInt("Scale", &scale, 1.0f, 0, 255);
    gui::SliderFloat("Pitch", &pitch, 0.0f, 6.2831855f);
    gui::InputFloat("Side", &side);
    gui::InputFloat3("Coordinates", position, "%.1f", gui::inputTextFlags::readOnly);
    gui::InputFloat4("Quaternion", quaternion, "%.3f", gui::inputTextFlags::readOnly);
    gui::ColorEdit3("Color of Light ##", colour, 0xA0);
    gui::ColorPicker3("Color", colour);
    // Each item ends in a zero and an empty item ends the list; the literal's own closing zero
    // supplies that one. The combo below shares the index and has two items as well, so 0 and 1
    // are valid in both.
    gui::Combo("Shape", &shape, "Sphere\0Capsule\0");
    gui::Combo("Softness mode", &shape, getter, nullptr, 2);
    gui::CollapsingHeader("Camera tools info");
    gui::CollapsingHeader("Closable", &visible);
    gui::PopID();
    gui::PopID();
    // Time advances by 1/60 second a frame, so over 120 frames both ids get their turn: 5678 in
    // the first second, 1234 after it. Neither popup is begun, so no EndPopup is due.
    gui::OpenPopup(gui::GetTime() > 1.0 ? gui::ImGuiID{1234} : gui::ImGuiID{5678});
    gui::SetItemDefaultFocus();
    gui::End();
}

// The threadsafe style starts the child by running the test binary anew up to the death test,
// instead of going on from a fork of the running process, so the child's statics start out fresh.
class RealImGuiTableDeathTest : public testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(RealImGuiTableDeathTest, DrivesDearImGuiThroughGuiForManyFramesWithoutAnAssertion) {
    EXPECT_EXIT(sandbox::exitAfter([] {
                    sandbox::HeadlessImGuiSession session;
                    gui::setFunctionTable(&sandbox::realImGuiTable());
                    imgui_tests::SampleWindow window;
                    for (int frame = 0; frame < 120; ++frame) {
                        session.frame([&] {
                            window.draw();
                            drawEveryOtherFunction();
                        });
                    }
                    // The time is read inside one more frame, the 121st: 121 / 60 is about 2.0167.
                    // A frame too many or too few would be off by 0.0167, far more than the 0.001
                    // allowed.
                    double time = 0;
                    session.frame([&] { time = gui::GetTime(); });
                    return childCheck(std::abs(time - 121.0 / 60.0) < 1e-3,
                                      "ImGui's time is the frames' time") &&
                           childCheck(ImGui::GetIO().MouseDrawCursor,
                                      "the table's MouseDrawCursor reached Dear ImGui's own IO") &&
                           childCheck(window.open && window.created == 0, "no input, nothing clicked");
                }),
                testing::ExitedWithCode(0), "");
}

// Where 1.86 differs from 1.90: the hover flags are 1.90's numbers and the combo's getter 1.90's form.
TEST_F(RealImGuiTableDeathTest, TakesTheHoverFlagsAndComboGetterOfTheHostsVersion) {
    EXPECT_EXIT(
        sandbox::exitAfter([] {
            sandbox::HeadlessImGuiSession session;
            gui::setFunctionTable(&session.table()); // located, so that the mouse can go onto the button
            // 1.90's number is 1024 and 1.86's 512, so a flag passed on as it came would not let
            // the disabled button report its hover.
            constexpr gui::ImGuiHoveredFlags allowWhenDisabled = 1 << 10; // 1.86 has it at 1 << 9
            static int marker = 0;
            // The getter captures nothing, so what it needs is static. It notes -1 when the user
            // data is not the marker's address, which lets the check for index 1 below cover the
            // data as well.
            static std::vector<int> asked;
            const auto getter = [](void* data, int index) -> const char* {
                asked.push_back(data == &marker ? index : -1);
                return index == 0 ? "Soft" : "Sharp";
            };
            // Both start as the opposite of what is expected, so a frame that never set them fails
            // the check. Each frame overwrites them, and the answers of the fifth are those that
            // count.
            bool hoveredWhileDisabled = false;
            bool hoveredPlainly = true;
            int current = 1;
            session.click("Off"); // the mouse goes onto the button and, as it is disabled, stays there
            for (int frame = 0; frame < 5; ++frame) {
                session.frame([&] {
                    gui::Begin("Lamps");
                    ImGui::BeginDisabled();
                    gui::Button("Off");
                    hoveredWhileDisabled = gui::IsItemHovered(allowWhenDisabled);
                    hoveredPlainly = gui::IsItemHovered();
                    ImGui::EndDisabled();
                    // The list stays closed, so the text needed is that of the shown item, index
                    // 1. A 1.90 getter returns the text, where one of 1.86 returns a bool and
                    // gives the text through a pointer.
                    gui::Combo("Softness mode", &current, getter, &marker, 2);
                    gui::End();
                });
            }
            // all_of holds for an empty vector, hence the check that the getter was called at all.
            return childCheck(hoveredWhileDisabled && !hoveredPlainly,
                              "AllowWhenDisabled of 1.90 lets a disabled item report the hover") &&
                   childCheck(!asked.empty() && std::all_of(asked.begin(), asked.end(),
                                                            [](int index) { return index == 1; }),
                              "the getter is asked for the shown item with its user data");
        }),
        testing::ExitedWithCode(0), "");
}

// The drawing over the picture as the host's 1.90 table serves it over 1.86: the window's own draw list and
// the shapes on it, the list behind every window and a polyline on it, a button placed where the cursor was
// put, the cursor's shape, the text colour, the window flags of the docking branch renumbered, and the
// mouse, the wheel and Shift read from the 1.90 object.
TEST_F(RealImGuiTableDeathTest, DrawsOverThePictureAndReadsTheMouseOfTheHostsVersion) {
    EXPECT_EXIT(
        sandbox::exitAfter([] {
            sandbox::HeadlessImGuiSession session(ImVec2(800, 600));
            gui::setFunctionTable(&sandbox::realImGuiTable());
            bool sameList = false;
            bool sameBackground = false;
            int vertices = 0;
            int backgroundVertices = 0;
            ImVec2 buttonAt;
            ImU32 textColour = 0;
            gui::ImVec2 mouse;
            bool shift = false;
            float wheel = 0;
            ImGuiWindowFlags flags = 0;
            // Input goes in before the frame, whose start takes it up. The values are then read
            // inside the frame, because Dear ImGui sets the wheel back to 0 when the frame ends.
            ImGui::GetIO().MousePos = ImVec2(123, 45);
            session.setKeyDown(0x10, true); // Shift, as the session's keyboard holds it
            ImGui::GetIO().MouseWheel = 2;
            session.frame([&] {
                const gui::ImGuiIO& io = gui::GetIO();
                mouse = io.MousePos;
                shift = io.KeyShift;
                wheel = io.MouseWheel;
                gui::SetNextWindowPos(gui::ImVec2(0, 0));
                gui::SetNextWindowSize(io.DisplaySize);
                gui::Begin("##Lights in the picture", nullptr,
                           gui::windowFlags::noBackground | gui::windowFlags::noNavInputs |
                               gui::windowFlags::noDocking);
                // Read from Dear ImGui's own window, these are the flags after the table's
                // renumbering. Passed on as it came, the docking bit 1 << 19 would mean NoNavFocus
                // to 1.86.
                flags = ImGui::GetCurrentWindow()->Flags;
                gui::ImDrawList* list = gui::GetWindowDrawList();
                sameList = reinterpret_cast<ImDrawList*>(list) == ImGui::GetWindowDrawList();
                // Begin may already have put vertices on the list, so only the growth from here on
                // is counted.
                const int before = ImGui::GetWindowDrawList()->VtxBuffer.Size;
                gui::ImDrawList_AddLine(list, gui::ImVec2(10, 10), gui::ImVec2(50, 20), 0xFF0000FFu, 2.0f);
                gui::ImDrawList_AddTriangleFilled(list, gui::ImVec2(60, 10), gui::ImVec2(70, 10),
                                                  gui::ImVec2(65, 20), 0xFF00FF00u);
                gui::ImDrawList_AddCircle(list, gui::ImVec2(100, 100), 5, 0xFFFFFFFFu, 0, 2.0f);
                gui::ImDrawList_AddCircleFilled(list, gui::ImVec2(100, 100), 6, 0xFFFFFFFFu, 0);
                const char text[] = "Light 1";
                // The end pointer leaves out the closing zero: seven characters. With at most four
                // vertices each they give 28, so the check for more than 58 cannot be met by the
                // text alone.
                gui::ImDrawList_AddText(list, gui::ImVec2(110, 95), 0xFFFFFFFFu, text, text + 7);
                vertices = ImGui::GetWindowDrawList()->VtxBuffer.Size - before;
                gui::ImDrawList* background = gui::GetBackgroundDrawList();
                sameBackground = reinterpret_cast<ImDrawList*>(background) == ImGui::GetBackgroundDrawList();
                const int backgroundBefore = ImGui::GetBackgroundDrawList()->VtxBuffer.Size;
                const gui::ImVec2 square[4] = {{200, 200}, {260, 200}, {260, 260}, {200, 260}};
                // The width of 1.5 matters to the count: Dear ImGui can draw lines of whole width
                // from a texture with two vertices a point, which would give 8 for the square and
                // miss the 12 asked for.
                gui::ImDrawList_AddPolyline(background, square, 4, 0xE60080FFu, gui::drawFlags::closed, 1.5f);
                backgroundVertices = ImGui::GetBackgroundDrawList()->VtxBuffer.Size - backgroundBefore;
                gui::SetCursorScreenPos(gui::ImVec2(300, 200));
                static_cast<void>(gui::InvisibleButton("Light 1##marker", gui::ImVec2(22, 22)));
                // The rectangle is that of the item drawn last, so this has to follow the button
                // directly.
                buttonAt = ImGui::GetItemRectMin();
                gui::SetMouseCursor(gui::mouseCursor::hand);
                gui::PushStyleColor(gui::col::text, 0xFF40DCFFu);
                textColour = ImGui::GetColorU32(ImGuiCol_Text);
                gui::PopStyleColor();
                gui::End();
            });
            return childCheck(sameList, "the window's draw list, handed back") &&
                   childCheck(vertices > 4 * 7 + 30, "the shapes and the text went onto it") &&
                   childCheck(sameBackground, "the list behind every window, handed back") &&
                   // Dear ImGui strokes a smoothed line with three or four vertices a point.
                   childCheck(backgroundVertices >= 4 * 3, "the closed polyline went onto it") &&
                   childCheck(buttonAt.x == 300 && buttonAt.y == 200,
                              "the button where the cursor was put") &&
                   childCheck(ImGui::GetMouseCursor() == ImGuiMouseCursor_Hand, "the hand") &&
                   childCheck(textColour == 0xFF40DCFFu, "the pushed text colour") &&
                   childCheck((flags & ImGuiWindowFlags_NoNavInputs) != 0 && (flags & (1 << 16)) == 0 &&
                                  (flags & (1 << 19)) == 0,
                              "1.90's navigation flag renumbered, its docking flag dropped") &&
                   childCheck(mouse.x == 123 && mouse.y == 45 && shift && wheel == 2,
                              "the mouse, Shift and the wheel in the 1.90 object");
        }),
        testing::ExitedWithCode(0), "");
}

// Frames Dear ImGui's own checks reject: the child aborts with its assertion message.
struct Rejected {
    // The name becomes the end of the test's name, so it must be unique and made of letters,
    // digits or underscores. The message is a regular expression searched for in the child's
    // stderr, which is why the brackets of End() are escaped below.
    const char* name;
    void (*draw)();
    const char* message;
};

class RealImGuiTableBalanceDeathTest : public testing::TestWithParam<Rejected> {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(RealImGuiTableBalanceDeathTest, RejectsAnUnbalancedFrameWithAnAssertion) {
    const Rejected& rejected = GetParam();
    EXPECT_DEATH(sandbox::exitAfter([&] {
                     sandbox::HeadlessImGuiSession session;
                     gui::setFunctionTable(&sandbox::realImGuiTable());
                     // Two frames are run, so an imbalance also has the start of a following frame
                     // in which to be noticed. If neither asserts, the child returns true and
                     // exits with 0, and EXPECT_DEATH fails.
                     session.frame(rejected.draw);
                     session.frame(rejected.draw);
                     return true;
                 }),
                 rejected.message);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, RealImGuiTableBalanceDeathTest,
    testing::Values(Rejected{"BeginWithoutEnd", [] { gui::Begin("Lamps"); }, "did you forget to call End"},
                    Rejected{"EndWithoutBegin", [] { gui::End(); }, "Calling End\\(\\) too many times"},
                    Rejected{"PushIdNotPoppedInItsWindow",
                             [] {
                                 gui::Begin("Lamps");
                                 // Pushes and pops are equal in number over the frame, but the pop
                                 // comes after End. Dear ImGui compares the stack's size at End
                                 // with that at Begin, so it is the window that must balance.
                                 gui::PushID(3);
                                 gui::End();
                                 gui::PopID();
                             },
                             "PushID/PopID or TreeNode/TreePop Mismatch"},
                    Rejected{"PopItemWidthWithoutPush",
                             [] {
                                 gui::Begin("Lamps");
                                 // The window's stack of widths is empty, and the assertion comes
                                 // from taking the last element of an empty vector.
                                 gui::PopItemWidth();
                                 gui::End();
                             },
                             "Size > 0"},
                    Rejected{"EndPopupWithoutAPopup",
                             [] {
                                 gui::Begin("Lamps");
                                 gui::EndPopup();
                                 gui::End();
                             },
                             "window->Flags & ImGuiWindowFlags_Popup"}),
    [](const testing::TestParamInfo<Rejected>& param) { return std::string(param.param.name); });

} // namespace
