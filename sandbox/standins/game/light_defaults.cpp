/*
 * Builds the light component a newly constructed light starts from, as a plain value that the
 * caller receives by copy and may change freely.
 */
#include "sandbox/standins/game/light_defaults.h"

namespace sandbox {

REDEngine::entLightComponent lightConstructorDefaults() noexcept {
    // Value-initialised, so a field not set below holds zero or its declared default, not stray
    // memory.
    REDEngine::entLightComponent light{};
    light.orientation[3] = 1.0f; // the identity quaternion
    light.autoHideDistance = 50.0f;
    light.color[0] = 255;
    light.color[1] = 255;
    light.color[2] = 255;
    light.color[3] = 255;
    light.temperature = 6500.0f;
    light.radius = 5.0f;
    light.intensity = 100.0f;
    light.lightType = 0;
    light.globalIlluminationScale = 255;
    light.envProbesScale = 255;
    light.sceneSpecularScale = 255;
    light.volumetricFogScale = 128;
    light.useInTransparents = true;
    light.useInParticles = true;
    light.sceneDiffuse = true;
    light.fadeDistance = 40.0f;
    light.fadeRange = 5.0f;
    light.softnessMode = 2;
    // unk17C and unk198 are among the fields that differ on purpose from the add-on's settings:
    // with equal values a test could not tell whether the add-on wrote them.
    light.unk17C = 0;
    light.raytracingRadius = 0.5f;
    light.unk198 = 2;
    light.overrideGlobalIlluminationScaleForPathTracing = true;
    light.raytracingIntensityScale = 1.0f;
    light.innerAngle = 20.0f;
    light.outerAngle = 30.0f;
    light.shadowAngle = 1.0f;
    light.shadowRadius = 0.1f;
    light.softness = 2.0f;
    light.sourceRadius = 0.05f;
    light.areaRectangleSideA = 1.0f;
    light.areaRectangleSideB = 1.0f;
    return light;
}

} // namespace sandbox
