#pragma once

// How a light's marker is drawn over the picture, on the draw list of the window that lies over it: a disc
// in the light's colour on a dark rim (a dark middle in a ring of its colour while the light is off), its
// direction line, its label beside it, a white ring while it is the picked light; or an arrow at the
// picture's edge with the label inside the picture.

#include "host/gui.h"
#include "lights/markers/light_markers.h"

namespace SolmaraAddon {

inline constexpr float markerDiscRadius = 6.0f;
// The square around a marker's grip in which the mouse takes hold of it, in pixels.
inline constexpr float markerGripSize = 22.0f;

// Where the mouse takes hold of a marker: a disc's centre, the middle of an arrow.
PicturePoint markerGrip(const LightMarker& marker) noexcept;

// Whether the point lies in the marker's grip.
bool isInMarkerGrip(const LightMarker& marker, PicturePoint point) noexcept;

// The marker's shapes and label, on a picture of this size.
void drawLightMarker(gui::ImDrawList* list, const LightMarker& marker, bool picked, float pictureWidth,
                     float pictureHeight);

} // namespace SolmaraAddon
