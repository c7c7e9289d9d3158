#include "addon/event_handlers.h"

#include "addon/notifications.h"
#include "addon/shared_state.h"

namespace SolmaraAddon {

void onOverlayFrame(host::EffectRuntime*) {
    drawNotifications();
    if (!showLightWindow) {
        return;
    }
    // The light list window and its editors are drawn here.
}

} // namespace SolmaraAddon
