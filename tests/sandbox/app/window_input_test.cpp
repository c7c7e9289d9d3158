// The window's keys on their way to Dear ImGui and the host: the queue that lets a key pressed and let go
// between two frames count (the frames it gives each event), the keys through a real Dear ImGui as the
// window feeds it (a quick Ctrl+Z seen pressed with Control, a quick Ctrl+A selecting a field's text), and
// Esc, which closes an open popup before it quits. The real Dear ImGui runs in a death test's child, so
// that an ImGui assertion fails the test.

#include "sandbox/app/window/key_event_queue.h"
#include "sandbox/app/window/window_input.h"
#include "sandbox/standins/imgui/headless_imgui_session.h"
#include "sandbox/standins/imgui_child_check.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace sandbox::app;
using imgui_tests::childCheck;

WindowKeyEvent key(int glfwKey, bool down) {
    return {WindowKeyEvent::Kind::key, glfwKey, down, 0};
}

WindowKeyEvent typed(char c) {
    return {WindowKeyEvent::Kind::character, 0, false, static_cast<unsigned>(c)};
}

// The events as the frames take them, one line a frame: "+Z" a key down, "-Z" up, "'z'" a character.
std::vector<std::string> framesOf(const std::vector<WindowKeyEvent>& events, bool typing) {
    KeyEventQueue queue;
    for (const WindowKeyEvent& event : events) {
        queue.push(event);
    }
    std::vector<std::string> frames;
    while (queue.waiting() > 0 && frames.size() < 20) {
        std::string frame;
        for (const WindowKeyEvent& event : queue.takeFrame(typing)) {
            frame += frame.empty() ? "" : " ";
            if (event.kind == WindowKeyEvent::Kind::character) {
                frame += std::string("'") + static_cast<char>(event.character) + "'";
            } else {
                const char* name = event.key == GLFW_KEY_LEFT_CONTROL ? "Ctrl"
                                   : event.key == GLFW_KEY_BACKSPACE  ? "Backspace"
                                                                      : nullptr;
                frame += (event.down ? "+" : "-") +
                         (name != nullptr ? std::string(name) : std::string(1, static_cast<char>(event.key)));
            }
        }
        frames.push_back(frame);
    }
    return frames;
}

