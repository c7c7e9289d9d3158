#pragma once

// Lights that the history takes out of the game and makes again, each as a whole: a step either happens to
// every light it names or to none, so that nothing is ever half undone.

#include "game/light_component.h"
#include "lights/history/history_outcome.h"
#include "lights/history/kept_light.h"

#include <vector>

namespace SolmaraAddon {

// Where new components come from: createLightComponent, or a stand-in for it.
using ComponentMaker = REDEngine::entLightComponent* (*)();

// Makes every kept light again as "Create" makes one: a new component from `make`, the kept bytes written
// into it, the world from findWorld(), one update, and its record at its kept place (the lights in
// ascending order of place). When the game refuses a component, the components already made for this call
// are destroyed again and neither the game nor the list is changed.
[[nodiscard]] HistoryRefusal remakeLights(const std::vector<KeptLight>& lights, ComponentMaker make);

// Ends the listed lights with the identities of `lights` as their removal does, after keeping each one's
// present state and place into `lights` (in ascending order of place), so that remakeLights brings them
// back as they were just now. A light no longer listed, or no known light class (the game would keep a
// light the list no longer has), changes nothing.
[[nodiscard]] HistoryRefusal takeAwayLights(std::vector<KeptLight>& lights);

} // namespace SolmaraAddon
