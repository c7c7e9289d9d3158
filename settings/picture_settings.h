#pragma once

// How the lights are shown over the game picture: whether each light gets a marker where it appears, the
// field of view the markers are placed with while the camera tools give none, whether every light's reach is
// outlined, and how a spot's cone angles are read; and how a studio setup is placed in it: how far in front
// of the camera its subject stands when no light is picked as the subject, and the intensity of its key
// light.

#include <cstdint>

namespace SolmaraAddon {

// Which extent of the picture the field of view spans. The game does not say; the sandbox renders with a
// vertical one, and a player whose markers sit beside the glows tries the other.
enum class FieldOfViewAxis : std::int32_t {
    vertical = 0,   // the picture's height
    horizontal = 1, // the picture's width
};

// What a spot's "Inner angle" and "Outer angle" (degrees, 0 to 179) measure: the cone's whole opening,
// from one side to the other, or half of it, from its axis to its side. The game does not publish which.
// This is the one place that says how Solmara reads them: as the whole opening unless the player chooses
// otherwise ("Cone angles are" on the settings page), which is how the sandbox's renderer lights its pools;
// the outlines of what a light reaches and the sandbox both take the choice in force.
enum class ConeAngleReading : std::int32_t {
    fullOpening = 0, // "Full opening": the cone's half angle is half the value
    halfOpening = 1, // "Half opening": the value is the half angle itself
};

inline constexpr float defaultFieldOfView = 60.0f; // degrees
inline constexpr float smallestFieldOfView = 1.0f;
inline constexpr float largestFieldOfView = 179.0f;

inline constexpr float defaultSubjectDistance = 2.0f; // world units: metres
inline constexpr float largestSubjectDistance = 1000.0f;
// The key light's intensity unless the player sets another; within the editor's range for "Intensity".
inline constexpr float defaultKeyIntensity = 300.0f;
inline constexpr float largestKeyIntensity = 100000.0f;

struct PictureSettings {
    bool showLights = true;                                      // "Show lights in the picture"
    float fieldOfViewDegrees = defaultFieldOfView;               // "Field of view (degrees)", within 1 to 179
    FieldOfViewAxis fieldOfViewAxis = FieldOfViewAxis::vertical; // "Field of view spans"
    // "Show what lights reach": every light's reach outlined, not only the picked light's.
    bool showReach = false;
    ConeAngleReading coneAngles = ConeAngleReading::fullOpening; // "Cone angles are"
    float subjectDistance = defaultSubjectDistance;              // "Subject distance", within 0 to 1000
    float keyIntensity = defaultKeyIntensity;                    // "Key intensity", within 0 to 100000

    friend bool operator==(const PictureSettings&, const PictureSettings&) = default;
};

// The nearest field of view from 1 to 179 degrees; one that is not a number gives the default.
float clampFieldOfView(float degrees) noexcept;

// The nearest distance from 0 to 1000; one that is not a number gives the default. A subject at the camera
// (0) is refused when a setup is placed, and says so.
float clampSubjectDistance(float distance) noexcept;

// The nearest intensity from 0 to 100000; one that is not a number gives the default.
float clampKeyIntensity(float intensity) noexcept;

} // namespace SolmaraAddon
