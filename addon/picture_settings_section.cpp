#include "addon/picture_settings_section.h"

#include "addon/camera_tools_link.h"
#include "addon/solmara_manager.h"
#include "host/gui.h"
#include "lights/geometry/picture_projection.h"
#include "settings/lights_off_key.h"
#include "settings/published_picture_settings.h"
#include "settings/settings_store.h"

#include <cstdint>
#include <optional>

namespace SolmaraAddon {
namespace {

constexpr const char* const fieldOfViewSpans[] = {"Vertical", "Horizontal"};
constexpr const char* const coneAnglesAre[] = {"Full opening", "Half opening"};

} // namespace

void drawPictureSettingsHeader() {
    if (!gui::CollapsingHeader("Lights in the picture")) {
        return;
    }
    const PictureSettings before = pictureSettings.get();
    PictureSettings settings = before;

    gui::InputFloat("Field of view (degrees)", &settings.fieldOfViewDegrees, 1.0f, 5.0f, "%.1f");
    settings.fieldOfViewDegrees = clampFieldOfView(settings.fieldOfViewDegrees);
    int spans = settings.fieldOfViewAxis == FieldOfViewAxis::horizontal ? 1 : 0;
    if (gui::Combo("Field of view spans", &spans, fieldOfViewSpans, 2)) {
        settings.fieldOfViewAxis = spans == 1 ? FieldOfViewAxis::horizontal : FieldOfViewAxis::vertical;
    }

    // The camera tools know the game camera's field of view; the setting stands in while they give none.
    const std::optional<float> fromCameraTools =
        cameraToolsFieldOfView(static_cast<const std::uint8_t*>(getDataFromCameraToolsBuffer()));
    gui::Text("In use: %.1f degrees, %s",
              static_cast<double>(fromCameraTools.value_or(settings.fieldOfViewDegrees)),
              fromCameraTools ? "the camera tools' own" : "this setting");

    // How a spot's "Inner angle" and "Outer angle" are read, so that its outline meets its pool in the game.
    int reading = settings.coneAngles == ConeAngleReading::halfOpening ? 1 : 0;
    if (gui::Combo("Cone angles are", &reading, coneAnglesAre, 2)) {
        settings.coneAngles = reading == 1 ? ConeAngleReading::halfOpening : ConeAngleReading::fullOpening;
    }

    if (settings != before) {
        pictureSettings.set(settings);
        saveSettings(solmaraManager.toggleBinding.get(), settings, lightsOffBinding.get());
    }
}

} // namespace SolmaraAddon
