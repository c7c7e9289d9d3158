/*
 * Ends a shortcut capture by copying the pending binding into its target or dropping it. Both
 * finishing functions leave copy and reset to endCapture, and call saveSettings only when it
 * reports a copy. The lights-off path checks the key first, so a refusal returns before anything
 * is reset.
 */
#include "settings/key_capture.h"

#include "settings/lights_off_key.h"
#include "settings/published_picture_settings.h"
#include "settings/settings_store.h"

namespace SolmaraAddon {
namespace {

// Ends the capture; answers whether the captured shortcut was copied into `target`.
bool endCapture(bool accept, bool& capturing, KeyBinding& pendingBinding, KeyBinding& target) {
    // Worked out before the reset below clears its inputs; modifiers alone (keyCode 0) do not
    // commit.
    const bool commit = accept && capturing && pendingBinding.keyCode != 0;
    if (commit) {
        target.keyCode = pendingBinding.keyCode;
        target.shift = pendingBinding.shift;
        target.alt = pendingBinding.alt;
        target.ctrl = pendingBinding.ctrl;
        target.text = pendingBinding.text;
    }
    capturing = false;
    pendingBinding.clearKeys();
    // clearKeys leaves the text untouched, so it must be rebuilt after it.
    pendingBinding.updateText();
    return commit;
}

} // namespace

void finishCapture(bool accept, bool& capturing, KeyBinding& pendingBinding, KeyBinding& toggleBinding) {
    if (endCapture(accept, capturing, pendingBinding, toggleBinding)) {
        saveSettings(toggleBinding, pictureSettings.get(), lightsOffBinding.get());
    }
}

std::string finishLightsOffCapture(bool accept, bool& capturing, KeyBinding& pendingBinding,
                                   KeyBinding& lightsOffKey, const KeyBinding& toggleBinding) {
    // Same condition as the commit in endCapture, so a cancelled or empty capture is not refused
    // and still ends.
    if (accept && capturing && pendingBinding.keyCode != 0) {
        if (std::string problem = lightsOffKeyProblem(pendingBinding, toggleBinding); !problem.empty()) {
            return problem;
        }
    }
    if (endCapture(accept, capturing, pendingBinding, lightsOffKey)) {
        saveSettings(toggleBinding, pictureSettings.get(), lightsOffKey);
    }
    return {};
}

} // namespace SolmaraAddon
