#include "camera/angle_wrap.h"

#include <cmath>

namespace Tavo {

namespace {

// Up to this many turns the angle is stepped turn by turn, which fixes its rounding. Beyond, stepping would
// take long, and once 2π falls below half a unit in the last place a step no longer changes the angle at all.
constexpr float steppedRange = 64.0f * twoPi;

} // namespace

float wrapAngle(float angle) noexcept {
    if (!std::isfinite(angle)) {
        return 0.0f;
    }
    if (std::fabs(angle) > steppedRange) {
        // fmod is exact, and its remainder of two floats this large is itself a float: only whole turns go.
        // Adding 0 turns a remainder of -0 into +0.
        angle = static_cast<float>(std::fmod(static_cast<double>(angle), static_cast<double>(twoPi))) + 0.0f;
    }
    while (angle > twoPi) {
        angle -= twoPi;
    }
    while (angle < 0.0f) {
        angle += twoPi;
    }
    return angle;
}

} // namespace Tavo
