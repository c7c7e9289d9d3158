#pragma once

// A light component's position, copied in and out whole, as game memory is.

#include "game/light_component.h"
#include "lights/geometry/picture_projection.h"

#include <cstring>

namespace SolmaraAddon {

inline FixedPointPosition readLightPosition(const REDEngine::entLightComponent& light) {
    FixedPointPosition position;
    static_assert(sizeof position == sizeof light.position);
    std::memcpy(position.data(), light.position, sizeof position);
    return position;
}

inline void writeLightPosition(REDEngine::entLightComponent& light, const FixedPointPosition& position) {
    std::memcpy(light.position, position.data(), sizeof position);
}

} // namespace SolmaraAddon
