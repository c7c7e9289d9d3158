#pragma once

// A light's place and turn relative to the game camera, and the light placed back from them: what keeps a
// light stuck "at its place" where it stood beside the camera while the camera moves and turns. Positions
// stay in the game's fixed-point steps throughout (the relation does not depend on the size of a step), in
// double precision, and every result that goes back to the game is range-checked first.

#include "lights/geometry/picture_projection.h"
#include "lights/geometry/unit_quaternion.h"

#include <array>
#include <optional>

namespace SolmaraAddon {

// A pose as the game keeps it, for the camera system and for a light component alike.
struct GamePose {
    FixedPointPosition position{};
    std::array<float, 4> orientation{}; // x, y, z, w
};

struct CameraRelativePose {
    // From the camera to the light in the camera's own axes, X right, Y forward, Z up, in steps.
    WorldVector offset{};
    // The light's orientation as the camera's turn undone: camera orientation⁻¹ ⊗ light orientation.
    UnitQuaternion orientation{};
};

// A light placed beside the camera: the camera's pose and the light's pose relative to it it was placed
// from, and the pose it was given.
struct CameraPlacement {
    GamePose camera;
    CameraRelativePose relative;
    GamePose placed;
};

// The same pose bit for bit (a NaN equals itself and 0 is not -0): a pose the history kept is the one the
// light had.
bool operator==(const CameraRelativePose& a, const CameraRelativePose& b) noexcept;

struct RelativePoseResult {
    // Nothing when the camera's orientation is unusable (a component not finite, or of length zero).
    std::optional<CameraRelativePose> pose;
    // The light's orientation was unusable: the relative turn is none, so the light looks the camera's way.
    bool lightOrientationUnusable = false;
};

RelativePoseResult poseRelativeToCamera(const GamePose& camera, const GamePose& light) noexcept;

// The light's pose for the camera's present pose: position = camera + camera rotation × offset, orientation
// = camera orientation ⊗ relative orientation. Nothing when the camera's orientation is unusable, the
// relative pose is not finite, or the place falls outside the fixed-point range.
std::optional<GamePose> placeRelativeToCamera(const GamePose& camera,
                                              const CameraRelativePose& relative) noexcept;

} // namespace SolmaraAddon
