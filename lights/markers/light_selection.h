#pragma once

// The picked lights: the light picked by its marker in the picture or by its row's label, and those added
// to it with Ctrl. Their rows in the light window and their markers are highlighted until another pick; the
// light window's controls that act on several act on them, and dragging one of their markers moves them
// all. Render thread only, like the list.

#include "lights/model/light_record.h"

#include <cstddef>
#include <span>
#include <vector>

namespace SolmaraAddon {

// Only this light is picked now: a plain click.
void pickLight(const LightRecord& record);

// The light is added to the picked lights, or taken out when it was picked: Ctrl and a click.
void togglePickedLight(const LightRecord& record);

// Exactly these lights are picked: a rig's "Pick", the lights of a setup just placed.
void pickLights(std::span<const LightId> lights);

// Every listed light is picked: Ctrl+A.
void pickEveryLight();

// None is picked, as at load.
void forgetPickedLights() noexcept;

// Whether the light is one of the picked ones. A picked light that leaves the list stays picked, so that an
// undo that brings it back brings it back picked, as it was.
bool isPickedLight(const LightRecord& record) noexcept;

// The listed picked lights, in list order.
std::vector<LightId> pickedLights();
// Whether two listed lights or more are picked: what the controls that act on several ask, every frame.
bool severalLightsPicked();

} // namespace SolmaraAddon
