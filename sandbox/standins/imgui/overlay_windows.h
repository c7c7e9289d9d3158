#pragma once

// The ImGui windows on the screen in the current frame, with where they are.

#include <string>
#include <vector>

namespace sandbox {

struct ScreenBox {
    float x = 0; // left, in pixels from the display's top left
    float y = 0; // top
    float width = 0;
    float height = 0;
};

struct OverlayWindow {
    std::string name;
    ScreenBox box;
    bool tooltip = false;
    bool transparent = false; // drawn without a background: it hides nothing under it
};

// Every window drawn so far in this frame (top-level windows, popups, combo lists, tooltips), not child
// windows, which lie inside their parents, and not ImGui's implicit debug window.
std::vector<OverlayWindow> overlayWindows();

} // namespace sandbox
