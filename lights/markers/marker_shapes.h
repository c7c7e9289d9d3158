#pragma once

// The round shapes of the markers as the points of a polygon, worked out once: Dear ImGui would find the
// points of each circle again in every frame. A shape has the very points Dear ImGui puts on a circle of its
// radius (every few of the 48 of its table of a circle, so many that no side strays more than 0.3 pixels
// from the circle, as its own rule for a circle wants), computed in its float arithmetic, so that the marker
// is drawn as before to the pixel; they run clockwise on the picture, as anti-aliased filling needs.

#include "host/gui.h"

#include <array>
#include <cstddef>

namespace SolmaraAddon {

// The points Dear ImGui puts on a circle of this radius: from 4 to maxMarkerShapeSides.
inline constexpr std::size_t maxMarkerShapeSides = 48;
std::size_t circleSides(float radius) noexcept;

// A circle of one radius around the origin, as a polygon.
class MarkerCircle {
public:
    explicit MarkerCircle(float radius) noexcept;

    float radius() const noexcept { return radius_; }
    std::size_t sides() const noexcept { return sides_; }
    // Its points around `centre`, into `points` (of at least sides()).
    void placeAround(gui::ImVec2 centre, gui::ImVec2* points) const noexcept;

private:
    float radius_;
    std::size_t sides_;
    std::array<gui::ImVec2, maxMarkerShapeSides> offsets_{};
};

} // namespace SolmaraAddon
