#include "lights/geometry/studio_geometry.h"

#include <cmath>
#include <numbers>

namespace SolmaraAddon {
namespace {

// Below this the camera's forward axis has no usable way on the ground: it looks straight up or down.
constexpr double flatEnough = 1e-9;

std::optional<WorldVector> onTheGround(const WorldVector& axis) noexcept {
    const double length = std::hypot(axis[0], axis[1]);
    if (!(length > flatEnough)) {
        return std::nullopt;
    }
    return WorldVector{axis[0] / length, axis[1] / length, 0.0};
}

double radians(double degrees) noexcept {
    return degrees * (std::numbers::pi / 180.0);
}

} // namespace

std::optional<WorldVector> cameraHeadingOnTheGround(const std::array<float, 4>& cameraOrientation) noexcept {
    const std::optional<UnitQuaternion> q = unitQuaternion(cameraOrientation);
    if (!q) {
        return std::nullopt;
    }
    const WorldVector forward = rotate(*q, {0.0, 1.0, 0.0});
    if (const std::optional<WorldVector> heading = onTheGround(forward)) {
        return heading;
    }
    // Straight down, the top of the picture points the way the camera faced before it tipped over; straight
    // up, the bottom does.
    const WorldVector up = rotate(*q, {0.0, 0.0, 1.0});
    const double sign = forward[2] < 0.0 ? 1.0 : -1.0;
    return onTheGround({sign * up[0], sign * up[1], 0.0});
}

WorldVector placeAroundTheSubject(const WorldVector& subject, const WorldVector& heading,
                                  const AroundTheSubject& around) noexcept {
    // From the subject toward the camera's side, turned by the azimuth about Z: a positive azimuth turns it
    // toward the camera's right, which is the heading turned a quarter turn clockwise seen from above.
    const double toCameraX = -heading[0];
    const double toCameraY = -heading[1];
    const double azimuth = radians(around.azimuthDegrees);
    const double c = std::cos(azimuth);
    const double s = std::sin(azimuth);
    const double wayX = toCameraX * c - toCameraY * s;
    const double wayY = toCameraX * s + toCameraY * c;
    const double elevation = radians(around.elevationDegrees);
    const double flat = around.distance * std::cos(elevation);
    return {subject[0] + flat * wayX, subject[1] + flat * wayY,
            subject[2] + around.distance * std::sin(elevation)};
}

} // namespace SolmaraAddon
