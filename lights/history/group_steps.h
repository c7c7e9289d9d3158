#pragma once

// The controls that act on every picked light when several are picked, each done as one step of the light
// history over them all: "Toggle on/off" on a picked light's row, a temperature preset in a picked light's
// editor, and "Lights off". Render thread only.

#include "lights/model/light_record.h"

#include <cstddef>
#include <span>

namespace SolmaraAddon {

// "Toggle on/off" on the row of `clicked`, one of `lights`: it switches as the button switches it, and every
// other listed light of `lights` is switched the same way (off when it was on, on when it was off), each as
// "Toggle on/off" does and leaving the look as a light switched by hand does; "switch off 3 lights".
void toggleLightsAsAStep(LightRecord& clicked, std::span<const LightId> lights);

// The preset of the editor of `shown`, one of `lights`, written into the Temperature of every listed light
// of them, "set Temperature of 3 lights to Tungsten 3200 K". False, with nothing written, for an index that
// names no preset. Every light but `shown` is updated here; the caller updates `shown`.
[[nodiscard]] bool chooseTemperaturePresetForLights(LightRecord& shown, std::span<const LightId> lights,
                                                    std::size_t index);

// "Lights off" with several lights picked: a look at the scene without them, "switch off 3 lights for a
// look"; while a look is on, "Lights on" as ever.
void switchLightsForALook(std::span<const LightId> lights);

} // namespace SolmaraAddon
