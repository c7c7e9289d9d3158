#pragma once

// The callbacks the add-on registers with its host. The host calls them on its render thread, one at a
// time, each with its effect runtime.

#include "host/effect_runtime.h"

namespace SolmaraAddon {

// Event 75, once per presented frame.
void onPresent(host::EffectRuntime* runtime);
// Event 81, while the host draws its overlay, inside an open ImGui frame.
void onOverlayFrame(host::EffectRuntime* runtime);
// The add-on's settings page in the host's overlay.
void drawSettingsPage(host::EffectRuntime* runtime);

} // namespace SolmaraAddon
