#pragma once

// The settings page's "Studio setups" header: "Subject distance", how far in front of the game camera the
// light window's "Place" puts a studio setup's subject while no single light is picked as the subject. A
// change takes effect and is stored at once. Drawn by the page while the add-on is ready; render thread only.

namespace SolmaraAddon {

void drawStudioSettingsHeader();

} // namespace SolmaraAddon
