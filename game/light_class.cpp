/*
 * Gives the program its single shared class pointer.
 */
#include "game/light_class.h"

namespace SolmaraAddon {

// Constant-initialized, so already null before any constructor or thread runs.
std::atomic<REDEngine::LightClass*> lightClass{nullptr};

} // namespace SolmaraAddon
