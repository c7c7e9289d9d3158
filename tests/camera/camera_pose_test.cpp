/*
 * Checks the operations that set the camera's view and those that give directions. setPose stores
 * position and orientation, then derives pitch and yaw through virtual functions, so a derived
 * camera can answer with its own angles. setFieldOfView chooses its unit by the value already
 * stored, and both ways of setting the field of view keep it at 0.001 or more. rotateDirection
 * follows the stored orientation and normalises, while the basis vectors stay fixed.
 */
#include "camera/angle_wrap.h"
#include "camera/camera.h"
#include "rotation_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Tavo::Quaternion;
using Tavo::Vector3;
using Tavo::Vector4;
using Tavo::GameSpecific::Camera;

// The result depends on the stored field of view as well as on the new value, so each case gives
// both.
struct FieldOfViewCase {
    float stored;
    float value;
    float result;
};

class SetFieldOfView : public testing::TestWithParam<FieldOfViewCase> {};

// A stored value up to and including π means radians: the new value is converted from degrees and
// wrapped, so -90 becomes -1.5707964 and then 4.712389. Above π the new value is kept as it is.
// The minimum of 0.001 comes last and also catches NaN. Infinity ends there too, in line with
// wrapAngle giving zero for it.
TEST_P(SetFieldOfView, TakesDegreesWhileTheStoredValueIsInRadians) {
    const FieldOfViewCase& c = GetParam();
    Camera camera;
    camera.fieldOfView = c.stored;
    camera.setFieldOfView(c.value);
    EXPECT_NEAR(camera.fieldOfView, c.result, 1e-6) << "stored " << c.stored << ", value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetFieldOfView,
    testing::Values(FieldOfViewCase{0.0f, 90.0f, 1.5707964f}, FieldOfViewCase{1.0f, 60.0f, 1.0471976f},
                    FieldOfViewCase{Tavo::pi, 180.0f, Tavo::pi}, // π itself still counts as radians
                    FieldOfViewCase{0.0f, -90.0f, 4.712389f},    // wrapped into one turn
                    FieldOfViewCase{0.0f, 360.0f, Tavo::twoPi},  // a full turn stays
                    FieldOfViewCase{4.0f, 90.0f, 90.0f},         // above π: kept as given
                    FieldOfViewCase{0.0f, 0.0f, 0.001f},         // raised to the smallest
                    FieldOfViewCase{4.0f, 0.0001f, 0.001f},      // raised in either unit
                    FieldOfViewCase{4.0f, -5.0f, 0.001f},
                    FieldOfViewCase{4.0f, std::numeric_limits<float>::quiet_NaN(), 0.001f},
                    FieldOfViewCase{0.0f, std::numeric_limits<float>::infinity(), 0.001f}));

// A quaternion turned by the given pitch and then the given yaw, built in double precision.
Quaternion yawAfterPitch(double yaw, double pitch) {
    // Quaternions use half angles. Multiplying the yaw turn about Z by the pitch turn about X
    // gives these four products; y is non-zero only when both angles are. Building it here keeps
    // the setPose test independent of orientationFromAngles.
    const double sy = std::sin(yaw / 2), cy = std::cos(yaw / 2), sp = std::sin(pitch / 2),
                 cp = std::cos(pitch / 2);
    return {static_cast<float>(cy * sp), static_cast<float>(sy * sp), static_cast<float>(sy * cp),
            static_cast<float>(cy * cp)};
}

TEST(SetPose, TakesThePoseAndReadsPitchAndYawFromTheOrientation) {
    Camera camera;
    // Filled in beforehand with values other than the defaults, so the last checks can tell "left
    // alone" from "reset to zero".
    camera.roll = 2.0f;
    camera.movementOffset = {1, 2, 3};
    camera.moved = true;
    const Quaternion q = yawAfterPitch(0.8, 0.3);

    camera.setPose({10, 20, 30}, q, 1.2f);

    EXPECT_EQ(camera.position.x, 10.0f);
    EXPECT_EQ(camera.position.y, 20.0f);
    EXPECT_EQ(camera.position.z, 30.0f);
    EXPECT_EQ(camera.orientation.x, q.x);
    EXPECT_EQ(camera.orientation.w, q.w);
    // setPose takes the field of view in the unit it is stored in: 1.2 stays 1.2, with no
    // conversion from degrees.
    EXPECT_EQ(camera.fieldOfView, 1.2f);
    EXPECT_NEAR(camera.pitch, 0.3, 2e-6);
    EXPECT_NEAR(camera.yaw, 0.8, 2e-6);
    // Roll, offset and the movement flag are not part of a pose.
    EXPECT_EQ(camera.roll, 2.0f);
    EXPECT_EQ(camera.movementOffset.z, 3.0f);
    EXPECT_TRUE(camera.moved);
}

TEST(SetPose, RaisesATinyFieldOfView) {
    Camera camera;
    camera.setPose({0, 0, 0}, {0, 0, 0, 1}, 0.0f);
    EXPECT_EQ(camera.fieldOfView, 0.001f);
    camera.setPose({0, 0, 0}, {0, 0, 0, 1}, -1.0f);
    EXPECT_EQ(camera.fieldOfView, 0.001f);
}

