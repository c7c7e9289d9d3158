#pragma once

// What the lights reach, outlined over the game picture (lights/geometry/reach_outline.h says the shapes):
// for each picked light, and for every light while "Show what lights reach" is ticked. Worked out before
// anything is drawn, like the markers: the drawing turns these runs into draw-list calls.

#include "lights/geometry/picture_polyline.h"
#include "lights/model/light_record.h"
#include "settings/picture_settings.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace SolmaraAddon {

struct ReachOutlines {
    struct Light {
        LightId id = noLightId;
        std::size_t firstRun = 0; // its runs in `lines.runs`
        std::size_t runCount = 0;
        std::uint32_t color = 0; // the light's colour as Dear ImGui's ImU32, alpha 255
        bool switchedOff = false;
    };
    PicturePolylines lines; // each run tagged with its ReachPart
    std::vector<Light> lights;

    void clear() noexcept {
        lines.clear();
        lights.clear();
    }
};

// The outlines of the lights in list order (every light's with `everyLight`, else only the picked ones'),
// into `out` (emptied first, its storage kept from frame to frame). `coordinateFactor` is the game camera's;
// without a usable one nothing is outlined. A light whose outline cannot be seen has no entry.
void describeReachOutlines(const std::vector<LightRecord>& lights, const PictureView& view,
                           float coordinateFactor, ConeAngleReading reading, bool everyLight,
                           ReachOutlines& out);

} // namespace SolmaraAddon
