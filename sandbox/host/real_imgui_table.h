#pragma once

// The stand-in host's real ImGui function table: every member points at the matching function of Dear ImGui
// (Debian's library), each overload at its overload, so the add-on draws with real Dear ImGui. It draws into
// whatever ImGui context is current; see headless_imgui_session.h for one without a screen.

#include "host/imgui_function_table.h"

namespace sandbox {

const host::ImGuiFunctionTable& realImGuiTable() noexcept;

} // namespace sandbox
