/*
 * Works out which lights are outlined and collects their shapes. The traced runs of the lights go
 * into one shared list, and each visible light gets an entry saying which stretch of that list is
 * its own. That stretch is found from the list's length before and after tracing.
 */
#include "lights/markers/reach_outlines.h"

#include "lights/geometry/light_reach.h"
#include "lights/geometry/reach_outline.h"
#include "lights/markers/light_overlay_color.h"
#include "lights/markers/light_selection.h"

#include <cmath>
#include <optional>

namespace SolmaraAddon {
void describeReachOutlines(const std::vector<LightRecord>& lights, const PictureView& view,
                           float coordinateFactor, ConeAngleReading reading, bool everyLight,
                           ReachOutlines& out) {
    // Emptied before the factor is checked, so that an unusable factor leaves no outlines of an
    // earlier call.
    out.clear();
    // Written as a negated comparison so that NaN is turned away too; zero would make the division
    // below fail to give a finite depth.
    if (!(coordinateFactor > 0.0f) || !std::isfinite(coordinateFactor)) {
        return;
    }
    const double nearDepth = outlineNearDepth / static_cast<double>(coordinateFactor);
    for (const LightRecord& record : lights) {
        if (record.component == nullptr || !(everyLight || isPickedLight(record))) {
            continue;
        }
        const std::optional<LightReach> reach = lightReach(*record.component, coordinateFactor, reading);
        if (!reach) {
            continue;
        }
        const std::size_t firstRun = out.lines.runs.size();
        traceReachOutline(view, *reach, nearDepth, out.lines);
        if (out.lines.runs.size() == firstRun) {
            continue; // nothing of it in the picture
        }
        // With 5 runs before tracing and 8 after, the light gets firstRun 5 and runCount 3.
        out.lights.push_back(ReachOutlines::Light{record.id, firstRun, out.lines.runs.size() - firstRun,
                                                  overlayColor(*record.component), record.switchedOff});
    }
}

} // namespace SolmaraAddon
