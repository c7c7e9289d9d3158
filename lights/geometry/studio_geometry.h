#pragma once

// Where a light of a studio setup stands around its subject, as a lighting diagram draws it: by its azimuth
// around the subject from the camera's view direction, its elevation above the subject's horizontal plane
// and its distance. The camera's view direction is taken on the ground (the world's X and Y; Z is up), so
// that a camera pitched up or down places the lights as a level one facing the same way would.

#include "lights/geometry/unit_quaternion.h"

#include <array>
#include <optional>

namespace SolmaraAddon {

// The way the camera faces on the ground, of unit length: its forward axis Y with the height left out; for
// a camera looking straight down, the way the top of its picture points (its up axis Z), and straight up,
// the way the bottom does. Nothing for an orientation with a component that is not finite, or of length
// zero.
std::optional<WorldVector> cameraHeadingOnTheGround(const std::array<float, 4>& cameraOrientation) noexcept;

struct AroundTheSubject {
    double azimuthDegrees = 0.0;   // 0 between the camera and the subject, positive to the camera's right
    double elevationDegrees = 0.0; // above the subject's horizontal plane
    double distance = 0.0;         // from the subject, in the unit of the positions
};

// The place: subject + distance x (cos(elevation) x the way from the subject toward the camera's side
// turned by the azimuth about Z, + sin(elevation) x Z). `heading` is cameraHeadingOnTheGround's.
WorldVector placeAroundTheSubject(const WorldVector& subject, const WorldVector& heading,
                                  const AroundTheSubject& around) noexcept;

} // namespace SolmaraAddon