TEST(WindowKeyQueue, GivesEachChangeOfAKeyAFrameOfItsOwnAndKeepsTheOrder) {
    const struct {
        const char* what;
        std::vector<WindowKeyEvent> events;
        bool typing;
        std::vector<std::string> frames;
    } cases[] = {
        {"a quick Ctrl+Z, as xdotool sends it",
         {key(GLFW_KEY_LEFT_CONTROL, true), key(GLFW_KEY_Z, true), key(GLFW_KEY_Z, false),
          key(GLFW_KEY_LEFT_CONTROL, false)},
         false,
         {"+Ctrl +Z", "-Z -Ctrl"}},
        {"a key tapped twice",
         {key('A', true), key('A', false), key('A', true), key('A', false)},
         false,
         {"+A", "-A", "+A", "-A"}},
        {"keys of their own go together",
         {key('W', true), key('D', true), key('W', false)},
         false,
         {"+W +D", "-W"}},
        {"text and Backspace while typing keep their order",
         {typed('a'), key(GLFW_KEY_BACKSPACE, true), key(GLFW_KEY_BACKSPACE, false), typed('b')},
         true,
         {"'a'", "+Backspace", "-Backspace", "'b'"}},
        {"text beside keys when no field takes it",
         {typed('a'), key(GLFW_KEY_BACKSPACE, true), key(GLFW_KEY_BACKSPACE, false), typed('b')},
         false,
         {"'a' +Backspace", "-Backspace 'b'"}},
        {"characters typed at once go in one frame", {typed('4'), typed('2')}, true, {"'4' '2'"}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(framesOf(each.events, each.typing), each.frames) << each.what;
    }
}

TEST(WindowEscape, BelongsToTheOverlayThenClosesAPopupThenQuits) {
    const struct {
        OverlayAtEscape overlay;
        EscapeMeaning meaning;
    } cases[] = {
        {{false, false, false, false}, EscapeMeaning::quits},
        {{false, false, false, true}, EscapeMeaning::closesThePopup},
        {{true, false, false, true}, EscapeMeaning::theOverlays},  // a field in a popup: the field first
        {{false, true, false, false}, EscapeMeaning::theOverlays}, // may become the shortcut
        {{false, false, true, false}, EscapeMeaning::theOverlays}, // a marker dragged: put back
        {{false, false, true, true}, EscapeMeaning::theOverlays},
    };
    for (const auto& each : cases) {
        const OverlayAtEscape& o = each.overlay;
        EXPECT_EQ(escapeMeaning(o), each.meaning)
            << "typing " << o.typing << ", choosing " << o.choosingShortcut << ", holding "
            << o.holdingAWidget << ", popup " << o.popupOpen;
    }
}

// What the host's runtime heard, a line a frame, as the window hands keys to it.
class HeardKeys final : public HostKeys {
public:
    void keyDown(unsigned code) override { frame += "+" + std::to_string(code) + " "; }
    void keyUp(unsigned code) override { frame += "-" + std::to_string(code) + " "; }
    bool shortcutBeingChosen() const override { return false; }
    std::string frame;
};

// A Dear ImGui context as the window has it, its keys mapped to GLFW's numbers as the GLFW backend maps
// them, with frames fed by the window's input.
class WindowImGui {
public:
    WindowImGui() : context_(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(800, 600);
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        const std::pair<ImGuiKey, int> keys[] = {{ImGuiKey_Backspace, GLFW_KEY_BACKSPACE},
                                                 {ImGuiKey_Enter, GLFW_KEY_ENTER},
                                                 {ImGuiKey_Escape, GLFW_KEY_ESCAPE},
                                                 {ImGuiKey_A, GLFW_KEY_A},
                                                 {ImGuiKey_C, GLFW_KEY_C},
                                                 {ImGuiKey_V, GLFW_KEY_V},
                                                 {ImGuiKey_X, GLFW_KEY_X},
                                                 {ImGuiKey_Y, GLFW_KEY_Y},
                                                 {ImGuiKey_Z, GLFW_KEY_Z}};
        for (const auto& [imguiKey, glfwKey] : keys) {
            io.KeyMap[imguiKey] = glfwKey;
        }
    }
    ~WindowImGui() { ImGui::DestroyContext(context_); }
    WindowImGui(const WindowImGui&) = delete;
    WindowImGui& operator=(const WindowImGui&) = delete;

    // One frame as the window runs it: the input's share, NewFrame, the input's popup, the drawing, Render.
    void frame(const std::function<void()>& draw) {
        heard.frame.clear();
        input.beforeFrame(ImGui::GetIO(), heard);
        ImGui::NewFrame();
        input.afterNewFrame();
        draw();
        ImGui::Render();
    }

    // Keys pressed and let go between two frames, all in one poll of GLFW's events.
    void quickly(std::initializer_list<std::pair<int, int>> keyActions) {
        for (const auto& [glfwKey, action] : keyActions) {
            input.keyEvent(glfwKey, action);
        }
    }

    WindowInput input;
    HeardKeys heard;

private:
    ImGuiContext* context_;
};

class WindowInputDeathTest : public testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    static void expectInChild(const std::function<bool(WindowImGui&)>& run) {
        EXPECT_EXIT(sandbox::exitAfter([&] {
                        WindowImGui imgui;
                        return run(imgui);
                    }),
                    testing::ExitedWithCode(0), "");
    }
};

// Control and Z down and up between two frames: the frame after sees Z pressed with Control held, as the
// light window asks for its undo, and the host hears the key down in one frame and up in the next.
TEST_F(WindowInputDeathTest, AQuickCtrlZIsPressedWithControlInOneFrameAndLetGoInTheNext) {
    expectInChild([](WindowImGui& imgui) {
        std::vector<std::string> seen;
        std::vector<std::string> heard;
        const auto draw = [&] {
            const bool z = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Z), false);
            const bool zDown = ImGui::IsKeyDown(ImGui::GetKeyIndex(ImGuiKey_Z));
            seen.push_back(std::string(z       ? "pressed"
                                       : zDown ? "held"
                                               : "up") +
                           (ImGui::GetIO().KeyCtrl ? " with Ctrl" : ""));
        };
        imgui.frame(draw);
        imgui.quickly({{GLFW_KEY_LEFT_CONTROL, GLFW_PRESS},
                       {GLFW_KEY_Z, GLFW_PRESS},
                       {GLFW_KEY_Z, GLFW_REPEAT},
                       {GLFW_KEY_Z, GLFW_RELEASE},
                       {GLFW_KEY_LEFT_CONTROL, GLFW_RELEASE}});
        for (int i = 0; i < 3; ++i) {
            imgui.frame(draw);
            heard.push_back(imgui.heard.frame);
        }
        // 0xA2 is the left Control key, 0x11 Control of either side, 0x5A Z.
        return childCheck(seen == std::vector<std::string>{"up", "pressed with Ctrl", "up", "up"},
                          "Z pressed with Control in the frame after, then up") &&
               childCheck(heard == std::vector<std::string>{"+162 +17 +90 ", "-90 -162 -17 ", ""},
                          "the host hears Control and Z down, then up");
    });
}

