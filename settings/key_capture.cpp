#include "settings/key_capture.h"

#include "settings/published_picture_settings.h"
#include "settings/settings_store.h"

namespace SolmaraAddon {

void finishCapture(bool accept, bool& capturing, KeyBinding& pendingBinding, KeyBinding& toggleBinding) {
    if (accept && capturing && pendingBinding.keyCode != 0) {
        toggleBinding.keyCode = pendingBinding.keyCode;
        toggleBinding.shift = pendingBinding.shift;
        toggleBinding.alt = pendingBinding.alt;
        toggleBinding.ctrl = pendingBinding.ctrl;
        toggleBinding.text = pendingBinding.text;
        saveSettings(toggleBinding, pictureSettings.get());
    }
    capturing = false;
    pendingBinding.clearKeys();
    pendingBinding.updateText();
}

} // namespace SolmaraAddon
