#pragma once

// The host's registration entry points, exported by the host module under these names, and the event
// numbers the add-on handles. Declared here from what the add-on passes and reads.

#include "host/effect_runtime.h"

#include <cstdint>

namespace host {

using ModuleHandle = void*;

// The version of the add-on interface that the add-on registers with.
inline constexpr std::uint32_t addonApiVersion = 10;

namespace event {
inline constexpr std::uint32_t present = 75;        // once per presented frame
inline constexpr std::uint32_t reshadeOverlay = 81; // while the overlay draws, ImGui frame open
} // namespace event

// Both event handlers take the effect runtime first and read nothing else.
using EventHandler = void(EffectRuntime* runtime);
// An overlay callback; registered with a null title it is the add-on's settings page.
using OverlayCallback = void(EffectRuntime* runtime);

using RegisterAddon = bool(ModuleHandle addonModule, std::uint32_t apiVersion);
using UnregisterAddon = void(ModuleHandle addonModule);
using GetImGuiFunctionTable = const void*(std::uint32_t version);
using RegisterEvent = void(std::uint32_t event, void* handler);
using UnregisterEvent = void(std::uint32_t event, void* handler);
using RegisterOverlay = void(const char* title, OverlayCallback* callback);
using UnregisterOverlay = void(const char* title, OverlayCallback* callback);

namespace entryName {
inline constexpr const char* registerAddon = "ReShadeRegisterAddon";
inline constexpr const char* unregisterAddon = "ReShadeUnregisterAddon";
inline constexpr const char* getImGuiFunctionTable = "ReShadeGetImGuiFunctionTable";
inline constexpr const char* registerEvent = "ReShadeRegisterEvent";
inline constexpr const char* unregisterEvent = "ReShadeUnregisterEvent";
inline constexpr const char* registerOverlay = "ReShadeRegisterOverlay";
inline constexpr const char* unregisterOverlay = "ReShadeUnregisterOverlay";
} // namespace entryName

} // namespace host
