#include "lights/markers/light_marker_drawing.h"

#include "lights/markers/marker_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace SolmaraAddon {
namespace {

using gui::ImVec2;

constexpr gui::ImU32 rim = 0xB4000000u;         // black, alpha 180: sets the marker off from any picture
constexpr gui::ImU32 labelShadow = 0xC8000000u; // black, alpha 200
constexpr gui::ImU32 white = 0xFFFFFFFFu;
constexpr gui::ImU32 alphaMask = 0xFF000000u;

// The disc on its rim, the ring of a light that is off (stroked half a pixel inside, as Dear ImGui strokes a
// circle) and the ring of the picked light.
const MarkerCircle rimShape(markerDiscRadius + 1.5f);
const MarkerCircle discShape(markerDiscRadius);
const MarkerCircle offRingShape(markerDiscRadius - 1.0f - 0.5f);
const MarkerCircle pickedRingShape(markerDiscRadius + 5.0f - 0.5f);
constexpr float offRingThickness = 2.5f;
constexpr float pickedRingThickness = 2.0f;

constexpr float arrowLength = 16.0f;
constexpr float arrowHalfWidth = 8.0f;
constexpr float arrowInset = 6.0f; // inside the picture's edge, past the window's clipping margin
// The label is laid out before Dear ImGui measures it (CalcTextSize returns an ImVec2 by value, which the
// host's table cannot hand over): its default font advances 7 pixels a character and is 13 pixels high.
constexpr float characterWidth = 7.0f;
constexpr float labelMargin = 6.0f; // an arrow's label keeps this far from the edge
constexpr float lineHeight = 13.0f;

ImVec2 at(PicturePoint point) {
    return ImVec2(point.x, point.y);
}

// The picture's rectangle: a shape wholly outside it is never handed to Dear ImGui, which would only
// tessellate it to clip it away.
struct Picture {
    float width;
    float height;
    bool shows(float left, float top, float right, float bottom) const noexcept {
        return right >= 0.0f && bottom >= 0.0f && left <= width && top <= height;
    }
};

void fill(gui::ImDrawList* list, const MarkerCircle& shape, ImVec2 centre, gui::ImU32 colour) {
    std::array<ImVec2, maxMarkerShapeSides> points;
    shape.placeAround(centre, points.data());
    gui::ImDrawList_AddConvexPolyFilled(list, points.data(), static_cast<int>(shape.sides()), colour);
}

void stroke(gui::ImDrawList* list, const MarkerCircle& shape, ImVec2 centre, gui::ImU32 colour,
            float thickness) {
    std::array<ImVec2, maxMarkerShapeSides> points;
    shape.placeAround(centre, points.data());
    gui::ImDrawList_AddPolyline(list, points.data(), static_cast<int>(shape.sides()), colour,
                                gui::drawFlags::closed, thickness);
}

float estimatedWidth(const std::string& text) {
    // UTF-8: every byte but the continuation bytes starts a character.
    const auto characters = std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; });
    return static_cast<float>(characters) * characterWidth;
}

void drawLabel(gui::ImDrawList* list, const std::string& label, PicturePoint topLeft,
               const Picture& picture) {
    if (label.empty() || !picture.shows(topLeft.x, topLeft.y, topLeft.x + 1.0f + estimatedWidth(label),
                                        topLeft.y + 1.0f + lineHeight)) {
        return;
    }
    const char* begin = label.data();
    const char* end = begin + label.size();
    gui::ImDrawList_AddText(list, ImVec2(topLeft.x + 1.0f, topLeft.y + 1.0f), labelShadow, begin, end);
    gui::ImDrawList_AddText(list, at(topLeft), white, begin, end);
}

