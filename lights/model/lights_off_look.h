#pragma once

// "Lights off" and "Lights on": every light of the list switched off for a look at the scene without them,
// and back to exactly what it was. Each light is switched as "Toggle on/off" switches it, and updated once.
// Render thread only.

#include "lights/model/light_state.h"

#include <cstddef>
#include <span>

namespace SolmaraAddon {

// Whether a look is on: some light is switched off by "Lights off" and not yet switched on again.
bool lightsAreOffForALook();

// Switches off every light that is on, keeping its saved intensity to put back; a light already off is
// left as it is. Answers how many were switched.
std::size_t switchLightsOffForALook();
// The same for these lights alone (the picked ones): a look at the scene without them.
std::size_t switchLightsOffForALook(std::span<const LightId> lights);

// Switches on again every light that "Lights off" switched off and that is still off, with the intensity it
// had, and puts back the saved intensity it had before; every other light is left as it is. Answers how
// many were switched.
std::size_t switchLightsOnAfterALook();

// The button and the key: on while a look is on, off otherwise.
void toggleLightsOffForALook();

} // namespace SolmaraAddon
