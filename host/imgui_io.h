#pragma once

// What the host's GetIO returns: Dear ImGui 1.90's ImGuiIO (the docking branch, x86-64). The add-on writes
// only MouseDrawCursor, so only the fields up to it are declared; the rest of the host's object stays the
// host's. Dear ImGui 1.86 has MouseDrawCursor at byte 192 instead: a write through 1.86's layout would hit
// another field of the host's object.

#include "host/imgui_types.h"

#include <cstddef>

namespace host::imgui {

struct ImGuiIO {
    ImGuiConfigFlags ConfigFlags;         // 0x00
    ImGuiBackendFlags BackendFlags;       // 0x04
    ImVec2 DisplaySize;                   // 0x08
    float DeltaTime;                      // 0x10
    float IniSavingRate;                  // 0x14
    const char* IniFilename;              // 0x18
    const char* LogFilename;              // 0x20
    void* UserData;                       // 0x28
    ImFontAtlas* Fonts;                   // 0x30
    float FontGlobalScale;                // 0x38
    bool FontAllowUserScaling;            // 0x3C
    ImFont* FontDefault;                  // 0x40
    ImVec2 DisplayFramebufferScale;       // 0x48
    bool ConfigDockingNoSplit;            // 0x50
    bool ConfigDockingWithShift;          // 0x51
    bool ConfigDockingAlwaysTabBar;       // 0x52
    bool ConfigDockingTransparentPayload; // 0x53
    bool ConfigViewportsNoAutoMerge;      // 0x54
    bool ConfigViewportsNoTaskBarIcon;    // 0x55
    bool ConfigViewportsNoDecoration;     // 0x56
    bool ConfigViewportsNoDefaultParent;  // 0x57
    bool MouseDrawCursor;                 // 0x58
    // ... up to imguiIoSize bytes in the host's object
};

// The size of the whole object in the host.
inline constexpr std::size_t imguiIoSize = 14624;

static_assert(offsetof(ImGuiIO, ConfigFlags) == 0);
static_assert(offsetof(ImGuiIO, BackendFlags) == 4);
static_assert(offsetof(ImGuiIO, DisplaySize) == 8);
static_assert(offsetof(ImGuiIO, DeltaTime) == 16);
static_assert(offsetof(ImGuiIO, IniSavingRate) == 20);
static_assert(offsetof(ImGuiIO, IniFilename) == 24);
static_assert(offsetof(ImGuiIO, LogFilename) == 32);
static_assert(offsetof(ImGuiIO, UserData) == 40);
static_assert(offsetof(ImGuiIO, Fonts) == 48);
static_assert(offsetof(ImGuiIO, FontGlobalScale) == 56);
static_assert(offsetof(ImGuiIO, FontAllowUserScaling) == 60);
static_assert(offsetof(ImGuiIO, FontDefault) == 64);
static_assert(offsetof(ImGuiIO, DisplayFramebufferScale) == 72);
static_assert(offsetof(ImGuiIO, ConfigDockingNoSplit) == 80);
static_assert(offsetof(ImGuiIO, ConfigViewportsNoAutoMerge) == 84);
static_assert(offsetof(ImGuiIO, ConfigViewportsNoDefaultParent) == 87);
static_assert(offsetof(ImGuiIO, MouseDrawCursor) == 88);
static_assert(sizeof(ImGuiIO) <= imguiIoSize);

} // namespace host::imgui
