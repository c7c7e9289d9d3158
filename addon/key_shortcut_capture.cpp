/*
 * Ends the settings page's two key captures: each works on a copy of the stored binding, hands it
 * to the overload of the same name that takes the capture's state, and stores the copy back, with
 * both sharing one refusal text.
 */
#include "addon/key_shortcut_capture.h"

#include "addon/solmara_manager.h"
#include "settings/key_capture.h"
#include "settings/lights_off_key.h"

namespace SolmaraAddon {

KeyBinding pendingBinding;
KeyBinding pendingLightsOffBinding;
std::string captureRefusal;

void finishCapture(bool accept) {
    // Cancelling, or accepting while the key code is still 0, skips the clash check and goes
    // straight on to end the capture.
    if (accept && solmaraManager.capturing && pendingBinding.keyCode != 0) {
        captureRefusal = toggleKeyProblem(pendingBinding, lightsOffBinding.get());
        if (!captureRefusal.empty()) {
            // Leaves before the capturing flag, pending key or stored shortcut is touched, so the
            // capture goes on.
            return;
        }
    }
    captureRefusal.clear();
    // The shortcut is changed on a copy and published whole: the per-frame test reads it without a lock.
    KeyBinding toggle = solmaraManager.toggleBinding.get();
    finishCapture(accept, solmaraManager.capturing, pendingBinding, toggle);
    solmaraManager.toggleBinding.set(toggle);
}

void finishLightsOffCapture(bool accept) {
    KeyBinding lightsOff = lightsOffBinding.get();
    // Here the overload itself gets the toggle shortcut to compare with and returns the refusal
    // text, so no check comes before it.
    captureRefusal =
        finishLightsOffCapture(accept, solmaraManager.capturingLightsOffKey, pendingLightsOffBinding,
                               lightsOff, solmaraManager.toggleBinding.get());
    lightsOffBinding.set(lightsOff);
}

} // namespace SolmaraAddon
