#pragma once

// The game's class object of its light component type, through which every light is made and ended. The
// start-up thread publishes it once found; the render thread reads it and refreshes it every frame.

#include "game/type_registry.h"

#include <atomic>

namespace SolmaraAddon {

// Null while not found.
extern std::atomic<REDEngine::LightClass*> lightClass;

} // namespace SolmaraAddon
