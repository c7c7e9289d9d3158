#pragma once

#include "camera/camera_base.h"

#include <cstdint>

namespace Tavo::GameSpecific {

// The framework camera with the game's coordinate factor: the game keeps world positions as signed 32-bit
// fixed-point integers, and one integer step is coordinateFactor world units.
class Camera : public CameraBase {
public:
    Camera() noexcept = default;
    Camera(const Camera&) noexcept = default;
    Camera& operator=(const Camera&) noexcept = default;
    ~Camera() override;

    // The integer times the factor.
    float gameToWorld(std::int32_t coordinate) const noexcept;

    // The value divided by the factor when the factor is positive, the value itself otherwise, truncated
    // toward zero. Values beyond the integer range saturate and NaN gives 0.
    std::int32_t worldToGame(float worldUnits) const noexcept;

    float coordinateFactor = 0.0f; // 0 until the start-up reads the game's factor; light cameras keep 0
};

} // namespace Tavo::GameSpecific
