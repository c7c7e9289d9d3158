#pragma once

// The window's keys on their way to the overlay and the add-on. GLFW's key and character callbacks queue
// them (key_event_queue.h); before each frame, the frame's share goes to the window's Dear ImGui and, as
// Windows virtual-key codes, to the host's runtime, where the add-on asks for its keys. F1 shows and hides
// the key hints. Esc belongs to the overlay while a field is typed into (which it leaves), a key shortcut is
// being chosen (it may become the shortcut) or a widget is held (a marker dragged in the picture, which it
// puts back); otherwise it closes the topmost popup ("New light", a question, a combo's list), as Dear
// ImGui's keyboard navigation closes one in a host, and with no popup open it quits.

#include "sandbox/app/window/key_event_queue.h"

#include <imgui.h>

namespace sandbox::app {

enum class EscapeMeaning { theOverlays, closesThePopup, quits };

// What the overlay was doing in the last frame, when Esc came.
struct OverlayAtEscape {
    bool typing = false;
    bool choosingShortcut = false;
    bool holdingAWidget = false;
    bool popupOpen = false;
};

EscapeMeaning escapeMeaning(const OverlayAtEscape& overlay) noexcept;

// Where the window's keys go besides its Dear ImGui: the host's runtime, by Windows virtual-key code.
class HostKeys {
public:
    virtual ~HostKeys() = default;
    virtual void keyDown(unsigned virtualKey) = 0;
    virtual void keyUp(unsigned virtualKey) = 0;
    virtual bool shortcutBeingChosen() const = 0;
};

class WindowInput {
public:
    // From GLFW's callbacks. A key's repeats are not queued: Dear ImGui repeats a held key itself, and the
    // host reports a key held, not its repeats.
    void keyEvent(int glfwKey, int action);
    void characterEvent(unsigned codepoint);

    // Before the frame's NewFrame: the frame's share of the queue, into Dear ImGui and the host's keys.
    void beforeFrame(ImGuiIO& io, HostKeys& host);
    // Right after NewFrame, before anything is drawn: the popup an Esc of this frame closes.
    void afterNewFrame();

    bool quitAsked() const noexcept { return quit_; }
    bool hintsShown() const noexcept { return hints_; }
    std::size_t waiting() const noexcept { return queue_.waiting(); }

private:
    void keyChanged(const WindowKeyEvent& event, const ImGuiIO& io, HostKeys& host);

    KeyEventQueue queue_;
    bool closePopup_ = false;
    bool quit_ = false;
    bool hints_ = true;
};

} // namespace sandbox::app