void drawDisc(gui::ImDrawList* list, const LightMarker& marker, bool picked, const Picture& picture) {
    const ImVec2 centre = at(marker.centre);
    if (marker.directionLineEnd) {
        const ImVec2 end = at(*marker.directionLineEnd);
        if (picture.shows(std::min(centre.x, end.x), std::min(centre.y, end.y), std::max(centre.x, end.x),
                          std::max(centre.y, end.y))) {
            gui::ImDrawList_AddLine(list, centre, end, rim, 4.0f);
            gui::ImDrawList_AddLine(list, centre, end, marker.color, 2.0f);
        }
    }
    const float reach = pickedRingShape.radius() + pickedRingThickness;
    if (picture.shows(centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach)) {
        fill(list, rimShape, centre, rim);
        if (marker.hollow) {
            stroke(list, offRingShape, centre, marker.color, offRingThickness);
        } else {
            fill(list, discShape, centre, marker.color);
        }
        if (picked) {
            stroke(list, pickedRingShape, centre, white, pickedRingThickness);
        }
    }
    drawLabel(list, marker.label,
              {marker.centre.x + markerDiscRadius + 6.0f, marker.centre.y - lineHeight * 0.5f - 1.0f},
              picture);
}

// The arrow points out of the picture, the way to turn; its label stands inside, clear of it.
void drawArrow(gui::ImDrawList* list, const LightMarker& marker, bool picked, const Picture& picture) {
    const float width = picture.width;
    const float height = picture.height;
    const PicturePoint way = marker.arrow;
    const PicturePoint across = {-way.y, way.x};
    const PicturePoint tip = {marker.centre.x - way.x * arrowInset, marker.centre.y - way.y * arrowInset};
    const PicturePoint base = {tip.x - way.x * arrowLength, tip.y - way.y * arrowLength};
    const auto corner = [&](float side, float grow) {
        return ImVec2(base.x - way.x * grow + across.x * (arrowHalfWidth + grow) * side,
                      base.y - way.y * grow + across.y * (arrowHalfWidth + grow) * side);
    };
    const float rimWidth = picked ? 3.5f : 2.0f;
    gui::ImDrawList_AddTriangleFilled(list, ImVec2(tip.x + way.x * rimWidth, tip.y + way.y * rimWidth),
                                      corner(1.0f, rimWidth), corner(-1.0f, rimWidth), picked ? white : rim);
    const gui::ImU32 fill = marker.hollow ? (marker.color & ~alphaMask) | 0x80000000u : marker.color;
    gui::ImDrawList_AddTriangleFilled(list, at(tip), corner(1.0f, 0.0f), corner(-1.0f, 0.0f), fill);

    const float labelWidth = estimatedWidth(marker.label);
    const float inward = 10.0f + std::fabs(way.x) * labelWidth * 0.5f + std::fabs(way.y) * lineHeight * 0.5f;
    const PicturePoint middle = {base.x - way.x * inward, base.y - way.y * inward};
    const float x = std::clamp(middle.x - labelWidth * 0.5f, labelMargin,
                               std::max(labelMargin, width - labelWidth - labelMargin));
    const float y = std::clamp(middle.y - lineHeight * 0.5f, labelMargin,
                               std::max(labelMargin, height - lineHeight - labelMargin));
    drawLabel(list, marker.label, {x, y}, picture);
}

} // namespace

PicturePoint markerGrip(const LightMarker& marker) noexcept {
    if (marker.kind == LightMarker::Kind::disc) {
        return marker.centre;
    }
    const float back = arrowInset + arrowLength * 0.5f;
    return {marker.centre.x - marker.arrow.x * back, marker.centre.y - marker.arrow.y * back};
}

bool isInMarkerGrip(const LightMarker& marker, PicturePoint point) noexcept {
    const PicturePoint grip = markerGrip(marker);
    constexpr float half = markerGripSize * 0.5f;
    return std::fabs(point.x - grip.x) <= half && std::fabs(point.y - grip.y) <= half; // false for NaN
}

void drawLightMarker(gui::ImDrawList* list, const LightMarker& marker, bool picked, float pictureWidth,
                     float pictureHeight) {
    const Picture picture{pictureWidth, pictureHeight};
    if (marker.kind == LightMarker::Kind::disc) {
        drawDisc(list, marker, picked, picture);
    } else {
        drawArrow(list, marker, picked, picture);
    }
}

} // namespace SolmaraAddon
