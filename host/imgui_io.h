#pragma once

// What the host's GetIO returns: Dear ImGui 1.90's ImGuiIO (the docking branch, x86-64). The add-on writes
// only MouseDrawCursor; it reads the picture's size and the mouse. Only those fields and the ones before
// MouseDrawCursor are declared, the bytes between the others as gaps named by their first byte; the rest of
// the host's object stays the host's. Dear ImGui 1.86 has MouseDrawCursor at byte 192 instead: a write
// through 1.86's layout would hit another field of the host's object.

#include "host/imgui_types.h"

#include <cstddef>

namespace host::imgui {

// Bytes of the host's object that the add-on never touches.
template <std::size_t Count>
struct UnknownBytes {
    unsigned char bytes[Count];
};

// The declared fields, in order, each with its byte offset in the host's object: the one place they are
// written. FIELD(type, name, offset) is given each in turn; the declaration and its checks below, and a
// stand-in host that fills the object from another ImGui version's, are made from this list.
// clang-format off
#define SOLMARA_IMGUI_IO_FIELDS(FIELD) \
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
    FIELD(UnknownBytes<0xE8 - 0x59>, unknown059, 0x59) \
    FIELD(ImVec2, MouseDelta, 0xE8) \
    FIELD(UnknownBytes<0xE48 - 0xF0>, unknown0F0, 0xF0) \
    FIELD(ImVec2, MousePos, 0xE48) \
    FIELD(UnknownBytes<0xE58 - 0xE50>, unknownE50, 0xE50) \
    FIELD(float, MouseWheel, 0xE58) \
    FIELD(UnknownBytes<0xE69 - 0xE5C>, unknownE5C, 0xE5C) \
    FIELD(bool, KeyShift, 0xE69)
// clang-format on

struct ImGuiIO {
#define SOLMARA_IMGUI_IO_DECLARE(type, name, offset) type name;
    SOLMARA_IMGUI_IO_FIELDS(SOLMARA_IMGUI_IO_DECLARE)
#undef SOLMARA_IMGUI_IO_DECLARE
    // ... up to imguiIoSize bytes in the host's object
};

// The size of the whole object in the host.
inline constexpr std::size_t imguiIoSize = 14624;

#define SOLMARA_IMGUI_IO_OFFSET(type, name, offset) static_assert(offsetof(ImGuiIO, name) == (offset));
SOLMARA_IMGUI_IO_FIELDS(SOLMARA_IMGUI_IO_OFFSET)
#undef SOLMARA_IMGUI_IO_OFFSET
static_assert(sizeof(ImGuiIO) <= imguiIoSize);

} // namespace host::imgui
