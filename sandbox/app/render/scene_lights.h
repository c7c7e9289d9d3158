#pragma once

// The lights as the renderer draws them, read from the game's live light components: where each stands
// and faces, and its colour, intensity, reach, type and shape, in world units. A spot's cone is read as the
// add-on reads it (lights/geometry/cone_angles.h), with the reading of its cone angles in force, so that
// the pool the renderer lights and the outline the add-on draws have one cone.

#include "game/light_component.h"
#include "lights/geometry/cone_angles.h"
#include "sandbox/standins/world/vector_math.h"
#include "settings/picture_settings.h"

#include <optional>
#include <vector>

namespace sandbox::app {

struct SceneLight {
    Vec3 position;
    Vec3 right;
    Vec3 forward; // a spot shines along it; an area light's face looks along it
    Vec3 up;
    Vec3 color;            // 0 to 1 a channel
    float temperature = 0; // kelvin; it tints the colour (temperature_tint.h)
    float intensity = 0;
    float radius = 0; // how far it reaches
    int type = 0;     // 0 point, 1 spot, 2 area
    bool inverseSquaredFalloff = true;
    // A spot's cone, the half angles in radians; none when its angles light nothing.
    std::optional<SolmaraAddon::SpotCone> cone;
    int shape = 0; // 0 sphere, 1 capsule
    float sourceRadius = 0;
    float capsuleLength = 0;
    float sideA = 0;
    float sideB = 0;
    bool twoSided = false;
    bool spotlightCapsule = false;

    bool dark() const noexcept { return !(intensity > 0.0f) || !(radius > 0.0f); }
};

// What the light glows with, a linear factor a channel: its colour, tinted by its temperature
// (temperature_tint.h), times its intensity over 100, so that the game's default intensity gives the tinted
// colour itself; black for a dark light.
Vec3 emittedColor(const SceneLight& light) noexcept;

SceneLight sceneLightOf(const REDEngine::entLightComponent& component, float coordinateFactor,
                        SolmaraAddon::ConeAngleReading reading) noexcept;

// The components the stand-in game holds alive and that belong to a world, in construction order, their
// cones read as the add-on's picture settings say. A light being prepared in "New light" is constructed but
// in no world yet, so the game does not show it.
std::vector<SceneLight> liveSceneLights(float coordinateFactor);

} // namespace sandbox::app
