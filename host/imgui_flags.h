#pragma once

// The Dear ImGui 1.90 flag values the add-on passes, by name. Most are numbered alike in older versions;
// the hover delays exist only from 1.89.7 on.

#include "host/imgui_types.h"

namespace host::imgui {

namespace windowFlags {
inline constexpr ImGuiWindowFlags noTitleBar = 1 << 0;
inline constexpr ImGuiWindowFlags noMove = 1 << 2;
inline constexpr ImGuiWindowFlags alwaysAutoResize = 1 << 6;
inline constexpr ImGuiWindowFlags noSavedSettings = 1 << 8;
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
inline constexpr ImGuiKey y = 570;
inline constexpr ImGuiKey z = 571;
} // namespace key

namespace mouseButton {
inline constexpr ImGuiMouseButton left = 0;
} // namespace mouseButton

static_assert(hoveredFlags::delayShort == 0x8000);
static_assert(colorEditFlags::noInputs + colorEditFlags::noLabel == 0xA0);
static_assert(inputTextFlags::readOnly == 16384);

} // namespace host::imgui