// A camera of another kind, to see that setPose asks through the table of virtual operations.
class FixedAnglesCamera : public Camera {
public:
    // The identity orientation passed in below would read as zero for both angles, so 0.25 and 0.5
    // can only come from these overrides.
    float pitchFromQuaternion(Quaternion) const noexcept override { return 0.25f; }
    float yawFromQuaternion(Quaternion) const noexcept override { return 0.5f; }
};

TEST(SetPose, AsksADerivedCameraForItsAngles) {
    FixedAnglesCamera camera;
    Tavo::CameraBase& base = camera;
    base.setPose({0, 0, 0}, {0, 0, 0, 1}, 1.0f);
    EXPECT_EQ(camera.pitch, 0.25f);
    EXPECT_EQ(camera.yaw, 0.5f);
}

TEST(BasisVectors, AreTheCamerasFixedAxes) {
    Camera camera;
    // Right is X, forward is Y and up is Z, the same axes along which the movement steps build
    // their offset. For a direction that follows the camera, rotateDirection is the one to call.
    camera.orientation = yawAfterPitch(1.0, 0.5); // the vectors do not follow the orientation
    const Vector3 up = camera.upVector(), right = camera.rightVector(), forward = camera.forwardVector();
    EXPECT_EQ(up.x, 0.0f);
    EXPECT_EQ(up.y, 0.0f);
    EXPECT_EQ(up.z, 1.0f);
    EXPECT_EQ(right.x, 1.0f);
    EXPECT_EQ(right.y, 0.0f);
    EXPECT_EQ(right.z, 0.0f);
    EXPECT_EQ(forward.x, 0.0f);
    EXPECT_EQ(forward.y, 1.0f);
    EXPECT_EQ(forward.z, 0.0f);
}

void expectVector4Near(const Vector4& actual, const Vector4& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

TEST(RotateDirection, TurnsAndNormalisesTheDirection) {
    Camera camera;
    camera.yaw = 0.7f;
    camera.pitch = 0.3f;
    camera.roll = -0.4f;
    camera.orientation = camera.orientationFromAngles();
    const Vector3 v{3, -1, 2};

    const auto turned = camera_testing::apply(camera_testing::fromAngles(0.7, 0.3, -0.4), v);
    // The length of {3, -1, 2} is the root of 9 + 1 + 4. A rotation keeps lengths, so dividing the
    // turned vector by it gives the unit direction.
    const double length = std::sqrt(14.0);
    expectVector4Near(camera.rotateDirection(v),
                      {static_cast<float>(turned.x / length), static_cast<float>(turned.y / length),
                       static_cast<float>(turned.z / length), 0.0f},
                      2e-6);
}

TEST(RotateDirection, NormalisesWhateverTheOrientationsLength) {
    Camera camera;
    camera.orientation = {0, 0, 0, 1};
    expectVector4Near(camera.rotateDirection({3, 0, 4}), {0.6f, 0, 0.8f, 0}, 1e-7);
    camera.orientation = {0, 0, 0.70710678f * 3,
                          0.70710678f * 3}; // a quarter turn about Z, nine times longer
    // The turned vector is 45 long, 5 x 9, and still comes out as 1. The normalising therefore has
    // to follow the rotation; done before it, the result would be 9 long.
    expectVector4Near(camera.rotateDirection({5, 0, 0}), {0, 1, 0, 0}, 1e-6);
}

TEST(RotateDirection, GivesZeroWhenNothingIsLeftToNormalise) {
    Camera camera;
    camera.orientation = {0, 0, 0, 1};
    // A tolerance of zero demands exact zeros. Dividing by the zero length would give NaN, which
    // fails this comparison.
    expectVector4Near(camera.rotateDirection({0, 0, 0}), {0, 0, 0, 0}, 0.0);
    camera.orientation = {0, 0, 0, 0}; // the default orientation turns everything to nothing
    expectVector4Near(camera.rotateDirection({1, 2, 3}), {0, 0, 0, 0}, 0.0);
}

TEST(RotateDirection, GivesNaNsWhenTheLengthOverflowsOrIsNaN) {
    Camera camera;
    camera.orientation = {0, 0, 0, 1};
    // 1e30 is itself finite, but its square is far beyond the largest float, about 3.4e38, so the
    // squared length overflows. All four components turn into NaN, even w, which is zero in the
    // other cases.
    for (const Vector3 v : {Vector3{1e30f, 0, 0}, Vector3{0, std::numeric_limits<float>::infinity(), 0},
                            Vector3{std::nanf(""), 0, 0}}) {
        const Vector4 r = camera.rotateDirection(v);
        EXPECT_TRUE(std::isnan(r.x) && std::isnan(r.y) && std::isnan(r.z) && std::isnan(r.w))
            << r.x << " " << r.y << " " << r.z << " " << r.w;
    }
}

} // namespace
