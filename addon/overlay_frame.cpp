#include "addon/event_handlers.h"

#include "addon/notifications.h"
#include "host/gui.h"
#include "lights/history_controls.h"
#include "lights/light_history.h"
#include "lights/light_list_window.h"
#include "lights/light_messages.h"
#include "lightsets/automatic_save.h"
#include "platform/virtual_slot.h"

#include <string>

namespace SolmaraAddon {

void onOverlayFrame(host::EffectRuntime* runtime) {
    for (const std::string& message : takeLightMessages()) { // from this frame's present and the last overlay
        queueNotification(message);
    }
    const double now = gui::GetTime();
    drawNotifications(now);
    automaticSave.frame(now, lightHistory.changes()); // a write is begun here, and made off this thread
    if (!showLightWindow) {
        return;
    }
    gui::ImGuiIO& io = gui::GetIO();
    io.MouseDrawCursor = true; // never set back: on hidden frames the host's value stands
    handleHistoryKeys(io);     // Dear ImGui's keyboard, never the runtime's key queries
    drawLightListWindow();     // its close box may hide the window
    if (runtime != nullptr) {  // without a runtime there is no table to call through
        platform::callSlot<host::runtimeSlot::afterLightWindow, void(host::EffectRuntime*)>(runtime);
    }
}

} // namespace SolmaraAddon
