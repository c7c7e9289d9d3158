/*
 * Limits a field of view to its range, testing for NaN first because it compares false with both
 * limits.
 */
#include "settings/picture_settings.h"

#include <cmath>

namespace SolmaraAddon {

float clampFieldOfView(float degrees) noexcept {
    if (std::isnan(degrees)) {
        return defaultFieldOfView;
    }
    if (degrees < smallestFieldOfView) {
        return smallestFieldOfView;
    }
    if (degrees > largestFieldOfView) {
        return largestFieldOfView;
    }
    return degrees;
}

} // namespace SolmaraAddon
