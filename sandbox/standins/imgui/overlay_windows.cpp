/*
 * Reads ImGui's internal window list and copies out name, box and two flags of each window that
 * passes the filter, so the result stays valid after the windows change. Without a current context
 * it is empty.
 */
#include "sandbox/standins/imgui/overlay_windows.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace sandbox {

std::vector<OverlayWindow> overlayWindows() {
    std::vector<OverlayWindow> windows;
    const ImGuiContext* context = ImGui::GetCurrentContext();
    if (context == nullptr) {
        return windows;
    }
    for (const ImGuiWindow* window : context->Windows) {
        // NewFrame clears Active and Begin sets it, so windows not yet begun this frame are left
        // out.
        const bool shown = window->Active && !window->Hidden;
        const bool child = (window->Flags & ImGuiWindowFlags_ChildWindow) != 0;
        const std::string name = window->Name;
        // NewFrame begins this debug window itself, so it has to be excluded by name.
        if (shown && !child && name != "Debug##Default") {
            windows.push_back({name,
                               {window->Pos.x, window->Pos.y, window->Size.x, window->Size.y},
                               (window->Flags & ImGuiWindowFlags_Tooltip) != 0,
                               (window->Flags & ImGuiWindowFlags_NoBackground) != 0});
        }
    }
    return windows;
}

} // namespace sandbox
