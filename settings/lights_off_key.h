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

// Why the binding cannot be the lights-off key beside this toggle shortcut, as a sentence, or empty. The
// lights-off key is only that: both keys fire whatever other modifiers are held, so a key the toggle
// shortcut fires on too (F3 or Shift + F3 beside F3) would show or hide the light window at every look, and
// one that fires on the toggle shortcut (F3 beside Shift + F3) would switch the lights off with the window.
// And it is one the capture could have taken: a key (not a mouse button), with or without modifiers.
std::string lightsOffKeyProblem(const KeyBinding& lightsOff, const KeyBinding& toggle);

// The same from the other side: why a new toggle shortcut cannot be taken beside the lights-off key in force
// (the two would fire together), or empty. Without a lights-off key every shortcut can be taken.
std::string toggleKeyProblem(const KeyBinding& toggle, const KeyBinding& lightsOff);

} // namespace SolmaraAddon
