#pragma once

// The lights in the picture: while the light window is shown and "Show lights in the picture" is ticked,
// every light's marker over the game picture, in one transparent, undecorated window that covers the
// picture behind every other window. Each marker has an invisible button, so that Dear ImGui does the
// hovering, pressing and dragging, a marker under another window is out of the mouse's reach, and the host
// keeps those clicks from the game. The window takes the mouse only while it is over a marker or holds one,
// so that the rest of the picture is left to the game; and only the buttons of the markers under the mouse,
// and of the one held, are made, since no other can be hovered or pressed in that frame.
//
// Pressing a marker picks its light: its row is highlighted, and its editor opens when the marker is let go.
// Dragging it moves the light (marker_drag.h), updated once in each frame that moved it; letting go records
// the move as one step of the history. Esc during the drag puts the light back and records nothing, nor
// opens the editor. Over a marker, a tooltip names the light and its distance from the camera. Render
// thread, inside the host's overlay frame.

#include "host/effect_runtime.h"
#include "lights/geometry/picture_projection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace SolmaraAddon {

inline constexpr const char* lightMarkersWindow = "##Lights in the picture";

// The id of the invisible button over the marker of the light with this label: "Light 2##marker".
std::string markerButtonId(std::string_view lightLabel);

// The view of the game camera the markers are placed in, on a picture of this size (ImGuiIO's DisplaySize),
// with the camera tools' block (null while they are not connected) for the field of view: none while they
// are not shown or the picture cannot be formed.
std::optional<PictureView> lightMarkersView(const std::uint8_t* cameraToolsBlock, float width, float height);

// One overlay frame's markers, drawn before the light window, with the camera tools' block (null while they
// are not connected) for their field of view and the runtime (null: none) for Esc.
void drawLightMarkers(const std::uint8_t* cameraToolsBlock, host::EffectRuntime* runtime);

// An overlay frame without the light window: a marker held is let go, its move recorded.
void letGoOfLightMarkers();

// No marker held, as at load.
void resetLightMarkersForTesting() noexcept;

} // namespace SolmaraAddon
