#pragma once

// What the lights reach, over the game picture: while the light window is shown and "Show lights in the
// picture" is ticked, the outline of each picked light's reach, and of every light's while "Show what lights
// reach" is ticked. They go on the draw list behind every window, so that the markers and the windows stay
// over them, and they are drawn after the light window in the overlay frame, so that a value changed in an
// editor in that frame (a widget dragged among them) shows in the outline of the same frame. Nothing is asked
// of the host while there is nothing to outline. Render thread, inside the host's overlay frame.

#include <cstdint>

namespace SolmaraAddon {

// One overlay frame's outlines, with the camera tools' block (null while they are not connected) for their
// field of view.
void drawWhatLightsReach(const std::uint8_t* cameraToolsBlock);

// Nothing outlined or kept, as at load.
void resetWhatLightsReachForTesting() noexcept;

} // namespace SolmaraAddon
