#include "settings/lights_off_key.h"

namespace SolmaraAddon {

PublishedKeyBinding lightsOffBinding;

std::string lightsOffKeyText(const KeyBinding& binding) {
    if (binding.keyCode == 0 && !binding.alt && !binding.ctrl && !binding.shift) {
        return "None"; // "Press a key" is what the field shows while a key is being captured
    }
    return binding.text;
}

} // namespace SolmaraAddon
