/*
 * Edits a copy of the published picture settings and, only when the copy ends up different,
 * publishes it and saves it.
 */
#include "addon/studio_settings_section.h"

#include "addon/solmara_manager.h"
#include "host/gui.h"
#include "settings/lights_off_key.h"
#include "settings/published_picture_settings.h"
#include "settings/settings_store.h"

namespace SolmaraAddon {

void drawStudioSettingsHeader() {
    if (!gui::CollapsingHeader("Studio setups")) {
        return;
    }
    const PictureSettings before = pictureSettings.get();
    PictureSettings settings = before;
    gui::InputFloat("Subject distance", &settings.subjectDistance, 0.1f, 1.0f, "%.2f");
    // Clamped before the comparison below, so what is published and saved is the clamped distance,
    // not the raw entry.
    settings.subjectDistance = clampSubjectDistance(settings.subjectDistance);
    gui::Text("%s", "In metres in front of the camera: where \"Place\" sets up the lights while no single "
                    "light is picked.");
    if (settings != before) {
        pictureSettings.set(settings);
        // The save also takes both key bindings, passed as they currently stand.
        saveSettings(solmaraManager.toggleBinding.get(), settings, lightsOffBinding.get());
    }
}

} // namespace SolmaraAddon
