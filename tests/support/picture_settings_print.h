#pragma once

#include "settings/picture_settings.h"

#include <ostream>

namespace SolmaraAddon {

// How a test's failure message shows picture settings.
inline void PrintTo(const PictureSettings& settings, std::ostream* out) {
    *out << (settings.showLights ? "shown" : "hidden") << ", " << settings.fieldOfViewDegrees << " degrees "
         << (settings.fieldOfViewAxis == FieldOfViewAxis::horizontal ? "horizontal" : "vertical") << ", "
         << (settings.showReach ? "every light's reach" : "the picked light's reach") << ", "
         << (settings.coneAngles == ConeAngleReading::halfOpening ? "half" : "full") << " openings, subject "
         << settings.subjectDistance << " m, key " << settings.keyIntensity;
}

} // namespace SolmaraAddon
