#pragma once

// Dear ImGui without a screen: a context of its own with a built font atlas, frames of a fixed size and time
// step (NewFrame, the caller's drawing, Render), and clicks by label, fed as mouse input on the frames that
// follow. Debian's ImGui library keeps its assertions, which abort: run a session in a death test's child,
// through exitAfter below, so that an ImGui assertion fails a test instead of ending the test program.

#include "host/imgui_function_table.h"

#include <imgui.h>

#include <functional>
#include <memory>
#include <string>

namespace sandbox {

class HeadlessImGuiSession {
public:
    explicit HeadlessImGuiSession(ImVec2 displaySize = ImVec2(1280, 720), float deltaTime = 1.0f / 60.0f);
    ~HeadlessImGuiSession();
    HeadlessImGuiSession(const HeadlessImGuiSession&) = delete;
    HeadlessImGuiSession& operator=(const HeadlessImGuiSession&) = delete;

    // The real table, with its widgets and windows located as they are drawn so that clicks can find them.
    // It holds plain function pointers, so it reports to the session that drew the last frame.
    const host::ImGuiFunctionTable& table() const noexcept;

    // One frame: the mouse as the pending click needs it, NewFrame, draw, Render.
    void frame(const std::function<void()>& draw);
    // Frames until the pending click has been made, at most maxFrames; whether it was made.
    bool frameUntilClicked(const std::function<void()>& draw, int maxFrames = 20);

    // Clicks the widget with this full label ("##" part included), the occurrence-th with it in a frame. Once
    // the widget has been drawn, the mouse moves onto it on the next frame, and when ImGui reports it hovered
    // it goes down for one frame and up on the next, the frame in which a button reports its click.
    void click(std::string label, int occurrence = 1);
    // The same for the close box in the title bar of the window with this name.
    void clickCloseBox(std::string windowName);
    // A drag of the widget with this label: the mouse goes down on it as for a click, moves by `by` on the
    // next frame while held, and goes up on the frame after, so that drags and sliders change their value as
    // a user's hand would change it.
    void drag(std::string label, ImVec2 by, int occurrence = 1);
    bool clickPending() const noexcept;

    int framesDrawn() const noexcept;

    struct Pointer;

private:
    ImGuiContext* context_;
    ImGuiContext* previous_;
    int frames_ = 0;
    std::unique_ptr<Pointer> pointer_;
};

// For death tests: runs the session and ends the process, with exit code 0 when it returns true and 1 when it
// returns false, so that a session that ran to its end is told apart from one an ImGui assertion aborted.
// A death test's child cannot report test failures back: the session says on stderr what went wrong.
//   EXPECT_EXIT(sandbox::exitAfter([] { ...; return clicked; }), testing::ExitedWithCode(0), "");
[[noreturn]] void exitAfter(const std::function<bool()>& session);

} // namespace sandbox
