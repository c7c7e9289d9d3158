/*
 * Brings numbers into the ranges the settings allow, so 200 degrees becomes 179 and an intensity
 * of -5 becomes 0. Distance and intensity share one helper whose lower bound is 0.
 */
#include "settings/picture_settings.h"

#include <cmath>

namespace SolmaraAddon {

float clampFieldOfView(float degrees) noexcept {
    // Every comparison with NaN is false, so without this test it would pass both range checks and
    // be returned unchanged.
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

namespace {

float clamped(float value, float largest, float otherwise) noexcept {
    if (std::isnan(value)) {
        return otherwise;
    }
    return value < 0.0f ? 0.0f : (value > largest ? largest : value);
}

} // namespace

float clampSubjectDistance(float distance) noexcept {
    return clamped(distance, largestSubjectDistance, defaultSubjectDistance);
}

float clampKeyIntensity(float intensity) noexcept {
    return clamped(intensity, largestKeyIntensity, defaultKeyIntensity);
}

} // namespace SolmaraAddon
