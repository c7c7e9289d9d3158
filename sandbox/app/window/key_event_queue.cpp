/*
 * Splits the queued keyboard events into per-frame shares and writes them into Dear ImGui's input
 * state. takeFrame() removes a run from the queue's front and leaves the rest for later calls;
 * applyToImGui() then takes that run one event at a time.
 */
#include "sandbox/app/window/key_event_queue.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <iterator>

namespace sandbox::app {

std::vector<WindowKeyEvent> KeyEventQueue::takeFrame(bool typing) {
    std::vector<WindowKeyEvent> frame;
    std::vector<int> changed; // the keys that went down or up in this frame
    bool typed = false;
    while (!events_.empty()) {
        const WindowKeyEvent& next = events_.front();
        if (next.kind == WindowKeyEvent::Kind::key) {
            // With Ctrl down, Z down, Z up, Ctrl up queued, one call returns both presses and the
            // next both releases. The first event always passes, so a non-empty queue keeps
            // moving.
            const bool again = std::find(changed.begin(), changed.end(), next.key) != changed.end();
            if (again || (typing && typed)) {
                break;
            }
            changed.push_back(next.key);
        } else {
            if (typing && !changed.empty()) {
                break;
            }
            typed = true;
        }
        frame.push_back(next);
        events_.pop_front();
    }
    return frame;
}

void applyToImGui(const WindowKeyEvent& event, ImGuiIO& io) {
    if (event.kind == WindowKeyEvent::Kind::character) {
        io.AddInputCharacter(event.character);
        return;
    }
    // GLFW's unknown key is -1, which must not index the array.
    if (event.key >= 0 && event.key < static_cast<int>(std::size(io.KeysDown))) {
        io.KeysDown[event.key] = event.down;
    }
    // Read after the write above: letting go of one Control while the other is held keeps KeyCtrl
    // set.
    const auto held = [&](int left, int right) { return io.KeysDown[left] || io.KeysDown[right]; };
    io.KeyCtrl = held(GLFW_KEY_LEFT_CONTROL, GLFW_KEY_RIGHT_CONTROL);
    io.KeyShift = held(GLFW_KEY_LEFT_SHIFT, GLFW_KEY_RIGHT_SHIFT);
    io.KeyAlt = held(GLFW_KEY_LEFT_ALT, GLFW_KEY_RIGHT_ALT);
    io.KeySuper = held(GLFW_KEY_LEFT_SUPER, GLFW_KEY_RIGHT_SUPER);
}

} // namespace sandbox::app
