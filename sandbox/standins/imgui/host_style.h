#pragma once

// The host's look where it matters to what the player sees through a window: the host's own style draws
// every window's background opaque, while Dear ImGui's default dark style lets 6 % of whatever lies behind
// shine through (its WindowBg has alpha 0.94), so that the light window's texts could be read through an
// editor opened over it. The sandbox's contexts take the host's opacity; the colours stay Dear ImGui's.

#include <imgui.h>

namespace sandbox {

void applyHostStyle(ImGuiStyle& style);

} // namespace sandbox
