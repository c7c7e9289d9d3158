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

// The entry points' types (RegisterAddon, ...) and the names the host's module exports them under
// (entryName::registerAddon is "ReShadeRegisterAddon"), from the one list of them.
#define SOLMARA_HOST_ENTRY(Type, member, exportName, result, parameters, arguments)                          \
    using Type = result parameters;
#include "host/host_entry_list.h"

namespace entryName {
#define SOLMARA_HOST_ENTRY(Type, member, exportName, result, parameters, arguments)                          \
    inline constexpr const char* member = #exportName;
#include "host/host_entry_list.h"
} // namespace entryName

} // namespace host
