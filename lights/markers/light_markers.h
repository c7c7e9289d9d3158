#pragma once

// What each light of the list looks like over the game picture, worked out before anything is drawn: the
// drawing turns these descriptions into draw-list calls, the picking and the tooltip read them.
//
// A light is a disc in its colour where it appears, with its label beside it; hollow while it is switched
// off; with a short line the way it shines for a spot or an area light. A light behind the camera or outside
// the picture is an arrow on the picture's edge, pointing the way to turn. A light stuck to the camera in
// the lens sits at the camera and has no marker; one that follows the camera at its place has one.

#include "game/light_component.h"
#include "lights/geometry/picture_projection.h"
#include "lights/model/light_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SolmaraAddon {

// The direction line of spot and area lights runs the way the light shines (lightDirection). Its length in
// pixels, for a direction across the line of sight.
inline constexpr float directionLineLength = 24.0f;

struct LightMarker {
    enum class Kind {
        disc,      // the light is in the picture
        edgeArrow, // it is behind the camera or outside the picture
    };

    REDEngine::entLightComponent* component = nullptr; // the light it stands for
    LightId id = noLightId;
    std::size_t place = 0; // the light's place in the list it was described from, while that is unchanged
    std::int32_t number = 0;
    std::string label;       // the light's name, or "Light 3" while it has none
    std::uint32_t color = 0; // the light's colour as Dear ImGui's ImU32: R | G << 8 | B << 16, alpha 255
    bool hollow = false;     // the light is switched off
    Kind kind = Kind::disc;
    PicturePoint centre; // the disc's centre, or the arrow's place on the picture's edge
    PicturePoint arrow;  // edge arrow only: the way to turn, of unit length
    // Spot and area lights in the picture whose orientation is usable: where the line from the centre ends.
    std::optional<PicturePoint> directionLineEnd;
    // From the camera in world units, when the coordinate factor is known (positive and finite).
    std::optional<float> distance;
};

// The markers of the lights in list order, into `markers` (emptied first, its storage kept from frame to
// frame). `coordinateFactor` is the game camera's, 0 while there is none.
void describeLightMarkers(const std::vector<LightRecord>& lights, const PictureView& view,
                          float coordinateFactor, std::vector<LightMarker>& markers);

} // namespace SolmaraAddon
