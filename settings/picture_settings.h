#pragma once

// How the lights are shown over the game picture: whether each light gets a marker where it appears, and
// the field of view the markers are placed with while the camera tools give none.

#include <cstdint>

namespace SolmaraAddon {

// Which extent of the picture the field of view spans. The game does not say; the sandbox renders with a
// vertical one, and a player whose markers sit beside the glows tries the other.
enum class FieldOfViewAxis : std::int32_t {
    vertical = 0,   // the picture's height
    horizontal = 1, // the picture's width
};

inline constexpr float defaultFieldOfView = 60.0f; // degrees
inline constexpr float smallestFieldOfView = 1.0f;
inline constexpr float largestFieldOfView = 179.0f;

struct PictureSettings {
    bool showLights = true;                                      // "Show lights in the picture"
    float fieldOfViewDegrees = defaultFieldOfView;               // "Field of view (degrees)", within 1 to 179
    FieldOfViewAxis fieldOfViewAxis = FieldOfViewAxis::vertical; // "Field of view spans"

    friend bool operator==(const PictureSettings&, const PictureSettings&) = default;
};

// The nearest field of view from 1 to 179 degrees; one that is not a number gives the default.
float clampFieldOfView(float degrees) noexcept;

} // namespace SolmaraAddon
