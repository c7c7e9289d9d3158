#pragma once

// Dear ImGui without a screen, used as a user uses it: a context of its own with a built font atlas, frames
// of a fixed size and time step (NewFrame, the caller's drawing, Render), and the user's hand. A click goes
// to a widget by its label, through ImGui's mouse input on the frames that follow; a value goes into a widget
// as a user types it; and the texts and buttons each frame drew are noted, so that a caller can read what
// the add-on showed.
//
// Its table is the top of the stand-in host's chain of ImGui tables: the table of traps, the real table
// over it (real_imgui_table.h), and this session's entries over that, which find each widget as it is drawn
// (widget_finder.h). The entries reach the session through its ImGui context, so any number of sessions may
// exist and the one whose frame is being drawn is the one they report to.
//
// Debian's ImGui library keeps its assertions, which abort: run a session in a death test's child, through
// exitAfter below, so that an ImGui assertion fails a test instead of ending the test program.

#include "host/imgui_function_table.h"
#include "sandbox/standins/imgui/session_pointer.h"
#include "sandbox/standins/imgui/widget_finder.h"
#include "sandbox/standins/result.h"

#include <imgui.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

class HeadlessImGuiSession {
public:
    explicit HeadlessImGuiSession(ImVec2 displaySize = ImVec2(1280, 720), float deltaTime = 1.0f / 60.0f);
    ~HeadlessImGuiSession();
    HeadlessImGuiSession(const HeadlessImGuiSession&) = delete;
    HeadlessImGuiSession& operator=(const HeadlessImGuiSession&) = delete;

    // The table the add-on draws with: the real table, with every widget found as it is drawn.
    const host::ImGuiFunctionTable& table() const noexcept;

    // One frame: the mouse as the pending click needs it, NewFrame, draw, Render.
    void frame(const std::function<void()>& draw);
    // Frames until the pending click has been made, at most maxFrames; whether it was made.
    [[nodiscard]] bool frameUntilClicked(const std::function<void()>& draw, int maxFrames = 20);

    // Clicks the widget with this full label ("##" part included), the occurrence-th with it in a frame. Once
    // the widget has been drawn, the mouse moves onto it on the next frame, and when ImGui reports it hovered
    // it goes down for one frame and up on the next, the frame in which a button reports its click.
    void click(std::string label, int occurrence = 1);
    // The mouse goes onto the widget and stays there once ImGui reports it hovered (a tooltip shows).
    void hover(std::string label, int occurrence = 1);
    // The same for the close box in the title bar of the window with this name.
    void clickCloseBox(std::string windowName);
    // A click at this place of the display, on whatever lies there; or a drag from there.
    void clickAt(ImVec2 place);
    // The mouse over this place turns the wheel by this many notches (positive: away from the user, which
    // scrolls a window up) on the next frame, as a backend hands the wheel to Dear ImGui.
    void turnWheelAt(ImVec2 place, float notches);
    void dragAt(ImVec2 place, ImVec2 by, DragManner manner);
    ImVec2 displaySize() const noexcept { return displaySize_; }
    // A drag of the widget with this label: the mouse goes down on it as for a click, moves by `by` while
    // held (on the next frame, or spread over the manner's frames), and goes up on the frame after, so that
    // drags and sliders change their value as a user's hand would change it.
    void drag(std::string label, ImVec2 by, int occurrence = 1, DragManner manner = {});
    bool clickPending() const noexcept { return pointer_.pending(); }
    // The coming frame is the one a drag that asked for it stays held at its end.
    bool holdingAtDragEnd() const noexcept { return pointer_.holdingAtEnd(); }
    // A drag that keeps holding has ended its motion, and the button stays down there until it is let go;
    // the frames after releaseMouse() let it go.
    bool mouseHeld() const noexcept { return pointer_.held(); }
    void releaseMouse() noexcept { pointer_.release(); }

    // The occurrence-th widget with this label in a frame gets these values, as a user types them
    // (widget_values.h): on the next frame that draws it, the widget is drawn, its value becomes the one
    // typed and it reports a change. Drags, sliders, float inputs, colour edits, checkboxes, combo boxes of
    // an item list and text fields take values.
    void setValue(std::string label, int occurrence, std::vector<std::string> values);
    bool settingPending() const noexcept { return setting_.has_value(); }
    // How the last value went: why it could not be given to its widget, if it could not.
    const Result<>& settingOutcome() const noexcept { return settingOutcome_; }

    // The keyboard, by Windows virtual-key code, as a host's backend gives it to Dear ImGui: the key is held
    // from the next frame on (or no longer), the Control, Shift and Alt keys (either of each) as the
    // modifiers, and the keys that Dear ImGui names mapped to their codes.
    void setKeyDown(unsigned virtualKey, bool down);

    // Characters typed on the keyboard, one a frame from the next frame on (a character of several UTF-8
    // bytes in one), given to Dear ImGui as a host's backend gives it what a player types: into whatever
    // widget has the keyboard then.
    void typeText(const std::string& text);
    bool typingPending() const noexcept { return typedUpTo_ < typing_.size(); }
    // What Ctrl+V pastes.
    void setClipboardText(const std::string& text);

    // The texts (tooltips' too), and the buttons' labels, the last frame drew, in order.
    const std::vector<std::string>& texts() const noexcept { return texts_; }
    const std::vector<std::string>& buttons() const noexcept { return buttons_; }

    int framesDrawn() const noexcept { return frames_; }

    struct Entries; // the session's table entries

private:
    struct Setting {
        WidgetName widget;
        std::vector<std::string> values;
    };

    ImGuiContext* context_;
    ImGuiContext* previous_;
    ImVec2 displaySize_;
    int frames_ = 0;
    WidgetFinder finder_;
    SessionPointer pointer_;
    std::optional<Setting> setting_;
    bool keysDown_[256] = {};
    std::string typing_;
    std::size_t typedUpTo_ = 0;
    std::optional<std::pair<ImVec2, float>> wheel_;
    Result<> settingOutcome_;
    std::vector<std::string> texts_;
    std::vector<std::string> buttons_;
    std::vector<std::string> drawingTexts_;
    std::vector<std::string> drawingButtons_;
};

// For death tests: runs the session and ends the process, with exit code 0 when it returns true and 1 when it
// returns false, so that a session that ran to its end is told apart from one an ImGui assertion aborted.
// A death test's child cannot report test failures back: the session says on stderr what went wrong.
//   EXPECT_EXIT(sandbox::exitAfter([] { ...; return clicked; }), testing::ExitedWithCode(0), "");
[[noreturn]] void exitAfter(const std::function<bool()>& session);

} // namespace sandbox
