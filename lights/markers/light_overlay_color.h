#pragma once

// A light's colour as what is drawn over the picture for it takes it: Dear ImGui's ImU32,
// R | G << 8 | B << 16, with alpha 255.

#include "game/light_component.h"

#include <cstdint>
#include <cstring>

namespace SolmaraAddon {

inline std::uint32_t overlayColor(const REDEngine::entLightComponent& light) noexcept {
    std::uint8_t rgba[4];
    std::memcpy(rgba, light.color, sizeof rgba);
    return static_cast<std::uint32_t>(rgba[0]) | static_cast<std::uint32_t>(rgba[1]) << 8 |
           static_cast<std::uint32_t>(rgba[2]) << 16 | 0xFF000000u;
}

} // namespace SolmaraAddon
