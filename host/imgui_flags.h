#pragma once

// The Dear ImGui 1.90 flag values the add-on passes, by name. Most are numbered alike in older versions;
// the hover delays exist only from 1.89.7 on, and the navigation and docking window flags moved.

#include "host/imgui_types.h"

namespace host::imgui {

namespace windowFlags {
inline constexpr ImGuiWindowFlags noTitleBar = 1 << 0;
inline constexpr ImGuiWindowFlags noResize = 1 << 1;
inline constexpr ImGuiWindowFlags noMove = 1 << 2;
inline constexpr ImGuiWindowFlags noScrollbar = 1 << 3;
inline constexpr ImGuiWindowFlags noScrollWithMouse = 1 << 4;
inline constexpr ImGuiWindowFlags noCollapse = 1 << 5;
inline constexpr ImGuiWindowFlags alwaysAutoResize = 1 << 6;
inline constexpr ImGuiWindowFlags noBackground = 1 << 7;
inline constexpr ImGuiWindowFlags noSavedSettings = 1 << 8;
inline constexpr ImGuiWindowFlags noMouseInputs = 1 << 9;
inline constexpr ImGuiWindowFlags noFocusOnAppearing = 1 << 12;
inline constexpr ImGuiWindowFlags noBringToFrontOnFocus = 1 << 13; // also opened behind every other window
inline constexpr ImGuiWindowFlags noNavInputs = 1 << 16;           // 1.86: 1 << 18
inline constexpr ImGuiWindowFlags noNavFocus = 1 << 17;            // 1.86: 1 << 19
inline constexpr ImGuiWindowFlags noDocking = 1 << 19;             // the docking branch's own
} // namespace windowFlags

namespace colorEditFlags {
inline constexpr ImGuiColorEditFlags noInputs = 1 << 5;
inline constexpr ImGuiColorEditFlags noLabel = 1 << 7;
} // namespace colorEditFlags

namespace inputTextFlags {
inline constexpr ImGuiInputTextFlags readOnly = 1 << 14;
} // namespace inputTextFlags

namespace hoveredFlags {
inline constexpr ImGuiHoveredFlags delayShort = 1 << 15; // true once the mouse rested a short while
} // namespace hoveredFlags

namespace cond {
inline constexpr ImGuiCond once = 1 << 1; // applied the first time only
} // namespace cond

// 1.90 numbers its keys from 512 on; the letters run from A = 546 to Z = 571.
namespace key {
inline constexpr ImGuiKey a = 546;
inline constexpr ImGuiKey y = 570;
inline constexpr ImGuiKey z = 571;
} // namespace key

namespace mouseButton {
inline constexpr ImGuiMouseButton left = 0;
} // namespace mouseButton

namespace mouseCursor {
inline constexpr ImGuiMouseCursor resizeAll = 2;
inline constexpr ImGuiMouseCursor hand = 7;
} // namespace mouseCursor

namespace drawFlags {
inline constexpr ImDrawFlags none = 0;
inline constexpr ImDrawFlags closed = 1 << 0; // a polyline's last point joins its first
} // namespace drawFlags

namespace col {
inline constexpr ImGuiCol text = 0;
} // namespace col

static_assert(hoveredFlags::delayShort == 0x8000);
static_assert(colorEditFlags::noInputs + colorEditFlags::noLabel == 0xA0);
static_assert(inputTextFlags::readOnly == 16384);

} // namespace host::imgui
