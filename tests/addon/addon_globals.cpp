#include "addon_globals.h"

#include "addon/addon_clock.h"
#include "addon/camera_tools_link.h"
#include "addon/key_shortcut_capture.h"
#include "addon/light_sets_section.h"
#include "addon/module_entry.h"
#include "addon/notifications.h"
#include "addon/solmara_manager.h"
#include "addon/startup.h"
#include "addresses/address_table.h"
#include "camera/game_camera.h"
#include "diagnostics/globals.h"
#include "game/light_class.h"
#include "lights/history/light_edits.h"
#include "lights/history/light_history.h"
#include "lights/history/rig_steps.h"
#include "lights/markers/light_markers_overlay.h"
#include "lights/markers/light_selection.h"
#include "lights/markers/reach_overlay.h"
#include "lights/model/light_list.h"
#include "lights/model/light_messages.h"
#include "lights/windows/light_list_window.h"
#include "lightsets/automatic_save.h"
#include "sandbox/standins/host/stand_in_host.h"
#include "settings/published_picture_settings.h"

#ifndef _WIN32
#include "sandbox/standins/process/stand_in_process.h"
#endif

namespace addon_testing {

void resetAddonGlobals() {
    using namespace SolmaraAddon;
    // Comes before the resets because start-up sets shortcuts and picture settings from its own
    // thread: a run still going could overwrite values already put back below.
    waitForStartupRuns();
    resetStartupOfferForTesting();
    automaticSave.resetForTesting(); // a write under way ends first: it writes into the working folder
    solmaraManager.resetForTesting();
    pendingBinding = KeyBinding{}; // as loaded: no key and an empty text
    pendingLightsOffBinding = KeyBinding{};
    addressTable.resetForTesting();
    gameCamera.store(nullptr);
    lightClass.store(nullptr);
    showLightWindow = false;
    lightList.clear(); // the components, if any, belong to a stand-in game that is reset on its own
    pendingComponent = nullptr;
    lightHistory.forget();
    forgetPickedLights();
    resetLightMarkersForTesting();
    resetWhatLightsReachForTesting();
    // The same defaults that hold before start-up has read the settings file: markers shown, 60
    // degrees, vertical.
    pictureSettings.set(PictureSettings{});
    lightEdits.forget();
    rigRenaming.forget();
    takeLightMessages(); // dropped unread
    clearNotificationsForTesting();
    resetLightSetsSectionForTesting();
    resetCameraToolsLinkForTesting();
    resetModuleStateForTesting();
    resetAddonClockForTesting();
    sandbox::StandInHost::instance().reset();
    Tavo::Globals::instance().logFile.close();
#ifndef _WIN32
    sandbox::StandInProcess::instance().reset();
#endif
}

} // namespace addon_testing
