#pragma once

// Lookups of the game's own objects from the game-address table: the camera system, the world object and
// the class object of the game's light component type. Nothing is cached, every call reads the game afresh,
// and each failure yields null without a word: the caller skips its step and asks again next frame.

#include "game/camera_system.h"
#include "game/fnv1a_hash.h"
#include "game/light_component.h"
#include "game/type_name.h"
#include "game/type_registry.h"

#include <cstdint>
#include <string_view>

namespace SolmaraAddon {

// The name the game files its light component class under, taken from our declaration of the type.
inline constexpr std::string_view lightClassName = unqualifiedTypeName<REDEngine::entLightComponent>();
static_assert(lightClassName == "entLightComponent");

inline constexpr std::uint64_t lightClassHash = fnv1a64(lightClassName);

// What the game's camera-system global holds (possibly null).
[[nodiscard]] REDEngine::CameraSystem* findCameraSystem() noexcept;

// The test that picks the world object among the registry's entries: the object lies strictly within
// 0x4000000000 bytes of its reference pointer on either side, in unsigned arithmetic that wraps, so that a
// reference below that distance (or within it of the top) has no window at all.
bool liesInWorldWindow(std::uint64_t object, std::uint64_t reference) noexcept;

// The world object at the end of the world entity registry chain: the first entry whose object lies in the
// address window around its reference pointer, else the first entry's object.
[[nodiscard]] void* findWorld() noexcept;

// The type registry's answer for the light component class, when it is a plausible address.
[[nodiscard]] REDEngine::LightClass* findLightClass() noexcept;

} // namespace SolmaraAddon
