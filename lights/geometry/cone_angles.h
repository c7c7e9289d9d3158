#pragma once

// A spot's cone from its "Inner angle" and "Outer angle" (degrees), read as the player chose
// (ConeAngleReading, settings/picture_settings.h, says what each reading means). The outlines of what a light
// reaches and the sandbox's renderer both take the cone from here, so that the outline and the lit pool
// have one cone.

#include "settings/picture_settings.h"

#include <optional>

namespace SolmaraAddon {

// The largest angle the editor offers; a larger value, which only a hand-made light could hold, counts as it.
inline constexpr float largestConeAngle = 179.0f;

// The angle between the cone's axis and its side, in radians: half the value or the value itself, by the
// reading; from 0 to 89.5 degrees or to 179 degrees. Nothing for a value that is not a number or infinite.
std::optional<double> coneHalfAngle(float degrees, ConeAngleReading reading) noexcept;

struct SpotCone {
    double inner = 0.0; // radians from the axis: full light within it
    double outer = 0.0; // the light's edge, never inside the inner cone
};

// The cone of a spot with these two values: the outer cone is the wider of the two, as a cone never ends
// before its full light does (an inner angle above the outer one lights fully out to the inner one). Nothing
// when either value is not a number or infinite, or the outer cone has no opening (the spot lights nothing).
std::optional<SpotCone> spotCone(float innerDegrees, float outerDegrees, ConeAngleReading reading) noexcept;

} // namespace SolmaraAddon
