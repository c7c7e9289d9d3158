/*
 * Turns a light's world pose into one relative to the camera, and back into a world pose for a
 * camera that has since moved. The first direction applies the inverse of the camera's turn to
 * offset and orientation, the second applies the turn itself, so with an unchanged camera they
 * cancel out up to rounding. Both bring the quaternions they read to unit length first.
 */
#include "lights/geometry/camera_relative_pose.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace SolmaraAddon {
namespace {

WorldVector steps(const FixedPointPosition& position) noexcept {
    return {static_cast<double>(position[0]), static_cast<double>(position[1]),
            static_cast<double>(position[2])};
}

bool sameBits(double a, double b) noexcept {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace

// Stricter than comparing rotations: q and -q turn a light the same way but are unequal here.
bool operator==(const CameraRelativePose& a, const CameraRelativePose& b) noexcept {
    const UnitQuaternion& p = a.orientation;
    const UnitQuaternion& q = b.orientation;
    return sameBits(a.offset[0], b.offset[0]) && sameBits(a.offset[1], b.offset[1]) &&
           sameBits(a.offset[2], b.offset[2]) && sameBits(p.x, q.x) && sameBits(p.y, q.y) &&
           sameBits(p.z, q.z) && sameBits(p.w, q.w);
}

RelativePoseResult poseRelativeToCamera(const GamePose& camera, const GamePose& light) noexcept {
    RelativePoseResult result;
    const std::optional<UnitQuaternion> cameraTurn = unitQuaternion(camera.orientation);
    if (!cameraTurn) {
        return result;
    }
    const UnitQuaternion undo = inverse(*cameraTurn);
    // Converted before subtracting, because an integer difference could overflow: 2000000000 -
    // (-2000000000) does not fit in 32 bits.
    const WorldVector from = steps(camera.position);
    const WorldVector to = steps(light.position);
    // Differences of 32-bit integers are exact in double.
    CameraRelativePose pose;
    // With the camera yawed 90 degrees to the left, a light at a world difference of (-100, 0, 0)
    // gets the offset (0, 100, 0), straight ahead.
    pose.offset = rotate(undo, {to[0] - from[0], to[1] - from[1], to[2] - from[2]});
    if (const std::optional<UnitQuaternion> lightTurn = unitQuaternion(light.orientation)) {
        // The inverse stands on the left so that multiplying by the camera's turn on the left
        // gives the light's turn back.
        pose.orientation = undo * *lightTurn;
    } else {
        // The pose is still returned, with its offset intact.
        result.lightOrientationUnusable = true; // the identity: the camera's own turn
    }
    result.pose = pose;
    return result;
}

std::optional<GamePose> placeRelativeToCamera(const GamePose& camera,
                                              const CameraRelativePose& relative) noexcept {
    const std::optional<UnitQuaternion> cameraTurn = unitQuaternion(camera.orientation);
    if (!cameraTurn) {
        return std::nullopt;
    }
    const WorldVector from = steps(camera.position);
    const WorldVector along = rotate(*cameraTurn, relative.offset);
    // An offset that is not finite fails the range check as well.
    const std::optional<FixedPointPosition> position =
        toFixedPointPosition({from[0] + along[0], from[1] + along[1], from[2] + along[2]});
    if (!position) {
        return std::nullopt;
    }
    // A relative turn that is not quite of unit length (one read back from a file) is made so again.
    const std::optional<UnitQuaternion> turn = unitQuaternion(std::array<double, 4>{
        relative.orientation.x, relative.orientation.y, relative.orientation.z, relative.orientation.w});
    if (!turn) {
        return std::nullopt;
    }
    return GamePose{*position, toGameOrientation(*cameraTurn * *turn)};
}

} // namespace SolmaraAddon