// The hex field of the colour editor, as a user selects its text with Ctrl+A and types over it, each key
// down and up between two frames: the selection counts, so the typed digit replaces the text.
TEST_F(WindowInputDeathTest, AQuickCtrlASelectsAFieldsTextThatTheNextKeyReplaces) {
    expectInChild([](WindowImGui& imgui) {
        char text[16] = "#FFB766";
        bool focus = true;
        const auto draw = [&] {
            ImGui::Begin("Field");
            if (focus) {
                ImGui::SetKeyboardFocusHere();
                focus = false;
            }
            ImGui::InputText("##hex", text, sizeof text);
            ImGui::End();
        };
        for (int i = 0; i < 3; ++i) {
            imgui.frame(draw);
        }
        // Focused from the code, the field selects its text by itself: a first digit types over it, and the
        // text is "7" and no longer selected.
        imgui.input.characterEvent('7');
        for (int i = 0; i < 2; ++i) {
            imgui.frame(draw);
        }
        const bool typing = ImGui::GetIO().WantTextInput && std::strcmp(text, "7") == 0;
        imgui.quickly({{GLFW_KEY_LEFT_CONTROL, GLFW_PRESS},
                       {GLFW_KEY_A, GLFW_PRESS},
                       {GLFW_KEY_A, GLFW_RELEASE},
                       {GLFW_KEY_LEFT_CONTROL, GLFW_RELEASE},
                       {GLFW_KEY_0, GLFW_PRESS}});
        imgui.input.characterEvent('0');
        imgui.input.keyEvent(GLFW_KEY_0, GLFW_RELEASE);
        for (int i = 0; i < 8; ++i) {
            imgui.frame(draw);
        }
        return childCheck(typing, "the field takes the keyboard, and 7 was typed into it") &&
               childCheck(std::strcmp(text, "0") == 0, "Ctrl+A selected the text and 0 replaced it") &&
               childCheck(imgui.input.waiting() == 0, "every event was taken");
    });
}

// Esc with a popup open closes the popup and leaves the window open; the next Esc, with none open, quits.
TEST_F(WindowInputDeathTest, EscClosesTheOpenPopupFirstAndQuitsOnlyWithNoneOpen) {
    expectInChild([](WindowImGui& imgui) {
        bool open = true;
        int popupFrames = 0;
        const auto draw = [&] {
            ImGui::Begin("Light window");
            if (open) {
                ImGui::OpenPopup("New light");
                open = false;
            }
            if (ImGui::BeginPopupModal("New light", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
                ++popupFrames;
                ImGui::Text("A new light");
                ImGui::EndPopup();
            }
            ImGui::End();
        };
        imgui.frame(draw);
        imgui.frame(draw);
        const int shownBefore = popupFrames;
        imgui.quickly({{GLFW_KEY_ESCAPE, GLFW_PRESS}, {GLFW_KEY_ESCAPE, GLFW_RELEASE}});
        imgui.frame(draw);
        imgui.frame(draw);
        const bool closed = popupFrames == shownBefore && !ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopup);
        const bool stillOpen = !imgui.input.quitAsked();
        imgui.quickly({{GLFW_KEY_ESCAPE, GLFW_PRESS}, {GLFW_KEY_ESCAPE, GLFW_RELEASE}});
        imgui.frame(draw);
        return childCheck(shownBefore == 2, "the popup was open") &&
               childCheck(closed, "Esc closed the popup in its frame") &&
               childCheck(stillOpen, "the window stayed open") &&
               childCheck(imgui.input.quitAsked(), "the second Esc quit");
    });
}

} // namespace
