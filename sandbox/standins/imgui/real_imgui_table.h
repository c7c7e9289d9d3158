#pragma once

// The stand-in host's real ImGui table: the host's 412-entry layout for Dear ImGui 1.90, served by Debian's
// Dear ImGui 1.86 the way a host adapts an older table version. Each entry the add-on uses calls 1.86's
// function; where 1.86 differs from 1.90 the entry adapts: GetIO hands out an object of 1.90's layout whose
// MouseDrawCursor goes into 1.86's IO before rendering, Combo takes 1.90's getter, the member functions of
// the draw list and the list clipper are served as functions taking the object first (1.90's clipper beside a
// 1.86 one the table keeps for it), and window, tree-node and hover flags are
// renumbered (1.86 has no hover delays). Every other entry is a trap. It draws into whatever ImGui context
// is current; see headless_imgui_session.h for one without a screen.

#include "host/imgui_function_table.h"

namespace sandbox {

const host::ImGuiFunctionTable& realImGuiTable() noexcept;

// Ends the current Dear ImGui frame as the host does: what the add-on set in the table's IO goes into Dear
// ImGui's, then ImGui::Render(). Use it instead of ImGui::Render() wherever the real table drew.
void renderRealImGuiFrame();

} // namespace sandbox
