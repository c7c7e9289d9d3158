#pragma once

// Dear ImGui 1.90's flag values as Debian's 1.86 numbers them, for the real table that serves the 1.90
// layout over 1.86 (real_imgui_table.cpp): bits that 1.86 numbers otherwise are moved, bits it lacks
// dropped (1.86 has no docking and no hover delays), every other bit kept.

#include "host/imgui_types.h"

namespace sandbox::flagsFor186 {

int window(host::imgui::ImGuiWindowFlags flags);
int treeNode(host::imgui::ImGuiTreeNodeFlags flags);
int hovered(host::imgui::ImGuiHoveredFlags flags);

} // namespace sandbox::flagsFor186
