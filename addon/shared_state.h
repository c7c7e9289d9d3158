#pragma once

// The add-on's globals that cross subsystems. The start-up thread publishes gameCamera and lightClass
// once the objects they point at are complete; the render thread reads them (and refreshes lightClass).

#include "camera/camera.h"
#include "game/type_registry.h"

#include <atomic>

namespace SolmaraAddon {

// The camera made by the last start-up run, holding the game's coordinate factor; null before.
extern std::atomic<Tavo::GameSpecific::Camera*> gameCamera;
// The game's class object of its light component type; null while not found.
extern std::atomic<REDEngine::LightClass*> lightClass;
// The light list window is shown. Render thread only.
extern bool showLightWindow;

} // namespace SolmaraAddon
