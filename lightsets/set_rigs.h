#pragma once

// Rigs in a light set: each light of a rig holds its rig's name under the key "Rig" (set_state_keys.h), and
// the lights of a set that name one rig come back as one new rig. Render thread only: both look at the list
// or at lights taken from it.

#include "lights/history/kept_light.h"

#include <cstddef>
#include <vector>

namespace SolmaraAddon {

// The lights as a set keeps their rigs: a light alone in its rig holds no rig's name, and of two rigs that
// bear one name the later takes the first free "name 2", "name 3" ..., so that each comes back alone.
void keepRigsForASet(std::vector<KeptLight>& lights);

// The lights loaded from a set, from `firstLoaded` to the end of the list: those that name one rig made a
// new rig of that name, one for each name; a name that one light alone holds is taken away.
void formLoadedRigs(std::size_t firstLoaded);

} // namespace SolmaraAddon
