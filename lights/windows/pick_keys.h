#pragma once

// Ctrl+A picks every light of the list while the light window is shown and no text field is typed into
// (where Ctrl+A is the field's own). Render thread only, inside the host's overlay frame.

#include "host/imgui_io.h"

namespace SolmaraAddon {

void handlePickKeys(const host::imgui::ImGuiIO& io);

} // namespace SolmaraAddon
