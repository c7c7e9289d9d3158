/*
 * Turns the described outlines into draw-list calls. Each light names a range of runs, each run a
 * range of points in the shared lists, and each run becomes one polyline in its light's colour.
 * The point buffer is refilled for each run.
 */
#include "lights/markers/reach_outline_drawing.h"

#include "lights/geometry/reach_outline.h"

#include <cstdint>

namespace SolmaraAddon {
namespace {

constexpr std::uint32_t colourMask = 0x00FFFFFFu;
constexpr std::uint32_t lineAlpha = 230;
constexpr std::uint32_t innerConeAlpha = 110;

// Replaces the colour's own alpha, the top byte. A line of 0xFF336699 on a switched-off light gets
// 230 / 2 = 115 (0x73), so 0x73336699.
gui::ImU32 withAlpha(std::uint32_t color, std::uint32_t alpha, bool switchedOff) {
    return (color & colourMask) | (switchedOff ? alpha / 2 : alpha) << 24;
}

} // namespace

void drawReachOutlines(gui::ImDrawList* list, const ReachOutlines& outlines,
                       std::vector<gui::ImVec2>& points) {
    const PicturePolylines& lines = outlines.lines;
    for (const ReachOutlines::Light& light : outlines.lights) {
        for (std::size_t r = light.firstRun; r < light.firstRun + light.runCount; ++r) {
            const PicturePolylines::Run& run = lines.runs[r];
            // Clearing keeps the capacity, so a buffer reused between frames seldom has to
            // allocate.
            points.clear();
            for (std::size_t i = run.first; i < run.first + run.count; ++i) {
                points.emplace_back(lines.points[i].x, lines.points[i].y);
            }
            const bool inner = run.tag == static_cast<int>(ReachPart::innerConeEnd);
            gui::ImDrawList_AddPolyline(
                list, points.data(), static_cast<int>(points.size()),
                withAlpha(light.color, inner ? innerConeAlpha : lineAlpha, light.switchedOff),
                run.closed ? gui::drawFlags::closed : gui::drawFlags::none, reachLineThickness);
        }
    }
}

} // namespace SolmaraAddon
