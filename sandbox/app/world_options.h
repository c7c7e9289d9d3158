#pragma once

// The world a script's settings (or the window's options) ask for.

#include "sandbox/app/script/replay_script.h"
#include "sandbox/standins/world/world.h"

namespace sandbox::app {

WorldOptions worldOptionsFrom(const ScriptSettings& settings);

} // namespace sandbox::app
