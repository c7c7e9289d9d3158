#pragma once

#include "settings/key_binding.h"

#include <string>

namespace SolmaraAddon {

// Ends a shortcut capture. When accepted while capturing and a key was captured, the captured shortcut
// becomes the toggle shortcut and is stored, beside the picture settings and the lights-off key in force. In
// every case the capture ends and the pending binding is cleared (it reads "Press a key" again).
void finishCapture(bool accept, bool& capturing, KeyBinding& pendingBinding, KeyBinding& toggleBinding);

// The same rules for a capture of the lights-off key: accepted with a captured key, it becomes the
// lights-off key and is stored beside the toggle shortcut and the picture settings in force. A captured key
// that cannot be the lights-off key beside the toggle shortcut (lightsOffKeyProblem) is refused: the capture
// goes on with it shown, and the answer says why; otherwise the answer is empty.
[[nodiscard]] std::string finishLightsOffCapture(bool accept, bool& capturing, KeyBinding& pendingBinding,
                                                 KeyBinding& lightsOffKey, const KeyBinding& toggleBinding);

} // namespace SolmaraAddon
