#pragma once

// The Dear ImGui 1.90 types that the add-on hands to the host's ImGui table or receives from it, declared
// for that version by the add-on itself, so that the DLL depends on no other ImGui version's layout. They
// live in a namespace of their own, so that a program holding a real Dear ImGui as well sees no clash.

#include <cstddef>

namespace host::imgui {

struct ImVec2 {
    float x = 0.0f;
    float y = 0.0f;
    constexpr ImVec2() = default;
    constexpr ImVec2(float xValue, float yValue) : x(xValue), y(yValue) {}
};
static_assert(sizeof(ImVec2) == 8 && offsetof(ImVec2, x) == 0 && offsetof(ImVec2, y) == 4);

using ImGuiID = unsigned int;
// A colour as R | G << 8 | B << 16 | A << 24.
using ImU32 = unsigned int;

// Flag and enumeration arguments: plain ints, numbered as in 1.90 (see imgui_flags.h).
using ImGuiWindowFlags = int;
using ImGuiCond = int;
using ImGuiSliderFlags = int;
using ImGuiInputTextFlags = int;
using ImGuiColorEditFlags = int;
using ImGuiTreeNodeFlags = int;
using ImGuiPopupFlags = int;
using ImGuiHoveredFlags = int;
using ImGuiMouseButton = int;
using ImGuiConfigFlags = int;
using ImGuiBackendFlags = int;
using ImGuiButtonFlags = int;
using ImGuiMouseCursor = int;
using ImGuiCol = int;
using ImDrawFlags = int;
using ImGuiKey = int; // 1.90's enumeration of keys, int-sized

// Only ever pointed to: the add-on never looks inside them.
struct ImFontAtlas;
struct ImFont;
struct ImGuiInputTextCallbackData;
struct ImDrawList; // handed back to the draw-list entries, never read

using ImGuiInputTextCallback = int (*)(ImGuiInputTextCallbackData* data);

} // namespace host::imgui
