#include "addon/event_handlers.h"

namespace SolmaraAddon {

// The add-on's page in the host's overlay: start-up, the light window, the key shortcut, the camera tools'
// data.
void drawSettingsPage(host::EffectRuntime*) {}

} // namespace SolmaraAddon
