#pragma once

// The game's camera: the start-up thread publishes it once the object is complete, with the game's
// coordinate factor; the render thread reads it.

#include "camera/camera.h"

#include <atomic>

namespace SolmaraAddon {

// The camera made by the last start-up run, holding the game's coordinate factor; null before.
extern std::atomic<Tavo::GameSpecific::Camera*> gameCamera;

} // namespace SolmaraAddon
