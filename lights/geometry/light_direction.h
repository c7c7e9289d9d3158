#pragma once

// The way a light shines. A spot light shines, and an area light's face looks, along the light's own forward
// axis Y as its orientation quaternion turns it: the way the game camera looked when the light was made at
// the camera, since a new light takes the camera's orientation. This is the one place that says so: the
// markers' direction line and "Aim at the camera" both take the direction from here.

#include "lights/geometry/unit_quaternion.h"

#include <array>
#include <optional>

namespace SolmaraAddon {

// The light's own axis it shines along, before its orientation turns it.
inline constexpr WorldVector lightDirectionAxis = {0.0, 1.0, 0.0};

// The direction in the world, of unit length; nothing for an orientation with a component that is not
// finite, or of length zero.
std::optional<WorldVector> lightDirection(const std::array<float, 4>& orientation) noexcept;

// The angles of the light's orientation camera (radians) that turn the light to shine along a direction:
// the roll about the direction axis itself comes first and does not move it, the pitch about X then raises
// the axis toward Z, the yaw about Z turns it round. The pitch lies from -pi/2 to pi/2, the yaw from -pi to
// pi.
struct LightHeading {
    double pitch = 0.0;
    double yaw = 0.0;
};

// The heading along `direction` (any length but zero, every component finite); nothing otherwise. Straight
// up or down every yaw will do, and `yawWhenVertical` is kept.
std::optional<LightHeading> headingAlong(const WorldVector& direction, double yawWhenVertical) noexcept;

} // namespace SolmaraAddon
