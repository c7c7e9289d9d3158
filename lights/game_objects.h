#pragma once

// Lookups of the game's objects from the game-address table. Nothing is cached; each failure yields null.

#include "game/camera_system.h"
#include "game/type_registry.h"

#include <cstdint>
#include <string_view>

namespace SolmaraAddon {

REDEngine::CameraSystem* findCameraSystem();
void* findWorld();
REDEngine::LightClass* findLightClass();

// FNV-1a, 64 bits, over the bytes of a name: the key of the game's type registry.
constexpr std::uint64_t fnv1a64(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

} // namespace SolmaraAddon
