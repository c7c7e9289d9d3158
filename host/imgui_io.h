#pragma once

// What the host's GetIO returns: Dear ImGui 1.90's ImGuiIO (the docking branch, x86-64). The add-on writes
// only MouseDrawCursor; it reads the picture's size, the mouse, whether a text field is typed into and the
// modifier keys held (Ctrl, Shift, Alt). Only those fields and the ones before MouseDrawCursor are declared,
// the bytes between the others as gaps; the rest of the host's object stays the host's. Dear ImGui 1.86 has
// MouseDrawCursor at byte 192 instead: a write through 1.86's layout would hit another field of the host's
// object.

#include "host/imgui_types.h"

#include <cstddef>

namespace host::imgui {

// The declared fields, in order, each with its byte offset in the host's object: the one place they are
// written. FIELD(type, name, offset) is given each in turn, and GAP(first, end) the bytes from first up to
// end between them that the add-on leaves alone; the declaration and its checks below, and a stand-in host
// that fills the object from another ImGui version's, are made from this list.
// clang-format off
#define SOLMARA_IMGUI_IO_FIELDS(FIELD, GAP) \
    FIELD(ImGuiConfigFlags, ConfigFlags, 0x00) \
    FIELD(ImGuiBackendFlags, BackendFlags, 0x04) \
    FIELD(ImVec2, DisplaySize, 0x08) \
    FIELD(float, DeltaTime, 0x10) \
    FIELD(float, IniSavingRate, 0x14) \
    FIELD(const char*, IniFilename, 0x18) \
    FIELD(const char*, LogFilename, 0x20) \
    FIELD(void*, UserData, 0x28) \
    FIELD(ImFontAtlas*, Fonts, 0x30) \
    FIELD(float, FontGlobalScale, 0x38) \
    FIELD(bool, FontAllowUserScaling, 0x3C) \
    FIELD(ImFont*, FontDefault, 0x40) \
    FIELD(ImVec2, DisplayFramebufferScale, 0x48) \
    FIELD(bool, ConfigDockingNoSplit, 0x50) \
    FIELD(bool, ConfigDockingWithShift, 0x51) \
    FIELD(bool, ConfigDockingAlwaysTabBar, 0x52) \
    FIELD(bool, ConfigDockingTransparentPayload, 0x53) \
    FIELD(bool, ConfigViewportsNoAutoMerge, 0x54) \
    FIELD(bool, ConfigViewportsNoTaskBarIcon, 0x55) \
    FIELD(bool, ConfigViewportsNoDecoration, 0x56) \
    FIELD(bool, ConfigViewportsNoDefaultParent, 0x57) \
    FIELD(bool, MouseDrawCursor, 0x58) \
    GAP(0x059, 0x0CC) \
    FIELD(bool, WantTextInput, 0xCC) \
    GAP(0x0CD, 0x0E8) \
    FIELD(ImVec2, MouseDelta, 0xE8) \
    GAP(0x0F0, 0xE48) \
    FIELD(ImVec2, MousePos, 0xE48) \
    GAP(0xE50, 0xE58) \
    FIELD(float, MouseWheel, 0xE58) \
    GAP(0xE5C, 0xE68) \
    FIELD(bool, KeyCtrl, 0xE68) \
    FIELD(bool, KeyShift, 0xE69) \
    FIELD(bool, KeyAlt, 0xE6A)
// clang-format on

// Nothing, for a list's gaps or fields.
#define SOLMARA_IMGUI_IO_SKIP(...)

struct ImGuiIO {
#define SOLMARA_IMGUI_IO_DECLARE(type, name, offset) type name;
#define SOLMARA_IMGUI_IO_GAP(first, end) unsigned char gap##first[(end) - (first)];
    SOLMARA_IMGUI_IO_FIELDS(SOLMARA_IMGUI_IO_DECLARE, SOLMARA_IMGUI_IO_GAP)
#undef SOLMARA_IMGUI_IO_GAP
#undef SOLMARA_IMGUI_IO_DECLARE
    // ... up to imguiIoSize bytes in the host's object
};

// The size of the whole object in the host.
inline constexpr std::size_t imguiIoSize = 14624;

#define SOLMARA_IMGUI_IO_OFFSET(type, name, offset) static_assert(offsetof(ImGuiIO, name) == (offset));
SOLMARA_IMGUI_IO_FIELDS(SOLMARA_IMGUI_IO_OFFSET, SOLMARA_IMGUI_IO_SKIP)
#undef SOLMARA_IMGUI_IO_OFFSET
static_assert(sizeof(ImGuiIO) <= imguiIoSize);

} // namespace host::imgui
