#include "addon/event_handlers.h"

#include "addon/shared_state.h"
#include "addon/solmara_manager.h"
#include "lights/game_objects.h"

namespace SolmaraAddon {

void onPresent(host::EffectRuntime* runtime) {
    if (solmaraManager.toggleBinding.isTriggered(runtime)) {
        showLightWindow = !showLightWindow;
    }
    if (auto* found = findLightClass();
        found != nullptr && found != lightClass.load(std::memory_order_acquire)) {
        lightClass.store(found, std::memory_order_release);
    }
}

} // namespace SolmaraAddon
