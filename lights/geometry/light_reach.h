#pragma once

// What a light reaches in the game world, read from its component, in the fixed-point steps of positions:
//
// - a point light: the sphere of its "Radius" around it;
// - a spot: its cone from the light along the way it shines (lightDirection), whose sides are "Radius" long:
//   it reaches as far in every direction of its cone, so the cone ends where it meets the sphere of its
//   radius, in a circle; the inner cone ends on the same sphere;
// - an area light: its shape in its own orientation, facing along its axis Y: the rectangle of side A along
//   its X axis and side B along its Z axis; or, when its "Shape" is "Capsule", the capsule of its source
//   radius around a segment of its capsule length along X, seen across its face; and when it is a spot
//   capsule, its cone as a spot's.
//
// "Radius" and the area light's sizes are in the game's world units, the units of a position times the
// coordinate factor. Nothing is trusted: a light whose radius is not a positive number, or whose needed
// orientation, angles or sizes are not usable, reaches nothing that can be drawn.

#include "game/light_component.h"
#include "lights/geometry/cone_angles.h"
#include "lights/geometry/unit_quaternion.h"
#include "settings/picture_settings.h"

#include <optional>

namespace SolmaraAddon {

struct ReachCone {
    double length = 0.0; // of its sides, in steps
    SpotCone angles;
};

struct ReachArea {
    enum class Shape { rectangle, capsule };
    Shape shape = Shape::rectangle;
    double halfWidth = 0.0;  // along X: half side A, or half the capsule's length (between its ends' centres)
    double halfHeight = 0.0; // along Z: half side B; unused for a capsule
    double capsuleRadius = 0.0;
};

struct LightReach {
    WorldVector position{}; // steps
    WorldVector right{};    // the light's own axes in the world, of unit length
    WorldVector forward{};
    WorldVector up{};
    std::optional<double> sphereRadius; // a point light's, in steps
    std::optional<ReachCone> cone;      // a spot's, or a spot capsule's
    std::optional<ReachArea> area;      // an area light's shape
};

// What the light reaches, with the game camera's coordinate factor (world units a step) and the reading of
// cone angles in force; nothing when nothing of it can be drawn.
std::optional<LightReach> lightReach(const REDEngine::entLightComponent& light, float coordinateFactor,
                                     ConeAngleReading reading) noexcept;

} // namespace SolmaraAddon
