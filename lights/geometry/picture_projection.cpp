/*
 * Forms a view of the game camera and maps points between the world, the camera's axes and picture
 * pixels. makePictureView comes first and checks the size, field of view and orientation; the
 * functions that take a view divide by its sizes and tangents without testing them again. A
 * position passes through toCameraSpace, and the result goes to picturePlace, projectOntoPicture
 * or projectDirection, while positionAtPicturePlace runs the same steps backwards. No state is
 * kept between calls.
 */
#include "lights/geometry/picture_projection.h"

#include "camera/camera_tools_block.h"
#include "lights/geometry/unit_quaternion.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace SolmaraAddon {
namespace {

using Vector = std::array<double, 3>;

double dot(const Vector& a, const Vector& b) noexcept {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The images of the axes X, Y and Z under q ⊗ v ⊗ q*: the columns of q's rotation matrix.
Vector rightOf(const UnitQuaternion& q) noexcept {
    // These short forms hold only for a quaternion of unit length, hence unitQuaternion before
    // each use. A quarter turn about Z (z = w = 0.7071) sends right to (0, 1, 0) and forward to
    // (-1, 0, 0).
    return {1.0 - 2.0 * (q.y * q.y + q.z * q.z), 2.0 * (q.x * q.y + q.z * q.w),
            2.0 * (q.x * q.z - q.y * q.w)};
}
Vector forwardOf(const UnitQuaternion& q) noexcept {
    return {2.0 * (q.x * q.y - q.z * q.w), 1.0 - 2.0 * (q.x * q.x + q.z * q.z),
            2.0 * (q.y * q.z + q.x * q.w)};
}
Vector upOf(const UnitQuaternion& q) noexcept {
    return {2.0 * (q.x * q.z + q.y * q.w), 2.0 * (q.y * q.z - q.x * q.w),
            1.0 - 2.0 * (q.x * q.x + q.y * q.y)};
}

bool positiveAndFinite(double value) noexcept {
    return value > 0.0 && std::isfinite(value);
}

} // namespace

std::optional<float> cameraToolsFieldOfView(const std::uint8_t* cameraToolsBlock) noexcept {
    if (cameraToolsBlock == nullptr) {
        return std::nullopt;
    }
    float degrees = 0.0f;
    std::memcpy(&degrees, cameraToolsBlock + cameraToolsBlock::fieldOfView, sizeof degrees);
    // A block just connected reads 0 until the camera tools write it.
    if (!(degrees >= smallestFieldOfView && degrees <= largestFieldOfView)) {
        return std::nullopt;
    }
    return degrees;
}

float pictureFieldOfView(const std::uint8_t* cameraToolsBlock, float settingDegrees) noexcept {
    // The setting is passed on unchecked; makePictureView refuses it if it is out of range.
    return cameraToolsFieldOfView(cameraToolsBlock).value_or(settingDegrees);
}

std::optional<PictureView> makePictureView(const REDEngine::CameraSystem& camera, float fieldOfViewDegrees,
                                           FieldOfViewAxis axis, float width, float height) noexcept {
    if (!positiveAndFinite(width) || !positiveAndFinite(height)) {
        return std::nullopt;
    }
    // Both bounds are excluded: half the angle must stay between 0 and 90 degrees for its tangent
    // to be positive and finite. NaN is refused too.
    if (!(fieldOfViewDegrees > 0.0f && fieldOfViewDegrees < 180.0f)) {
        return std::nullopt;
    }
    std::int32_t position[3];
    std::array<float, 4> orientation;
    std::memcpy(position, camera.position, sizeof position);
    std::memcpy(orientation.data(), camera.orientation, sizeof orientation);
    const std::optional<UnitQuaternion> q = unitQuaternion(orientation);
    if (!q) {
        return std::nullopt;
    }

    PictureView view;
    view.origin = {static_cast<double>(position[0]), static_cast<double>(position[1]),
                   static_cast<double>(position[2])};
    view.right = rightOf(*q);
    view.forward = forwardOf(*q);
    view.up = upOf(*q);
    view.width = width;
    view.height = height;
    // Halves the angle and converts it to radians in one factor: 90 degrees becomes 45, whose
    // tangent is 1.
    const double tanHalf = std::tan(static_cast<double>(fieldOfViewDegrees) * (std::numbers::pi / 360.0));
    // Square pixels: the two tangents stand in the picture's proportions.
    if (axis == FieldOfViewAxis::horizontal) {
        view.tanHalfWidth = tanHalf;
        // A tangent of 1 across a 1920 by 1080 picture gives 0.5625 up it. The size must already
        // be stored in the view here.
        view.tanHalfHeight = tanHalf * view.height / view.width;
    } else {
        view.tanHalfHeight = tanHalf;
        view.tanHalfWidth = tanHalf * view.width / view.height;
    }
    // The projections divide by both tangents, so no view leaves here with one that is zero or not
    // finite.
    if (!positiveAndFinite(view.tanHalfWidth) || !positiveAndFinite(view.tanHalfHeight)) {
        return std::nullopt;
    }
    return view;
}

CameraSpacePoint toCameraSpace(const PictureView& view, const FixedPointPosition& position) noexcept {
    // Differences of 32-bit integers are exact in double.
    const Vector offset = {static_cast<double>(position[0]) - view.origin[0],
                           static_cast<double>(position[1]) - view.origin[1],
                           static_cast<double>(position[2]) - view.origin[2]};
    // The axes are of unit length and at right angles, so three dot products undo the camera's
    // rotation. For an unturned camera at (100, 0, 0), the position (130, 50, -10) becomes right
    // 30, forward 50, up -10.
    return {dot(offset, view.right), dot(offset, view.forward), dot(offset, view.up)};
}

std::optional<std::array<double, 3>> forwardAxis(const std::array<float, 4>& orientation) noexcept {
    const std::optional<UnitQuaternion> q = unitQuaternion(orientation);
    if (!q) {
        return std::nullopt;
    }
    return forwardOf(*q);
}

std::optional<PicturePoint> picturePlace(const PictureView& view, const CameraSpacePoint& point) noexcept {
    if (!(point.forward > 0.0)) {
        return std::nullopt;
    }
    // With tangents 1 and 0.5625 on a 1920 by 1080 picture, a point at right 50, forward 100, up 0
    // has across 0.5 and lands at (1440, 540).
    const double across = point.right / (point.forward * view.tanHalfWidth); // -1 left .. 1 right
    const double upward = point.up / (point.forward * view.tanHalfHeight);   // -1 bottom .. 1 top
    const double x = (across + 1.0) * 0.5 * view.width;
    const double y = (1.0 - upward) * 0.5 * view.height;
    // Far enough outside, a point may lie beyond what a float holds.
    constexpr double largest = std::numeric_limits<float>::max();
    if (!(std::fabs(x) <= largest && std::fabs(y) <= largest)) {
        return std::nullopt;
    }
    return PicturePoint{static_cast<float>(x), static_cast<float>(y)};
}

PictureProjection projectOntoPicture(const PictureView& view, const CameraSpacePoint& point) noexcept {
    PictureProjection result;
    const double halfWidth = view.width * 0.5;
    const double halfHeight = view.height * 0.5;
    // Compared before anything is divided: a depth of zero never reaches a division.
    if (point.forward > 0.0 && std::fabs(point.right) <= point.forward * view.tanHalfWidth &&
        std::fabs(point.up) <= point.forward * view.tanHalfHeight) {
        if (const std::optional<PicturePoint> place = picturePlace(view, point)) {
            result.kind = PictureProjection::Kind::inPicture;
            result.place = *place;
        }
        return result;
    }

    // With square pixels a point ahead lies from the centre the way (right, -up) points, and for a point
    // behind that is still the way to turn.
    double dx = point.right;
    // Picture y runs downward, so up changes sign.
    double dy = -point.up;
    const double length = std::sqrt(dx * dx + dy * dy); // offsets of 32-bit positions: no overflow
    if (length > 0.0) {
        dx /= length;
        dy /= length;
    } else if (point.forward < 0.0) {
        dx = 1.0; // straight behind: any way round will do
        dy = 0.0;
    } else {
        return result; // at the camera itself
    }
    // The distance from the centre to the picture's edge along (dx, dy) is the smaller of the
    // distances to the side and to the top or bottom. In a 1920 by 1080 picture, (0.6, -0.8) gives
    // 1600 and 675, so the place is (1365, 0) on the top edge. A zero component gives infinity and
    // so sets no limit.
    const double reach =
        std::min(dx != 0.0 ? halfWidth / std::fabs(dx) : std::numeric_limits<double>::infinity(),
                 dy != 0.0 ? halfHeight / std::fabs(dy) : std::numeric_limits<double>::infinity());
    result.kind = PictureProjection::Kind::offPicture;
    // Rounding can carry the sum just past the edge; the clamp brings it back.
    result.place = {static_cast<float>(std::clamp(halfWidth + dx * reach, 0.0, view.width)),
                    static_cast<float>(std::clamp(halfHeight + dy * reach, 0.0, view.height))};
    result.direction = {static_cast<float>(dx), static_cast<float>(dy)};
    return result;
}

PicturePoint projectDirection(const PictureView& view, const CameraSpacePoint& point,
                              const std::array<double, 3>& direction) noexcept {
    if (!(point.forward > 0.0)) {
        return {};
    }
    // A direction has no place, so the origin is not subtracted.
    const double right = dot(direction, view.right);
    const double forward = dot(direction, view.forward);
    const double up = dot(direction, view.up);
    // The rate at which the projection moves as the point moves along the direction, less its scale.
    double dx = right - point.right / point.forward * forward;
    // This is the derivative of right / forward and up / forward, with the common factor 1 /
    // forward left out. Square pixels let both axes share one scale, so the tangents drop out too.
    // For a point at right / forward = 1, moving straight forward gives dx = -1, a line running
    // toward the centre.
    double dy = -(up - point.up / point.forward * forward);
    const double length = std::sqrt(dx * dx + dy * dy); // beyond double's range: no line
    if (!std::isfinite(length)) {
        return {};
    }
    // Away from the centre the length can exceed 1 and is cut to 1; shorter lines keep their
    // length, which shows the foreshortening.
    if (length > 1.0) {
        dx /= length;
        dy /= length;
    }
    return {static_cast<float>(dx), static_cast<float>(dy)};
}

std::optional<FixedPointPosition> toFixedPointPosition(const std::array<double, 3>& steps) noexcept {
    FixedPointPosition position;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const double value = steps[axis];
        // Within these bounds rounding stays inside the range; NaN fails both comparisons.
        if (!(value > -2147483648.5 && value < 2147483647.5)) {
            return std::nullopt;
        }
        // Halves round away from zero, 2.5 to 3 and -2.5 to -3, which is why the bounds themselves
        // are excluded: 2147483647.5 would round to one past the largest value.
        position[axis] = static_cast<std::int32_t>(std::llround(value));
    }
    return position;
}

std::optional<FixedPointPosition> positionAtPicturePlace(const PictureView& view, PicturePoint place,
                                                         double depth) noexcept {
    if (!positiveAndFinite(depth) || !std::isfinite(place.x) || !std::isfinite(place.y)) {
        return std::nullopt;
    }
    // Undoes picturePlace: x = 1440 of 1920 gives across 0.5, and with a tangent of 1 at depth 100
    // that is 50 steps to the right.
    const double across = 2.0 * static_cast<double>(place.x) / view.width - 1.0;
    const double upward = 1.0 - 2.0 * static_cast<double>(place.y) / view.height;
    const double right = across * view.tanHalfWidth * depth;
    const double up = upward * view.tanHalfHeight * depth;
    std::array<double, 3> world;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // Each camera axis is scaled by its coordinate and added to the origin, the reverse of the
        // dot products in toCameraSpace.
        world[axis] =
            view.origin[axis] + right * view.right[axis] + depth * view.forward[axis] + up * view.up[axis];
    }
    // Rounding moves the result by up to half a step on each world axis, so it may not project
    // back to exactly the same place.
    return toFixedPointPosition(world);
}

} // namespace SolmaraAddon
