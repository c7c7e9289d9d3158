#include "addon/event_handlers.h"

#include "addon/addon_clock.h"
#include "addon/camera_tools_link.h"
#include "addon/module_lifetime.h"
#include "addon/notifications.h"
#include "addon/solmara_manager.h"
#include "host/gui.h"
#include "lights/history/light_history.h"
#include "lights/markers/light_markers_overlay.h"
#include "lights/markers/reach_overlay.h"
#include "lights/model/light_messages.h"
#include "lights/windows/history_controls.h"
#include "lights/windows/light_list_window.h"
#include "lights/windows/pick_keys.h"
#include "lightsets/automatic_save.h"
#include "platform/virtual_slot.h"
#include "settings/lights_off_key.h"
#include "settings/published_picture_settings.h"
#include "settings/settings_store.h"

#include <cstdint>
#include <string>

namespace SolmaraAddon {

void onOverlayFrame(host::EffectRuntime* runtime) {
    const ModuleEntry entry;
    if (!entry) {
        return; // the module is going
    }
    for (const std::string& message : takeLightMessages()) { // from this frame's present and the last overlay
        queueNotification(message);
    }
    // The add-on's clock, not this runtime's ImGui time: frames of several runtimes come in turn.
    const double now = addonClockSeconds();
    drawNotifications(now);
    automaticSave.frame(now, lightHistory.changes()); // a write is begun here, and made off this thread
    if (!showLightWindow) {
        letGoOfLightMarkers();
        return;
    }
    gui::ImGuiIO& io = gui::GetIO();
    io.MouseDrawCursor = true; // never set back: on hidden frames the host's value stands
    handleHistoryKeys(io);     // Dear ImGui's keyboard, never the runtime's key queries
    handlePickKeys(io);
    const PictureSettings before = pictureSettings.get();
    // The markers first: a light picked in the picture shows picked in the light window in the same frame.
    const auto* cameraToolsBlock = static_cast<const std::uint8_t*>(getDataFromCameraToolsBuffer());
    drawLightMarkers(cameraToolsBlock, runtime);
    drawLightListWindow(); // its close box may hide the window
    // After the editors: an outline shows a value changed in this frame, behind the markers all the same.
    drawWhatLightsReach(cameraToolsBlock);
    // Its "Show lights in the picture" and "Show what lights reach" are settings of the file, which the light
    // window cannot reach.
    if (const PictureSettings after = pictureSettings.get(); after != before) {
        saveSettings(solmaraManager.toggleBinding.get(), after, lightsOffBinding.get());
    }
    if (runtime != nullptr) { // without a runtime there is no table to call through
        platform::callSlot<host::runtimeSlot::afterLightWindow, void(host::EffectRuntime*)>(runtime);
    }
}

} // namespace SolmaraAddon
