#include "addon/event_handlers.h"

#include "addon/module_lifetime.h"
#include "addon/solmara_manager.h"
#include "game/game_objects.h"
#include "game/light_class.h"
#include "lights/history/control_steps.h"
#include "lights/model/follow_at_its_place.h"
#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"
#include "lights/windows/light_list_window.h"
#include "settings/lights_off_key.h"

namespace SolmaraAddon {

void onPresent(host::EffectRuntime* runtime) {
    const ModuleEntry entry;
    if (!entry) {
        return; // the module is going
    }
    if (solmaraManager.toggleBinding.isTriggered(runtime)) {
        showLightWindow = !showLightWindow;
    }
    if (lightsOffBinding.isTriggeredWithAKey(runtime)) {
        switchLightsForALook(); // as the light window's "Lights off" / "Lights on", shown or not
    }

    // The lights are tied to the class and world of the running game only while the class is found; a frame
    // without it leaves them as they are.
    if (auto* found = findLightClass(); found != nullptr) {
        if (found != lightClass.load(std::memory_order_acquire)) {
            lightClass.store(found, std::memory_order_release);
        }
        void* const world = findWorld(); // null is stored too
        for (LightRecord& record : lightList) {
            if (record.component != nullptr) {
                record.component->world = world;
            }
        }
    }

    // Stuck lights follow the camera even while the light window is hidden.
    const REDEngine::CameraSystem* cameraSystem = findCameraSystem();
    for (LightRecord& record : lightList) {
        followCamera(record, cameraSystem);
    }
}

} // namespace SolmaraAddon
