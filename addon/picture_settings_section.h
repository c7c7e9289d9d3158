#pragma once

// The settings page's "Lights in the picture" header: the field of view the markers of the lights are
// placed with while the camera tools give none, which extent of the picture it spans, which field of view is
// in use, and how a spot's cone angles are read. A change takes effect and is stored at once. Drawn by the
// page while the add-on is ready; render thread only.

namespace SolmaraAddon {

void drawPictureSettingsHeader();

} // namespace SolmaraAddon
