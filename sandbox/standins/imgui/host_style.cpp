#include "sandbox/standins/imgui/host_style.h"

namespace sandbox {

void applyHostStyle(ImGuiStyle& style) {
    ImGui::StyleColorsDark(&style);
    style.Colors[ImGuiCol_WindowBg].w = 1.0f; // the host's windows are opaque
}

} // namespace sandbox
