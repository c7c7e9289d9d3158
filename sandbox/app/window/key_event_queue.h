#pragma once

// The window's keyboard, queued across frames as Dear ImGui 1.87 and later queue their input. GLFW hands
// over every press, release and typed character since the last frame at once, before the frame begins, and
// Dear ImGui 1.86 only sees which keys are down when a frame begins: a key pressed and let go between two
// frames (a quick Ctrl+Z, a chord sent by a tool) would never be down in any frame. So each event waits its
// turn: a frame takes the events in the order they came, up to the second change of one key (its release
// after its press, or a press after a release), which waits for the next frame with everything after it.
// While a field is typed into, a character after a key's change, and a key's change after a character, wait
// too, so that text and keys such as Backspace keep their order.

#include <imgui.h>

#include <cstddef>
#include <deque>
#include <vector>

namespace sandbox::app {

struct WindowKeyEvent {
    enum class Kind { key, character };
    Kind kind = Kind::key;
    int key = 0;            // GLFW's key number
    bool down = false;      // pressed, or let go
    unsigned character = 0; // the Unicode code point typed
};

class KeyEventQueue {
public:
    void push(const WindowKeyEvent& event) { events_.push_back(event); }
    // The coming frame's events, in the order they came, taken off the queue.
    std::vector<WindowKeyEvent> takeFrame(bool typing);
    std::size_t waiting() const noexcept { return events_.size(); }

private:
    std::deque<WindowKeyEvent> events_;
};

// The event as the window's Dear ImGui takes it, as its GLFW backend gives it: the key down or up under its
// GLFW number, Control, Shift, Alt and Super from the keys of either side held, a character into the text
// typed.
void applyToImGui(const WindowKeyEvent& event, ImGuiIO& io);

} // namespace sandbox::app
