#pragma once

// Where the add-on's windows first open: the light window below the notifications at the top left of the
// picture, so that they stay readable above it, and a light's editor beside the light window, inside the
// picture, instead of over it where Dear ImGui puts every new window. The player moves them from there.

#include "host/imgui_types.h"

namespace SolmaraAddon {

// A window's place and size on the screen, in pixels.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The notifications' distance from the picture's corner, and the windows' from each other and the edges.
inline constexpr float windowMargin = 10.0f;
// The lines of notifications the light window leaves room for above it.
inline constexpr int notificationLinesAboveTheLightWindow = 4;
// The light window's first size.
inline constexpr float lightWindowWidth = 700.0f;
inline constexpr float lightWindowHeight = 300.0f;

// The light window's first place, at the notifications' left edge, below the room their lines take in the
// host's font (a line's height with its spacing).
host::imgui::ImVec2 lightWindowFirstPlace(float lineHeightWithSpacing) noexcept;

// A new editor's first place: to the right of the light window when it fits there, else to its left, else
// against the picture's right edge; as high as the light window, or higher where the editor, about as tall
// as its content in the host's font, would reach past the picture's bottom.
host::imgui::ImVec2 editorFirstPlace(const ScreenRect& lightWindow, float lineHeightWithSpacing,
                                     host::imgui::ImVec2 display) noexcept;

// Where the current window lies on the screen and how large it is. The host's table offers the window's
// position only from entries that return a struct, which a host built with another compiler returns
// differently, so it is read through the cursor: set far outside the window (which widens nothing), read
// back in the window's coordinates, and put back where it was.
ScreenRect currentWindowRect();

} // namespace SolmaraAddon
