/*
 * Turns a spot's inner and outer angles from degrees into radians measured from the cone's axis,
 * refusing pairs that give no cone.
 */
#include "lights/geometry/cone_angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SolmaraAddon {

std::optional<double> coneHalfAngle(float degrees, ConeAngleReading reading) noexcept {
    // Tested before the clamp, which would turn infinity into 179 and let a NaN through.
    if (!std::isfinite(degrees)) {
        return std::nullopt;
    }
    const double held = std::clamp(static_cast<double>(degrees), 0.0, static_cast<double>(largestConeAngle));
    // A value of 60 gives 60 degrees under halfOpening, otherwise 30.
    const double half = reading == ConeAngleReading::halfOpening ? held : held * 0.5;
    return half * (std::numbers::pi / 180.0);
}

std::optional<SpotCone> spotCone(float innerDegrees, float outerDegrees, ConeAngleReading reading) noexcept {
    const std::optional<double> inner = coneHalfAngle(innerDegrees, reading);
    const std::optional<double> outer = coneHalfAngle(outerDegrees, reading);
    if (!inner || !outer) {
        return std::nullopt;
    }
    // Inner 60 with outer 40 gives an outer edge equal to the inner one.
    SpotCone cone{*inner, std::max(*inner, *outer)};
    if (!(cone.outer > 0.0)) {
        return std::nullopt;
    }
    return cone;
}

} // namespace SolmaraAddon
