/*
 * Converts between the game's fixed-point coordinates and floating-point world units.
 */
#include "camera/camera.h"

#include "camera/truncate_to_int32.h"

namespace Tavo::GameSpecific {

Camera::~Camera() = default;

float Camera::gameToWorld(std::int32_t coordinate) const noexcept {
    return static_cast<float>(coordinate) * coordinateFactor;
}

std::int32_t Camera::worldToGame(float worldUnits) const noexcept {
    // A zero, negative or NaN factor fails this test, so nothing is ever divided by it.
    if (coordinateFactor > 0.0f) {
        return truncateToInt32(worldUnits / coordinateFactor);
    }
    return truncateToInt32(worldUnits);
}

} // namespace Tavo::GameSpecific
