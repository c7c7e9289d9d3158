#include "lights/markers/marker_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SolmaraAddon {
namespace {

constexpr float largestError = 0.3f;        // pixels: Dear ImGui's default for a circle
constexpr std::size_t circleTableSize = 48; // the points of Dear ImGui's table of a circle

// The sides Dear ImGui's rule gives a circle of this whole radius: even, at least 4.
std::size_t sidesForError(float wholeRadius) noexcept {
    const double sides =
        std::ceil(std::numbers::pi /
                  std::acos(1.0 - static_cast<double>(std::min(largestError, wholeRadius) / wholeRadius)));
    const auto whole = static_cast<std::size_t>(std::min(sides, 512.0));
    return std::max<std::size_t>((whole + 1) & ~std::size_t{1}, 4);
}

// How many of the table's points a circle of this radius steps on: the sides its radius, rounded up to
// a whole pixel, needs; never more than a quarter of the circle.
std::size_t tableStep(float radius) noexcept {
    if (!(radius >= 1.0f) || !std::isfinite(radius)) {
        return circleTableSize / 4;
    }
    const float wholeRadius = std::ceil(radius);
    return std::clamp<std::size_t>(circleTableSize / sidesForError(wholeRadius), 1, circleTableSize / 4);
}

} // namespace

std::size_t circleSides(float radius) noexcept {
    return (circleTableSize + tableStep(radius) - 1) / tableStep(radius);
}

MarkerCircle::MarkerCircle(float radius) noexcept : radius_(radius), sides_(circleSides(radius)) {
    const std::size_t step = tableStep(radius);
    constexpr float pi = std::numbers::pi_v<float>;
    for (std::size_t i = 0; i < sides_; ++i) {
        // From the right, down and round: clockwise on a picture whose y runs downward.
        const float angle = (static_cast<float>(i * step) * 2.0f * pi) / static_cast<float>(circleTableSize);
        offsets_[i] = gui::ImVec2(std::cos(angle) * radius, std::sin(angle) * radius);
    }
}

void MarkerCircle::placeAround(gui::ImVec2 centre, gui::ImVec2* points) const noexcept {
    for (std::size_t i = 0; i < sides_; ++i) {
        points[i] = gui::ImVec2(centre.x + offsets_[i].x, centre.y + offsets_[i].y);
    }
}

} // namespace SolmaraAddon
