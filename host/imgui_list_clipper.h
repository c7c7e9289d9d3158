#pragma once

// Dear ImGui 1.90's list clipper (the docking branch, x86-64), as the host's table hands it to the add-on:
// an object in storage the add-on owns, built, stepped and destroyed only through the table's member-function
// entries (slots 356 to 361). The add-on reads DisplayStart and DisplayEnd after each step and writes
// nothing; the other fields are the host's. Dear ImGui 1.86 has no Ctx before DisplayStart, and is 32 bytes
// long: a host serving 1.90's table over it keeps its own clipper beside this one.

#include <cstddef>

namespace host::imgui {

struct ImGuiContext; // the host's, only ever pointed to

struct ImGuiListClipper {
    ImGuiContext* Ctx; // 0x00
    int DisplayStart;  // 0x08: the first item of the range this step draws
    int DisplayEnd;    // 0x0C: one past its last
    int ItemsCount;    // 0x10
    float ItemsHeight; // 0x14
    float StartPosY;   // 0x18
    unsigned gap1C;    // 0x1C: padding before the pointer
    void* TempData;    // 0x20
};

inline constexpr std::size_t imguiListClipperSize = 40;

static_assert(offsetof(ImGuiListClipper, Ctx) == 0x00);
static_assert(offsetof(ImGuiListClipper, DisplayStart) == 0x08);
static_assert(offsetof(ImGuiListClipper, DisplayEnd) == 0x0C);
static_assert(offsetof(ImGuiListClipper, ItemsCount) == 0x10);
static_assert(offsetof(ImGuiListClipper, ItemsHeight) == 0x14);
static_assert(offsetof(ImGuiListClipper, StartPosY) == 0x18);
static_assert(offsetof(ImGuiListClipper, TempData) == 0x20);
static_assert(sizeof(ImGuiListClipper) == imguiListClipperSize && alignof(ImGuiListClipper) == 8);

} // namespace host::imgui
