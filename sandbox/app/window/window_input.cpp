/*
 * Takes key events from the window's callbacks, hands each frame its share, and decides what F1
 * and Esc do. Callbacks only queue; beforeFrame() acts on the events and may leave a request to
 * close a popup, which afterNewFrame() carries out once the new ImGui frame has begun.
 */
#include "sandbox/app/window/window_input.h"

#include "sandbox/app/window/glfw_key_codes.h"

#include <GLFW/glfw3.h>
#include <imgui_internal.h>

namespace sandbox::app {

EscapeMeaning escapeMeaning(const OverlayAtEscape& overlay) noexcept {
    // Tested before the popup: Esc while typing in a popup's field leaves the popup open.
    if (overlay.typing || overlay.choosingShortcut || overlay.holdingAWidget) {
        return EscapeMeaning::theOverlays;
    }
    return overlay.popupOpen ? EscapeMeaning::closesThePopup : EscapeMeaning::quits;
}

void WindowInput::keyEvent(int glfwKey, int action) {
    if (action == GLFW_PRESS || action == GLFW_RELEASE) {
        queue_.push({WindowKeyEvent::Kind::key, glfwKey, action == GLFW_PRESS, 0});
    }
}

void WindowInput::characterEvent(unsigned codepoint) {
    queue_.push({WindowKeyEvent::Kind::character, 0, false, codepoint});
}

void WindowInput::beforeFrame(ImGuiIO& io, HostKeys& host) {
    for (const WindowKeyEvent& event : queue_.takeFrame(io.WantTextInput)) {
        if (event.kind == WindowKeyEvent::Kind::key) {
            keyChanged(event, io, host); // judged by the overlay as the last frame left it
        }
        applyToImGui(event, io);
    }
}

void WindowInput::keyChanged(const WindowKeyEvent& event, const ImGuiIO& io, HostKeys& host) {
    if (event.down && event.key == GLFW_KEY_F1) {
        hints_ = !hints_;
    }
    if (event.down && event.key == GLFW_KEY_ESCAPE) {
        const OverlayAtEscape overlay{io.WantTextInput, host.shortcutBeingChosen(), ImGui::IsAnyItemActive(),
                                      ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopup)};
        const EscapeMeaning meaning = escapeMeaning(overlay);
        // Both requests are only ever added to here, so a later key cannot cancel them; quit_
        // stays set for good.
        closePopup_ = closePopup_ || meaning == EscapeMeaning::closesThePopup;
        quit_ = quit_ || meaning == EscapeMeaning::quits;
    }
    // F1 and Esc reach the host too, whatever they did above.
    for (const unsigned code : virtualKeysOf(event.key)) {
        if (event.down) {
            host.keyDown(code);
        } else {
            host.keyUp(code);
        }
    }
}

void WindowInput::afterNewFrame() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    // The popup may have gone since Esc was judged, so the stack is checked again. With two open,
    // level 1 closes the upper one and keeps the lower.
    if (closePopup_ && g.OpenPopupStack.Size > 0) {
        ImGui::ClosePopupToLevel(g.OpenPopupStack.Size - 1, true);
    }
    // Cleared even when nothing was open, or the old request would close a popup opened later.
    closePopup_ = false;
}

} // namespace sandbox::app
