#include "lights/windows/window_places.h"

#include "host/gui.h"

#include <algorithm>

namespace SolmaraAddon {
namespace {

// Far outside any window, so that setting the cursor there widens no window's content.
constexpr float farOutside = -100000.0f;

// The editor's size in lines of the host's font: as wide as its widgets and their labels, and as tall as a
// point light's fields (a spot's or an area light's add a few).
constexpr float editorWidthInLines = 26.0f;
constexpr float editorHeightInLines = 62.0f;
// Dear ImGui's padding at the picture's edges, inside which it fits a window sized to its content.
constexpr float displayPadding = 3.0f;

} // namespace

host::imgui::ImVec2 lightWindowFirstPlace(float lineHeightWithSpacing) noexcept {
    // The notification window's padding takes about one line more.
    const float notifications =
        lineHeightWithSpacing * static_cast<float>(notificationLinesAboveTheLightWindow + 1);
    return {windowMargin, windowMargin + notifications + windowMargin};
}

host::imgui::ImVec2 editorFirstPlace(const ScreenRect& lightWindow, float lineHeightWithSpacing,
                                     host::imgui::ImVec2 display) noexcept {
    const float width = editorWidthInLines * lineHeightWithSpacing;
    // Dear ImGui fits a window sized to its content into the picture less a small padding at each edge.
    const float height =
        std::min(editorHeightInLines * lineHeightWithSpacing, display.y - 2.0f * displayPadding);
    float x = lightWindow.x + lightWindow.width + windowMargin;
    if (x + width > display.x - windowMargin) {
        const float left = lightWindow.x - windowMargin - width;
        x = left >= windowMargin ? left : std::max(windowMargin, display.x - windowMargin - width);
    }
    const float lowest = std::max(displayPadding, display.y - displayPadding - height);
    const float y = std::clamp(lightWindow.y, displayPadding, lowest);
    return {x, y};
}

ScreenRect currentWindowRect() {
    const float cursorX = gui::GetCursorPosX();
    const float cursorY = gui::GetCursorPosY();
    gui::SetCursorScreenPos(gui::ImVec2(farOutside, farOutside));
    // In the window's coordinates the cursor is its screen place less the window's, plus the scrolling.
    ScreenRect rect;
    rect.x = farOutside - gui::GetCursorPosX(); // the light window does not scroll sideways
    rect.y = farOutside - gui::GetCursorPosY() + gui::GetScrollY();
    gui::SetCursorPos(gui::ImVec2(cursorX, cursorY));
    rect.width = gui::GetWindowWidth();
    rect.height = gui::GetWindowHeight();
    return rect;
}

} // namespace SolmaraAddon
