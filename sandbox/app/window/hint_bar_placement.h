#pragma once

// Where the window's key-hint bar goes: somewhere no ImGui window is, so that it never covers one. The
// add-on's windows stay where the add-on and the user put them; the bar moves out of their way instead.

#include "sandbox/standins/imgui/overlay_windows.h"

#include <optional>
#include <vector>

namespace sandbox::app {

struct BarSize {
    float width = 0;
    float height = 0;
};

// The bar's box on a display of that size: along the bottom edge, as far left as it fits between the
// windows, else along the top edge; nothing when it fits on neither. It keeps edgeGap pixels from the
// display's edges and from every window.
[[nodiscard]] std::optional<ScreenBox>
placeHintBar(BarSize display, BarSize bar, const std::vector<ScreenBox>& windows, float edgeGap = 6.0f);

} // namespace sandbox::app
