#pragma once

// What the game's constructor gives a new light component. A few fields differ from the add-on's own
// new-light settings (0x17C, 0x180, 0x198, 0x199), so that a test sees the add-on write them.

#include "game/light_component.h"

namespace sandbox {

// The component as constructed, without its table of virtual operations.
REDEngine::entLightComponent lightConstructorDefaults() noexcept;

} // namespace sandbox
