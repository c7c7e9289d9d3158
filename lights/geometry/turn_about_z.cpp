/*
 * Turns a light's place and its orientation by one angle about a vertical axis: the place by a
 * plane rotation around the centre, the orientation by a quaternion product.
 */
#include "lights/geometry/turn_about_z.h"

#include <cmath>

namespace SolmaraAddon {

UnitQuaternion turnAboutZ(double radians) noexcept {
    // Half the angle goes in: a quarter turn gives z and w of about 0.707, which rotate() takes as
    // X to Y.
    return {0.0, 0.0, std::sin(radians * 0.5), std::cos(radians * 0.5)};
}

std::optional<FixedPointPosition> positionTurnedAboutZ(const FixedPointPosition& position,
                                                       const WorldVector& centre, double radians) noexcept {
    if (!std::isfinite(radians)) {
        return std::nullopt;
    }
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // Relative to the centre: a quarter turn about (10, 0) takes (13, 0) to (10, 3).
    const double x = static_cast<double>(position[0]) - centre[0];
    const double y = static_cast<double>(position[1]) - centre[1];
    return toFixedPointPosition(
        {centre[0] + x * c - y * s, centre[1] + x * s + y * c, static_cast<double>(position[2])});
}

std::array<float, 4> orientationTurnedAboutZ(const std::array<float, 4>& orientation,
                                             double radians) noexcept {
    const std::optional<UnitQuaternion> own = unitQuaternion(orientation);
    if (!own || !std::isfinite(radians)) {
        return orientation;
    }
    return toGameOrientation(turnAboutZ(radians) * *own);
}

} // namespace SolmaraAddon
