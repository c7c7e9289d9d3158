#include "sandbox/app/render/scene_lights.h"

#include "sandbox/app/render/temperature_tint.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "settings/published_picture_settings.h"

#include <cmath>
#include <cstring>

namespace sandbox::app {

namespace {

constexpr float intensityScale = 1.0f / 100.0f;

} // namespace

Vec3 emittedColor(const SceneLight& light) noexcept {
    // dark() already catches a NaN intensity, since its comparison fails, but lets infinity
    // through; infinity times a channel of 0 would give NaN.
    if (light.dark() || !std::isfinite(light.intensity)) {
        return {0, 0, 0};
    }
    const Vec3 tint = temperatureTint(light.temperature);
    // Nothing caps the result: an intensity of 250 makes a channel of 0.5 with a tint of 1 come
    // out as 1.25.
    const float scale = light.intensity * intensityScale;
    return {light.color.x * tint.x * scale, light.color.y * tint.y * scale, light.color.z * tint.z * scale};
}

SceneLight sceneLightOf(const REDEngine::entLightComponent& component, float coordinateFactor,
                        SolmaraAddon::ConeAngleReading reading) noexcept {
    SceneLight light;
    // The factor applies to the position alone; radius, source radius, capsule length and sides
    // are taken over unscaled.
    light.position = {static_cast<float>(component.position[0]) * coordinateFactor,
                      static_cast<float>(component.position[1]) * coordinateFactor,
                      static_cast<float>(component.position[2]) * coordinateFactor};
    const Quaternion q = normalized({component.orientation[0], component.orientation[1],
                                     component.orientation[2], component.orientation[3]});
    // The component's own axes are x to the right, y forward and z up, turned here by its
    // normalised orientation.
    light.right = rotate(q, {1, 0, 0});
    light.forward = rotate(q, {0, 1, 0});
    light.up = rotate(q, {0, 0, 1});
    light.color = {component.color[0] / 255.0f, component.color[1] / 255.0f, component.color[2] / 255.0f};
    light.temperature = component.temperature;
    light.intensity = component.intensity;
    light.radius = component.radius;
    light.type = component.lightType;
    // Only a falloff of 0 means inverse squared; any other value turns it off.
    light.inverseSquaredFalloff = component.intensityFalloff == 0;
    light.cone = SolmaraAddon::spotCone(component.innerAngle, component.outerAngle, reading);
    light.shape = component.shape;
    light.sourceRadius = component.sourceRadius;
    light.capsuleLength = component.capsuleLength;
    light.sideA = component.areaRectangleSideA;
    light.sideB = component.areaRectangleSideB;
    light.twoSided = component.twoSided;
    light.spotlightCapsule = component.spotlightCapsule;
    return light;
}

std::vector<SceneLight> liveSceneLights(float coordinateFactor) {
    // Fetched once before the loop, so that the cones of one list share the same reading.
    const SolmaraAddon::ConeAngleReading reading = SolmaraAddon::pictureSettings.get().coneAngles;
    std::vector<SceneLight> lights;
    for (const void* block : StandInGame::instance().liveComponents()) {
        // The game's memory is read as the add-on writes it, through the component's declaration, copied
        // out so that nothing is read through a pointer of another type.
        REDEngine::entLightComponent component;
        // Copies the declared size of the component, so each block must be at least that large.
        std::memcpy(&component, block, sizeof component);
        if (component.world == nullptr) {
            continue;
        }
        lights.push_back(sceneLightOf(component, coordinateFactor, reading));
    }
    return lights;
}

} // namespace sandbox::app
