#include "lights/geometry/light_direction.h"

#include <cmath>

namespace SolmaraAddon {

std::optional<WorldVector> lightDirection(const std::array<float, 4>& orientation) noexcept {
    const std::optional<UnitQuaternion> q = unitQuaternion(orientation);
    if (!q) {
        return std::nullopt;
    }
    return rotate(*q, lightDirectionAxis);
}

std::optional<LightHeading> headingAlong(const WorldVector& direction, double yawWhenVertical) noexcept {
    const double x = direction[0], y = direction[1], z = direction[2];
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
        return std::nullopt;
    }
    const double across = std::hypot(x, y); // hypot neither overflows nor loses small lengths
    if (across == 0.0 && z == 0.0) {
        return std::nullopt;
    }
    // The yaw turns the axis Y, raised by the pitch to (0, cos p, sin p), to (-sin y cos p, cos y cos p, sin
    // p).
    LightHeading heading;
    heading.pitch = std::atan2(z, across);
    heading.yaw = across > 0.0 ? std::atan2(-x, y) : yawWhenVertical;
    return heading;
}

} // namespace SolmaraAddon
