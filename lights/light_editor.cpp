#include "lights/light_editor.h"

#include "addon/shared_state.h"
#include "camera/angle_wrap.h"
#include "host/gui.h"
#include "lights/light_operations.h"

#include <cstdint>

namespace SolmaraAddon {
namespace {

using REDEngine::entLightComponent;

constexpr const char* lightTypes[] = {"Point", "Spot", "Area"};
constexpr const char* falloffs[] = {"Inverse squared", "None"};
constexpr const char* areaShapes[] = {"Sphere", "Capsule"};
constexpr const char* softnessModes[] = {"Extra Soft", "Soft", "Default", "Sharp", "Extra Sharp"};
constexpr int spotLight = 1;
constexpr int areaLight = 2;
constexpr std::uint8_t contactShadowsOn = 3;
constexpr gui::ImGuiHoveredFlags shortHoverDelay = gui::hoveredFlags::delayShort;

template <std::size_t Count>
constexpr int itemCount(const char* const (&)[Count]) {
    return static_cast<int>(Count);
}

void sectionHeader(const char* title) {
    gui::NewLine();
    gui::Text("%s", title);
    gui::Separator();
}

bool dragFloat(const char* label, float& field, float speed, float low, float high, const char* format) {
    return gui::DragFloat(label, &field, speed, low, high, format, 0);
}

// The 8-bit fields are edited through a 32-bit copy whose low byte is written back on every frame.
bool dragUnsignedByte(const char* label, std::uint8_t& field) {
    int value = field;
    const bool changed = gui::DragInt(label, &value, 1.0f, 0, 255, "%d", 0);
    field = static_cast<std::uint8_t>(value & 0xFF);
    return changed;
}

bool dragSignedByte(const char* label, std::int8_t& field) {
    int value = field;
    const bool changed = gui::DragInt(label, &value, 1.0f, -127, 127, "%d", 0);
    field = static_cast<std::int8_t>(static_cast<std::uint8_t>(value & 0xFF));
    return changed;
}

bool comboOverByte(const char* label, std::uint8_t& field, const char* const items[], int count) {
    int value = field;
    const bool changed = gui::Combo(label, &value, items, count);
    field = static_cast<std::uint8_t>(value & 0xFF);
    return changed;
}

bool drawPosition(entLightComponent& light) {
    sectionHeader("Position");
    const Tavo::GameSpecific::Camera* camera = gameCamera.load(std::memory_order_acquire);
    float shown[3] = {0.0f, 0.0f, 0.0f};
    if (camera != nullptr) {
        for (int i = 0; i < 3; ++i) {
            shown[i] = camera->gameToWorld(light.position[i]);
        }
    }
    const bool changed = gui::DragFloat3("X, Y, Z", shown, 0.01f, 0.0f, 0.0f, "%.3f", 0);
    if (gui::IsItemHovered(shortHoverDelay)) {
        gui::SetTooltip("%s", "Click and hold left mouse button and drag to change the values.\n"
                              "Hold shift or alt to go faster/slower.");
    }
    if (changed) {
        // The conversion saturates at the fixed-point range, so no typed value is undefined to store.
        for (int i = 0; i < 3; ++i) {
            light.position[i] = camera != nullptr ? camera->worldToGame(shown[i]) : 0;
        }
    }
    return changed;
}

bool angleSlider(const char* label, float& angle) {
    const bool changed = gui::SliderFloat(label, &angle, 0.0f, Tavo::twoPi, "%.3f", 0);
    angle = Tavo::wrapAngle(angle);
    return changed;
}

bool drawOrientation(LightRecord& record) {
    sectionHeader("Orientation");
    Tavo::GameSpecific::Camera& camera = record.orientationCamera;
    bool changed = angleSlider("Pitch", camera.pitch);
    changed = angleSlider("Yaw", camera.yaw) || changed;
    changed = angleSlider("Roll", camera.roll) || changed;
    if (changed) {
        const Tavo::Quaternion q = camera.orientationFromAngles();
        camera.orientation = q;
        camera.position = camera.currentPosition();
        camera.moved = false;
        camera.movementOffset = Tavo::Vector3{0.0f, 0.0f, 0.0f};
        record.component->orientation[0] = q.x;
        record.component->orientation[1] = q.y;
        record.component->orientation[2] = q.z;
        record.component->orientation[3] = q.w;
    }
    return changed;
}

bool drawAspects(entLightComponent& light, ColorChannels& color) {
    sectionHeader("Color and light aspects");
    bool changed = false;
    if (gui::ColorPicker3("Color", color.data(), 0)) {
        storeColor(light, color);
        changed = true;
    }
    changed = dragFloat("Auto-hide distance", light.autoHideDistance, 0.1f, 0.0f, 500.0f, "%.1f") || changed;
    changed = dragFloat("Temperature", light.temperature, 1.0f, 0.0f, 25000.0f, "%.0f") || changed;
    changed = dragFloat("Intensity", light.intensity, 1.0f, 0.0f, 100000.0f, "%.3f") || changed;
    changed =
        dragFloat("Raytracing intensity scale", light.raytracingIntensityScale, 0.1f, 0.0f, 20.0f, "%.3f") ||
        changed;
    changed = dragFloat("Radius", light.radius, 0.1f, 0.0f, 20.0f, "%.3f") || changed;
    changed = dragUnsignedByte("Global illumination scale", light.globalIlluminationScale) || changed;
    changed = gui::Checkbox("Override global illumination scale for Path Tracing",
                            &light.overrideGlobalIlluminationScaleForPathTracing) ||
              changed;
    changed = dragUnsignedByte("Env probes scale", light.envProbesScale) || changed;
    changed = dragUnsignedByte("Scene Specular scale", light.sceneSpecularScale) || changed;
    changed = dragUnsignedByte("Volumetric fog scale", light.volumetricFogScale) || changed;
    changed =
        comboOverByte("Light intensity falloff", light.intensityFalloff, falloffs, itemCount(falloffs)) ||
        changed;
    changed = dragSignedByte("Roughness bias", light.roughnessBias) || changed;
    return changed;
}

bool drawAngles(entLightComponent& light) {
    bool changed = dragFloat("Inner angle", light.innerAngle, 1.0f, 0.0f, 179.0f, "%.3f");
    changed = dragFloat("Outer angle", light.outerAngle, 1.0f, 0.0f, 179.0f, "%.3f") || changed;
    changed = dragFloat("Softness", light.softness, 0.1f, 0.0f, 100.0f, "%.1f") || changed;
    changed = dragFloat("Shadow angle", light.shadowAngle, 0.1f, -1.0f, 179.0f, "%.3f") || changed;
    changed = dragFloat("Shadow radius", light.shadowRadius, 0.1f, 0.0f, 20.0f, "%.3f") || changed;
    return changed;
}

bool drawTypeSection(entLightComponent& light) {
    if (light.lightType == spotLight) {
        sectionHeader("Spotlight settings");
        return drawAngles(light);
    }
    if (light.lightType != areaLight) {
        return false;
    }
    sectionHeader("Arealight settings");
    bool changed = gui::Combo("Shape", &light.shape, areaShapes, itemCount(areaShapes));
    changed = dragFloat("Source radius", light.sourceRadius, 0.01f, 0.01f, 2.5f, "%.2f") || changed;
    changed = dragFloat("Capsule length", light.capsuleLength, 0.01f, 0.05f, 10.0f, "%.2f") || changed;
    if (light.spotlightCapsule) { // tested before its checkbox: the angles appear from the next frame
        changed = drawAngles(light) || changed;
    }
    changed =
        gui::InputFloat("Area rectangle side A", &light.areaRectangleSideA, 0.0f, 0.0f, "%.3f", 0) || changed;
    changed =
        gui::InputFloat("Area rectangle side B", &light.areaRectangleSideB, 0.0f, 0.0f, "%.3f", 0) || changed;
    changed = gui::Checkbox("Two sided", &light.twoSided) || changed;
    changed = gui::Checkbox("Spotlight capsule", &light.spotlightCapsule) || changed;
    return changed;
}

bool drawShadows(entLightComponent& light) {
    sectionHeader("Shadow settings");
    bool changed = dragFloat("Fade distance", light.fadeDistance, 1.0f, 0.0f, 1000.0f, "%.3f");
    changed = dragFloat("Fade range", light.fadeRange, 1.0f, 0.0f, 1000.0f, "%.3f") || changed;
    int softnessMode = light.softnessMode;
    changed = gui::Combo("Softness mode", &softnessMode, softnessModes, itemCount(softnessModes)) || changed;
    light.softnessMode = softnessMode;
    changed = gui::Checkbox("Enable local shadows", &light.enableLocalShadows) || changed;
    bool contactShadows = light.useContactShadows == contactShadowsOn;
    changed = gui::Checkbox("Use contact shadows", &contactShadows) || changed;
    light.useContactShadows = contactShadows ? contactShadowsOn : 0; // written on every frame
    changed = dragFloat("Raytracing radius (PCSS emu)", light.raytracingRadius, 0.001f, 0.0f, 1.0f, "%.3f") ||
              changed;
    return changed;
}

bool drawToggles(entLightComponent& light) {
    sectionHeader("Toggles");
    bool changed = gui::Checkbox("Use in transparents", &light.useInTransparents);
    changed = gui::Checkbox("Use in particles", &light.useInParticles) || changed;
    changed = gui::Checkbox("Scene diffuse", &light.sceneDiffuse) || changed;
    changed = gui::Checkbox("Directional", &light.directional) || changed;
    changed = gui::Checkbox("Clamp attenuation", &light.clampAttenuation) || changed;
    changed = gui::Checkbox("Allow distant light", &light.allowDistantLight) || changed;
    return changed;
}

} // namespace

bool drawLightEditor(LightRecord& record, bool creationMode) {
    if (record.component == nullptr) {
        return false;
    }
    entLightComponent& light = *record.component;
    ColorChannels color = colorToChannels(light); // taken once, at the start of the call

    if (!creationMode) {
        if (gui::Checkbox("Stick light to camera", &record.stickToCamera)) {
            syncOrientation(record, true); // its change does not count as an edit
        }
        gui::Separator();
    }
    bool changed = gui::Combo("Type", &light.lightType, lightTypes, itemCount(lightTypes));
    if (!creationMode) {
        changed = drawPosition(light) || changed;
        changed = drawOrientation(record) || changed;
    }
    changed = drawAspects(light, color) || changed;
    gui::NewLine();
    changed = drawTypeSection(light) || changed;
    changed = drawShadows(light) || changed;
    changed = drawToggles(light) || changed;
    return changed;
}

} // namespace SolmaraAddon
