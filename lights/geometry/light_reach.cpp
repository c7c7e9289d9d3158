/*
 * Turns a light component's raw fields into the shapes that show its reach, measured in position
 * steps. lightReach first refuses an unusable factor or radius, then goes by light type: a point
 * light leaves early with a sphere, while a spot or area light also needs a usable orientation
 * before its cone or shape is worked out. The helpers answer an unusable value with an empty
 * optional, and lightReach decides whether that ends the light or drops only one part of it.
 */
#include "lights/geometry/light_reach.h"

#include "lights/geometry/light_direction.h"
#include "lights/geometry/light_position.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace SolmaraAddon {
namespace {

constexpr std::int32_t pointLight = 0;
constexpr std::int32_t spotLight = 1;
constexpr std::int32_t areaLight = 2;
constexpr std::int32_t capsuleShape = 1;

// Game memory is copied out, never read through a pointer of the field's type.
template <typename Field>
Field read(const Field& field) {
    Field value;
    std::memcpy(&value, &field, sizeof value);
    return value;
}

// A flag of the game's: any byte but 0 is set (the byte is not read as a bool, which must be 0 or 1).
bool isSet(const bool& flag) {
    std::uint8_t byte = 0;
    std::memcpy(&byte, &flag, sizeof byte);
    return byte != 0;
}

// A length in world units as steps, when it is positive and stays finite.
std::optional<double> positiveSteps(float worldUnits, double coordinateFactor) {
    const double steps = static_cast<double>(worldUnits) / coordinateFactor;
    // The negated comparison refuses NaN along with zero and negative lengths. With a factor of
    // 0.5, a length of 3 units passes as 6 steps.
    if (!(steps > 0.0) || !std::isfinite(steps)) {
        return std::nullopt;
    }
    return steps;
}

std::optional<ReachArea> areaShape(const REDEngine::entLightComponent& light, double factor) {
    ReachArea area;
    // Any shape value but the capsule's falls through to the rectangle below.
    if (read(light.shape) == capsuleShape) {
        const std::optional<double> radius = positiveSteps(read(light.sourceRadius), factor);
        const float length = read(light.capsuleLength);
        // The radius must be positive, but the length may be 0: both end centres then coincide and
        // the outline is a circle.
        if (!radius || !(length >= 0.0f) || !std::isfinite(length)) {
            return std::nullopt;
        }
        area.shape = ReachArea::Shape::capsule;
        area.capsuleRadius = *radius;
        area.halfWidth = static_cast<double>(length) / factor * 0.5;
        return std::isfinite(area.halfWidth) ? std::optional<ReachArea>(area) : std::nullopt;
    }
    const std::optional<double> sideA = positiveSteps(read(light.areaRectangleSideA), factor);
    const std::optional<double> sideB = positiveSteps(read(light.areaRectangleSideB), factor);
    if (!sideA || !sideB) {
        return std::nullopt;
    }
    area.halfWidth = *sideA * 0.5;
    area.halfHeight = *sideB * 0.5;
    return area;
}

} // namespace

std::optional<LightReach> lightReach(const REDEngine::entLightComponent& light, float coordinateFactor,
                                     ConeAngleReading reading) noexcept {
    if (!(coordinateFactor > 0.0f) || !std::isfinite(coordinateFactor)) {
        return std::nullopt;
    }
    const double factor = coordinateFactor;
    const std::optional<double> radius = positiveSteps(read(light.radius), factor);
    if (!radius) {
        return std::nullopt; // it reaches nothing
    }
    LightReach reach;
    const FixedPointPosition position = readLightPosition(light);
    reach.position = {static_cast<double>(position[0]), static_cast<double>(position[1]),
                      static_cast<double>(position[2])};
    const std::int32_t type = read(light.lightType);
    if (type == pointLight) {
        reach.sphereRadius = radius; // a point light shines every way: its orientation does not matter
        return reach;
    }
    if (type != spotLight && type != areaLight) {
        return std::nullopt;
    }
    std::array<float, 4> orientation;
    std::memcpy(orientation.data(), light.orientation, sizeof orientation);
    const std::optional<UnitQuaternion> q = unitQuaternion(orientation);
    if (!q) {
        return std::nullopt;
    }
    // The cone opens along forward; the area shape lies in the plane of right and up.
    reach.right = rotate(*q, {1.0, 0.0, 0.0});
    reach.forward = rotate(*q, lightDirectionAxis);
    reach.up = rotate(*q, {0.0, 0.0, 1.0});
    if (type == spotLight || isSet(light.spotlightCapsule)) {
        // Unusable angles end a spot, which has nothing else to show, but an area light goes on
        // with its shape alone.
        if (const std::optional<SpotCone> angles =
                spotCone(read(light.innerAngle), read(light.outerAngle), reading)) {
            // The radius is the length of the cone's sides, not its depth: 10 steps at an outer
            // angle of 60 degrees from the axis end at a depth of 5.
            reach.cone = ReachCone{*radius, *angles};
        } else if (type == spotLight) {
            return std::nullopt;
        }
    }
    if (type == areaLight) {
        reach.area = areaShape(light, factor);
        // A bad size drops only the shape; a cone found above still keeps the light.
        if (!reach.area && !reach.cone) {
            return std::nullopt;
        }
    }
    return reach;
}

} // namespace SolmaraAddon
