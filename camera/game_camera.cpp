/*
 * Defines the shared camera pointer, already null before any dynamic initialiser runs.
 */
#include "camera/game_camera.h"

namespace SolmaraAddon {

std::atomic<Tavo::GameSpecific::Camera*> gameCamera{nullptr};

} // namespace SolmaraAddon
