#pragma once

// Lights turned together about a vertical axis (the world's Z) through a point, as a rig is turned on the
// floor of a studio: each light's place goes round the axis and its orientation turns with it, so that
// every light keeps shining where it shone relative to the others.

#include "lights/geometry/picture_projection.h"
#include "lights/geometry/unit_quaternion.h"

#include <array>
#include <optional>

namespace SolmaraAddon {

// The turn by `radians` about Z, counter-clockwise seen from above.
UnitQuaternion turnAboutZ(double radians) noexcept;

// The position turned about the vertical axis through `centre` (steps), rounded to the nearest step;
// nothing when it would leave the fixed-point range or the angle is not finite.
std::optional<FixedPointPosition> positionTurnedAboutZ(const FixedPointPosition& position,
                                                       const WorldVector& centre, double radians) noexcept;

// The orientation turned by the same turn (the turn applied after the light's own); an orientation that
// cannot be made unit length (a component not finite, or of length zero) is left as it is, since it has no
// way to turn.
std::array<float, 4> orientationTurnedAboutZ(const std::array<float, 4>& orientation,
                                             double radians) noexcept;

} // namespace SolmaraAddon
