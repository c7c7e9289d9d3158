#pragma once

// The Dear ImGui 1.90 (docking) flag bits that Debian's 1.86 numbers otherwise or lacks, by their 1.90
// names: what the real table renumbers when it serves the 1.90 layout over 1.86 (flags_for_1_86.cpp), and
// its key numbers (real_imgui_table.cpp).
// Every other bit is alike in both. Values from 1.90.0's imgui.h; those the add-on passes itself are its
// own declarations' (host/imgui_flags.h), named here once more, not numbered again.

#include "host/imgui_flags.h"
#include "host/imgui_types.h"

namespace sandbox::imgui190 {

namespace window {
using host::imgui::windowFlags::noDocking;
using host::imgui::windowFlags::noNavFocus;
using host::imgui::windowFlags::noNavInputs;
inline constexpr host::imgui::ImGuiWindowFlags unsavedDocument = 1 << 18;
inline constexpr host::imgui::ImGuiWindowFlags dockNodeHost = 1 << 29;
inline constexpr host::imgui::ImGuiWindowFlags alwaysUseWindowPadding = 1 << 30;
} // namespace window

namespace treeNode {
inline constexpr host::imgui::ImGuiTreeNodeFlags spanAllColumns = 1 << 13;
inline constexpr host::imgui::ImGuiTreeNodeFlags navLeftJumpsBackHere = 1 << 14;
} // namespace treeNode

namespace hovered {
inline constexpr host::imgui::ImGuiHoveredFlags dockHierarchy = 1 << 4;
inline constexpr host::imgui::ImGuiHoveredFlags allowWhenOverlappedByWindow = 1 << 9;
inline constexpr host::imgui::ImGuiHoveredFlags allowWhenDisabled = 1 << 10;
inline constexpr host::imgui::ImGuiHoveredFlags noNavOverride = 1 << 11;
inline constexpr host::imgui::ImGuiHoveredFlags forTooltip = 1 << 12;
inline constexpr host::imgui::ImGuiHoveredFlags stationary = 1 << 13;
inline constexpr host::imgui::ImGuiHoveredFlags delayNone = 1 << 14;
using host::imgui::hoveredFlags::delayShort;
inline constexpr host::imgui::ImGuiHoveredFlags delayNormal = 1 << 16;
inline constexpr host::imgui::ImGuiHoveredFlags noSharedDelay = 1 << 17;
} // namespace hovered

// Keys: 1.90 numbers them from 512 on, where 1.86 has only a few named keys that the backend maps to its own
// key numbers.
namespace key {
inline constexpr host::imgui::ImGuiKey enter = 525;
inline constexpr host::imgui::ImGuiKey escape = 526;
using host::imgui::key::a;
inline constexpr host::imgui::ImGuiKey c = 548;
inline constexpr host::imgui::ImGuiKey v = 567;
inline constexpr host::imgui::ImGuiKey x = 569;
using host::imgui::key::y;
using host::imgui::key::z;
} // namespace key

} // namespace sandbox::imgui190
