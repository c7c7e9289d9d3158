/*
 * Defines the globals shared across threads, as they stand before start-up.
 */
#include "addon/shared_state.h"

namespace SolmaraAddon {

std::atomic<Tavo::GameSpecific::Camera*> gameCamera{nullptr};
std::atomic<REDEngine::LightClass*> lightClass{nullptr};
bool showLightWindow = false;

} // namespace SolmaraAddon
