#pragma once

// The key that switches every light off for a look, and on again ("Lights off" in the light window). There
// is none until the player chooses one on the settings page, by the toggle shortcut's capture rules; it is
// kept in the settings file beside the toggle shortcut. The start-up thread sets it from the file while the
// render thread may be testing it, so it is published as the toggle shortcut is.

#include "settings/key_binding.h"
#include "settings/published_key_binding.h"

#include <string>

namespace SolmaraAddon {

// All zero, no key, until start-up has read the settings file.
extern PublishedKeyBinding lightsOffBinding;

// What the settings page shows for it: "None" while it has neither a key nor a modifier, else its text.
std::string lightsOffKeyText(const KeyBinding& binding);

} // namespace SolmaraAddon
