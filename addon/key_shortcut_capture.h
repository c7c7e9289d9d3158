#pragma once

// The captures of a new toggle shortcut and of the lights-off key on the settings page, tied to the module's
// manager. At most one runs at a time.

#include "settings/key_binding.h"

namespace SolmaraAddon {

// The shortcut being captured; all zero whenever no capture is under way. Render thread only.
extern KeyBinding pendingBinding;

// Ends the capture on the manager: accepted with a captured key, the key becomes the toggle shortcut and
// is stored; the capture ends either way.
void finishCapture(bool accept);

// The lights-off key being captured, all zero whenever no such capture is under way, and its end: accepted
// with a captured key, the key becomes the lights-off key and is stored. Render thread only.
extern KeyBinding pendingLightsOffBinding;
void finishLightsOffCapture(bool accept);

} // namespace SolmaraAddon
