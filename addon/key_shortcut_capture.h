#pragma once

// The capture of a new toggle shortcut on the settings page, tied to the module's manager.

#include "settings/key_binding.h"

namespace SolmaraAddon {

// The shortcut being captured; all zero whenever no capture is under way. Render thread only.
extern KeyBinding pendingBinding;

// Ends the capture on the manager: accepted with a captured key, the key becomes the toggle shortcut and
// is stored; the capture ends either way.
void finishCapture(bool accept);

} // namespace SolmaraAddon
