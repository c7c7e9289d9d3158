#pragma once

// The light picked by its marker in the picture: its row in the light window is highlighted until another
// light is picked. Render thread only, like the list.

#include "lights/model/light_record.h"

namespace SolmaraAddon {

// The picked light's identity; noLightId while none is (or the picked one is gone, which no row matches).
extern LightId pickedLight;

void pickLight(const LightRecord& record) noexcept;

bool isPickedLight(const LightRecord& record) noexcept;

} // namespace SolmaraAddon
