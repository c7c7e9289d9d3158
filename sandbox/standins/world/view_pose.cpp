/*
 * Moves and turns a camera pose, converts it between world floats and the game's fixed-point
 * object, and maps world points onto the picture. readPose() copies the stored quaternion as it
 * is; the axes and turned() normalize on use and writePose() before storing, so a zero quaternion
 * acts as the identity. project() narrows the result of pictureCoordinates() to whole pixels
 * inside the picture.
 */
#include "sandbox/standins/world/view_pose.h"

#include <cmath>
#include <limits>

namespace sandbox {

ViewPose ViewPose::moved(Vec3 along) const noexcept {
    ViewPose result = *this;
    // The axes follow the orientation: after a quarter turn to the left forward is -X, so along =
    // {0, 2, 0} lowers x by 2.
    result.position = position + right() * along.x + forward() * along.y + up() * along.z;
    return result;
}

ViewPose ViewPose::turned(float yaw, float pitch) const noexcept {
    ViewPose result = *this;
    // Yaw about the fixed up axis on the left, pitch about the camera's own right axis on the right, so that
    // the horizon stays level.
    result.orientation = normalized(
        Tavo::hamiltonProduct(Tavo::hamiltonProduct(aboutAxis({0, 0, 1}, yaw), normalized(orientation)),
                              aboutAxis({1, 0, 0}, pitch)));
    return result;
}

ViewPose ViewPose::looking(Vec3 position, float yaw, float pitch) noexcept {
    ViewPose pose;
    pose.position = position;
    // The fresh pose holds the identity, so the angles are absolute here; a yaw of pi/2 faces -X.
    return pose.turned(yaw, pitch);
}

ViewPose readPose(const REDEngine::CameraSystem& camera, float coordinateFactor) noexcept {
    ViewPose pose;
    pose.position = {static_cast<float>(camera.position[0]) * coordinateFactor,
                     static_cast<float>(camera.position[1]) * coordinateFactor,
                     static_cast<float>(camera.position[2]) * coordinateFactor};
    pose.orientation = {camera.orientation[0], camera.orientation[1], camera.orientation[2],
                        camera.orientation[3]};
    return pose;
}

std::int32_t toFixedPoint(float worldUnits, float coordinateFactor) noexcept {
    if (!(coordinateFactor > 0.0f)) {
        return 0;
    }
    // With a factor of 0.25, 2.3 units are 9.2 steps and become 9.
    const double steps = std::round(static_cast<double>(worldUnits) / static_cast<double>(coordinateFactor));
    if (std::isnan(steps)) {
        return 0;
    }
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // Held at the limits before the cast, because converting a double outside the int32 range is
    // undefined; a double holds both limits exactly.
    if (steps <= lowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (steps >= highest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(steps);
}

void writePose(REDEngine::CameraSystem& camera, const ViewPose& pose, float coordinateFactor) noexcept {
    // Negated so that a NaN factor is refused too; the orientation then stays as it was as well.
    if (!(coordinateFactor > 0.0f)) {
        return;
    }
    camera.position[0] = toFixedPoint(pose.position.x, coordinateFactor);
    camera.position[1] = toFixedPoint(pose.position.y, coordinateFactor);
    camera.position[2] = toFixedPoint(pose.position.z, coordinateFactor);
    const Quaternion q = normalized(pose.orientation);
    camera.orientation[0] = q.x;
    camera.orientation[1] = q.y;
    camera.orientation[2] = q.z;
    camera.orientation[3] = q.w;
}

std::optional<PicturePlace> pictureCoordinates(const ViewPose& pose, const Lens& lens, Vec3 point) noexcept {
    const Vec3 offset = point - pose.position;
    const float depth = dot(offset, pose.forward());
    // Refuses a NaN depth too, and keeps the divisions by depth below away from zero.
    if (!(depth > 1e-4f) || lens.width <= 0 || lens.height <= 0) {
        return std::nullopt;
    }
    const float tanHalf = std::tan(lens.verticalFieldOfView * 0.5f);
    const float aspect = static_cast<float>(lens.width) / static_cast<float>(lens.height);
    const float sx = dot(offset, pose.right()) / (depth * tanHalf * aspect); // -1 left .. 1 right
    const float sy = dot(offset, pose.up()) / (depth * tanHalf);             // -1 bottom .. 1 top
    // A point straight ahead has sx = sy = 0 and lands at the centre, (800, 450) of 1600 x 900; sy
    // is subtracted because y counts from the top.
    return PicturePlace{(sx + 1.0f) * 0.5f * static_cast<float>(lens.width),
                        (1.0f - sy) * 0.5f * static_cast<float>(lens.height)};
}

std::optional<PixelPosition> project(const ViewPose& pose, const Lens& lens, Vec3 point) noexcept {
    const std::optional<PicturePlace> place = pictureCoordinates(pose, lens, point);
    if (!place || !(place->x >= 0.0f && place->x <= static_cast<float>(lens.width)) ||
        !(place->y >= 0.0f && place->y <= static_cast<float>(lens.height))) {
        return std::nullopt;
    }
    // The far edges count as inside: at width 1600, x = 1600 is held at the last column, 1599.
    return PixelPosition{std::min(lens.width - 1, static_cast<int>(place->x)),
                         std::min(lens.height - 1, static_cast<int>(place->y))};
}

} // namespace sandbox
