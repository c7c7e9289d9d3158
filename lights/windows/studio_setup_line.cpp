/*
 * Each frame draws the row and acts on its clicks in the same call. The combo writes chosenSetup,
 * the one state kept here; the intensity is copied from pictureSettings, edited and set back. A
 * click on Place goes through place(), which gathers the subject, the distance and the intensity
 * into one step and then picks the lights made. Tooltip and placing both ask subjectLight(), so
 * the text names what a click would use.
 */
#include "lights/windows/studio_setup_line.h"

#include "camera/game_camera.h"
#include "host/gui.h"
#include "lights/history/rig_steps.h"
#include "lights/history/studio_steps.h"
#include "lights/markers/light_selection.h"
#include "lights/model/light_list.h"
#include "lights/model/light_name.h"
#include "lights/model/studio_setups.h"
#include "settings/published_picture_settings.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace SolmaraAddon {
namespace {

constexpr float setupComboWidth = 130.0f;
constexpr float keyIntensityWidth = 110.0f;

// An index into the names and into the setups alike, so both lists must keep the same order.
int chosenSetup = 0; // the combo's item; the setup chosen last in this game session

// The light that is the subject: the one picked, when exactly one is.
std::optional<LightId> subjectLight() {
    const std::vector<LightId> picked = pickedLights();
    return picked.size() == 1 ? std::optional(picked.front()) : std::nullopt;
}

// A picked light that the list no longer holds falls through to the camera's text.
std::string subjectText(const std::optional<LightId>& light, float distance) {
    if (light) {
        if (const std::optional<std::size_t> place = placeOfLight(*light)) {
            return "around " + lightLabel(lightList[*place]);
        }
    }
    char text[64];
    // A distance of 2.5 gives "2.5 m in front of the camera"; snprintf cuts a longer text to the
    // buffer.
    std::snprintf(text, sizeof text, "%.1f m in front of the camera", static_cast<double>(distance));
    return text;
}

void place(const StudioSetup& setup, const REDEngine::CameraSystem* cameraSystem) {
    // Taken once, so that distance and intensity come from the same state of the settings.
    const PictureSettings settings = pictureSettings.get();
    SetupSubject subject;
    subject.light = subjectLight();
    subject.distanceInFront = settings.subjectDistance;
    const Tavo::GameSpecific::Camera* camera = gameCamera.load(std::memory_order_acquire);
    const PlacedSetup placed = placeStudioSetupAsAStep(setup, subject, settings.keyIntensity, cameraSystem,
                                                       camera != nullptr ? camera->coordinateFactor : 0.0f);
    // When nothing was placed, the player's selection stays as it was.
    if (!placed.lights.empty()) {
        pickLights(placed.lights); // to be moved and turned by a marker at once
    }
}

} // namespace

void drawStudioSetupLine(const REDEngine::CameraSystem* cameraSystem) {
    const auto setups = studioSetups();
    const auto names = studioSetupNames();
    gui::PushItemWidth(setupComboWidth);
    static_cast<void>(gui::Combo("Studio setup", &chosenSetup, names.data(), static_cast<int>(names.size())));
    gui::PopItemWidth();
    // Checked in each frame before the index is used below; an item beyond the setups falls back
    // to the first.
    if (chosenSetup < 0 || static_cast<std::size_t>(chosenSetup) >= setups.size()) {
        chosenSetup = 0;
    }
    gui::SameLine();
    PictureSettings settings = pictureSettings.get();
    gui::PushItemWidth(keyIntensityWidth);
    if (gui::InputFloat("Key intensity", &settings.keyIntensity, 10.0f, 100.0f, "%.0f")) {
        // Kept in the settings file by the overlay frame, which sees the setting change.
        settings.keyIntensity = clampKeyIntensity(settings.keyIntensity);
        pictureSettings.set(settings);
    }
    gui::PopItemWidth();
    gui::SameLine();
    const StudioSetup& setup = setups[static_cast<std::size_t>(chosenSetup)];
    // The click is only remembered here: the hover test below asks about the item drawn last,
    // which must still be this button, and the tooltip must name the subject before place()
    // changes the selection.
    const bool placing = gui::Button("Place");
    if (gui::IsItemHovered(gui::hoveredFlags::delayShort)) {
        const std::string tooltip = "Place " + std::string(setup.name) + " " +
                                    subjectText(subjectLight(), pictureSettings.get().subjectDistance);
        gui::SetTooltip("%s", tooltip.c_str());
    }
    if (placing) {
        place(setup, cameraSystem);
    }
    gui::SameLine();
    // Asked after place(), so the button goes by the selection as a click on Place left it.
    if (!severalLightsPicked()) {
        gui::BeginDisabled();
        static_cast<void>(gui::Button("Make a rig")); // a disabled button is never clicked
        gui::EndDisabled();
    } else if (gui::Button("Make a rig")) {
        static_cast<void>(makeRigAsAStep(pickedLights()));
    }
}

void resetStudioSetupLineForTesting() noexcept {
    chosenSetup = 0;
}

} // namespace SolmaraAddon
