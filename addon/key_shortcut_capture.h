#pragma once

// The captures of a new toggle shortcut and of the lights-off key on the settings page, tied to the module's
// manager. At most one runs at a time.

#include "settings/key_binding.h"

#include <string>

namespace SolmaraAddon {

// The shortcut being captured; all zero whenever no capture is under way. Render thread only.
extern KeyBinding pendingBinding;

// Ends the capture on the manager: accepted with a captured key, the key becomes the toggle shortcut and
// is stored; the capture ends either way, but for a key that would fire together with the lights-off key,
// which is refused (captureRefusal) while the capture goes on.
void finishCapture(bool accept);

// Why the last "OK" of the capture under way was refused, shown under its field while it goes on; empty
// otherwise.
extern std::string captureRefusal;

// The lights-off key being captured, all zero whenever no such capture is under way, and its end: accepted
// with a captured key, the key becomes the lights-off key and is stored. Render thread only.
extern KeyBinding pendingLightsOffBinding;
void finishLightsOffCapture(bool accept);

} // namespace SolmaraAddon
