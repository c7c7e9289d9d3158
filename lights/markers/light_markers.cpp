/*
 * Turns the light list into marker descriptions, one pass over the list for each call. A light's
 * position is taken into camera space and projected onto the picture; the kind of projection
 * decides whether it gets a disc, an edge arrow or no marker. The camera-space point is used again
 * for the distance and for the direction line, so these agree with the place of the marker.
 */
#include "lights/markers/light_markers.h"

#include "lights/geometry/light_direction.h"
#include "lights/geometry/light_position.h"
#include "lights/markers/light_overlay_color.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace SolmaraAddon {
namespace {

constexpr std::int32_t spotLight = 1;
constexpr std::int32_t areaLight = 2;

std::optional<PicturePoint> directionLineEnd(const REDEngine::entLightComponent& light,
                                             const PictureView& view, const CameraSpacePoint& point,
                                             PicturePoint centre) {
    std::int32_t type = 0;
    std::memcpy(&type, &light.lightType, sizeof type);
    if (type != spotLight && type != areaLight) {
        return std::nullopt;
    }
    std::array<float, 4> orientation;
    std::memcpy(orientation.data(), light.orientation, sizeof orientation);
    const std::optional<WorldVector> shines = lightDirection(orientation);
    if (!shines) {
        return std::nullopt; // the disc still shows where the light is
    }
    const PicturePoint way = projectDirection(view, point, *shines);
    return PicturePoint{centre.x + way.x * directionLineLength, centre.y + way.y * directionLineLength};
}

// "Light 3", without the temporaries of a concatenation: it is made for every light in every frame.
std::string markerLabel(std::int32_t number) {
    // The prefix leaves 18 characters for the number, and a 32-bit integer needs at most 11 with
    // its sign, so to_chars has room for any value.
    std::array<char, 24> text{'L', 'i', 'g', 'h', 't', ' '};
    constexpr std::size_t prefix = 6;
    const auto [end, error] = std::to_chars(text.data() + prefix, text.data() + text.size(), number);
    return std::string(text.data(), error == std::errc() ? end : text.data() + prefix);
}

std::optional<float> worldDistance(const CameraSpacePoint& point, float coordinateFactor) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // factors; infinity needs the second test.
    if (!(coordinateFactor > 0.0f) || !std::isfinite(coordinateFactor)) {
        return std::nullopt;
    }
    // The length is taken in steps and then scaled: 3 right, 4 forward and 0 up make 5 steps,
    // which a factor of 0.5 turns into 2.5.
    const double steps =
        std::sqrt(point.right * point.right + point.forward * point.forward + point.up * point.up);
    return static_cast<float>(steps * static_cast<double>(coordinateFactor));
}

} // namespace

void describeLightMarkers(const std::vector<LightRecord>& lights, const PictureView& view,
                          float coordinateFactor, std::vector<LightMarker>& markers) {
    markers.clear();
    for (std::size_t place = 0; place < lights.size(); ++place) {
        const LightRecord& record = lights[place];
        // A light stuck in the lens sits at the camera; one that follows at its place stands in the picture.
        if (record.component == nullptr || (record.stickToCamera && !record.followAtItsPlace)) {
            continue;
        }
        const REDEngine::entLightComponent& light = *record.component;
        const CameraSpacePoint point = toCameraSpace(view, readLightPosition(light));
        const PictureProjection projection = projectOntoPicture(view, point);
        if (projection.kind == PictureProjection::Kind::none) {
            continue;
        }
        // Added only after the checks above, so a skipped light leaves no blank marker. The
        // reference holds until the next emplace_back, which comes in a later pass of the loop.
        LightMarker& marker = markers.emplace_back();
        marker.component = record.component;
        marker.id = record.id;
        // The index in the list, not among the markers: if the second of three lights is skipped,
        // the two markers have places 0 and 2.
        marker.place = place;
        marker.number = record.number;
        marker.label = record.name.empty() ? markerLabel(record.number) : record.name;
        marker.color = overlayColor(light);
        marker.hollow = record.switchedOff;
        marker.centre = projection.place;
        marker.distance = worldDistance(point, coordinateFactor);
        if (projection.kind == PictureProjection::Kind::inPicture) {
            marker.kind = LightMarker::Kind::disc;
            marker.directionLineEnd = directionLineEnd(light, view, point, projection.place);
        } else {
            marker.kind = LightMarker::Kind::edgeArrow;
            marker.arrow = projection.direction;
        }
    }
}

} // namespace SolmaraAddon
