#include "settings/lights_off_key.h"

namespace SolmaraAddon {
namespace {

bool isNone(const KeyBinding& binding) {
    return binding.keyCode == 0 && !binding.alt && !binding.ctrl && !binding.shift;
}

// Either fires when the other is used: the same key, and the modifiers of one among those of the other.
bool fireTogether(const KeyBinding& a, const KeyBinding& b) {
    return firesOn(a, b) || firesOn(b, a);
}

} // namespace

PublishedKeyBinding lightsOffBinding;

std::string lightsOffKeyText(const KeyBinding& binding) {
    if (isNone(binding)) {
        return "None"; // "Press a key" is what the field shows while a key is being captured
    }
    return binding.text;
}

std::string lightsOffKeyProblem(const KeyBinding& lightsOff, const KeyBinding& toggle) {
    if (lightsOff.keyCode == 0) {
        return "The lights-off key needs a key beside Alt, Ctrl and Shift.";
    }
    if (!isCapturedKeyCode(lightsOff.keyCode)) {
        return lightsOff.text + " cannot be the lights-off key: mouse buttons and modifiers alone never are.";
    }
    if (fireTogether(lightsOff, toggle)) {
        return lightsOff.text + " and the key shortcut " + toggle.text +
               " would fire together; choose another lights-off key.";
    }
    return {};
}

std::string toggleKeyProblem(const KeyBinding& toggle, const KeyBinding& lightsOff) {
    if (isNone(lightsOff) || !fireTogether(lightsOff, toggle)) {
        return {};
    }
    return toggle.text + " and the lights-off key " + lightsOff.text +
           " would fire together; choose another key shortcut.";
}

} // namespace SolmaraAddon
