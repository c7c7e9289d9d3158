/*
 * Checks the conversion between camera angles and quaternions in both directions.
 * orientationFromAngles is held against known quaternions and reference matrices, then its results
 * go through pitchFromQuaternion, yawFromQuaternion and rollFromQuaternion, which have to return
 * the angles that went in. The round trips turn about one axis, or about yaw and pitch together,
 * with pitch kept inside a quarter turn. Hand-made quaternions then cover the limits: a saturated
 * pitch, all zeros and NaN.
 */
#include "camera/angle_wrap.h"
#include "camera/camera.h"
#include "rotation_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using camera_testing::fromAngles;
using camera_testing::fromQuaternion;
using Tavo::Quaternion;
using Tavo::GameSpecific::Camera;

// Half-angle sines and cosines in single precision, and atan2 libraries that round differently.
constexpr double angleTolerance = 4e-6;

// Sets the three angles and nothing else. The orientation keeps its all-zero default, which lets a
// test see whether orientationFromAngles stored its result in the camera.
Camera withAngles(float yaw, float pitch, float roll) {
    Camera camera;
    camera.yaw = yaw;
    camera.pitch = pitch;
    camera.roll = roll;
    return camera;
}

// Compares component by component, so q and -q count as different although they describe the same
// rotation. The sign of the result is therefore part of what is checked.
void expectQuaternionNear(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.z, expected.z, 1e-6);
    EXPECT_NEAR(actual.w, expected.w, 1e-6);
}

TEST(OrientationFromAngles, GivesTheIdentityAndQuarterTurnQuaternions) {
    // Half of a quarter turn is 45 degrees, whose sine and cosine both have this value. The cases
    // below also show which component belongs to which angle: pitch fills x, roll fills y and yaw
    // fills z.
    const float halfSqrt2 = 0.70710678f;
    expectQuaternionNear(withAngles(0, 0, 0).orientationFromAngles(), {0, 0, 0, 1});
    expectQuaternionNear(withAngles(0, Tavo::halfPi, 0).orientationFromAngles(),
                         {halfSqrt2, 0, 0, halfSqrt2});
    expectQuaternionNear(withAngles(Tavo::halfPi, 0, 0).orientationFromAngles(),
                         {0, 0, halfSqrt2, halfSqrt2});
    expectQuaternionNear(withAngles(0, 0, Tavo::halfPi).orientationFromAngles(),
                         {0, halfSqrt2, 0, halfSqrt2});
}

struct AngleTriple {
    float yaw;
    float pitch;
    float roll;
};

class OrientationFromAnglesTriples : public testing::TestWithParam<AngleTriple> {};

TEST_P(OrientationFromAnglesTriples, RollsThenPitchesThenYawsAboutTheFixedAxes) {
    const AngleTriple& a = GetParam();
    const Camera camera = withAngles(a.yaw, a.pitch, a.roll);
    const Quaternion q = camera.orientationFromAngles();

    // Matrices are compared instead of quaternions, so the overall sign of q plays no part here,
    // while a changed order of the three turns shows up in the mixed cases.
    const camera_testing::Matrix3 expected = fromAngles(a.yaw, a.pitch, a.roll);
    const camera_testing::Matrix3 actual = fromQuaternion(q);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(actual.m[i][j], expected.m[i][j], 2e-6) << "row " << i << ", column " << j;
        }
    }
    // Unit length matters to users of the result: currentPosition applies the stored orientation
    // without normalising it, so any excess length would scale the offset.
    EXPECT_NEAR(std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w), 1.0, 1e-6);
    EXPECT_EQ(camera.orientation.w, 0.0f); // the result is only returned
}

INSTANTIATE_TEST_SUITE_P(Cases, OrientationFromAnglesTriples,
                         testing::Values(AngleTriple{0.7f, 0.0f, 0.0f}, AngleTriple{0.0f, 0.4f, 0.0f},
                                         AngleTriple{0.0f, 0.0f, -1.2f}, AngleTriple{0.7f, 0.3f, -0.4f},
                                         AngleTriple{5.5f, 2.0f, 4.0f}, AngleTriple{-3.0f, -1.5f, 3.1f},
                                         AngleTriple{Tavo::pi, Tavo::halfPi, Tavo::twoPi}));

enum class Axis { Pitch, Yaw, Roll };

struct AxisAngles {
    Axis axis;
    float yaw;
    float pitch;
    float roll;
};

// Puts the angle on the chosen axis and leaves the other two at zero, so a round trip also reveals
// leakage between axes. The last return is reached only for a value outside the enumerators.
AxisAngles anglesAbout(Axis axis, float angle) {
    switch (axis) {
    case Axis::Pitch:
        return {axis, 0.0f, angle, 0.0f};
    case Axis::Yaw:
        return {axis, angle, 0.0f, 0.0f};
    case Axis::Roll:
        return {axis, 0.0f, 0.0f, angle};
    }
    return {axis, 0.0f, 0.0f, 0.0f};
}

class AngleRoundTrip : public testing::TestWithParam<Axis> {};

TEST_P(AngleRoundTrip, GivesASingleAxisAngleBackAndZeroForTheOthers) {
    // The list stops at 1.57, just inside a quarter turn (about 1.5708), because
    // pitchFromQuaternion cannot report more than that. The 1e-4 entries check that small angles
    // survive single precision.
    const float angles[] = {-1.5f, -1.2f, -0.785f, -0.5f, -0.1f, -1e-4f, 0.0f, 1e-4f,
                            0.1f,  0.3f,  0.5f,    1.0f,  1.25f, 1.5f,   1.57f};
    for (const float angle : angles) {
        const AxisAngles a = anglesAbout(GetParam(), angle);
        const Camera camera = withAngles(a.yaw, a.pitch, a.roll);
        const Quaternion q = camera.orientationFromAngles();
        EXPECT_NEAR(camera.pitchFromQuaternion(q), a.pitch, angleTolerance) << "angle " << angle;
        EXPECT_NEAR(camera.yawFromQuaternion(q), a.yaw, angleTolerance) << "angle " << angle;
        EXPECT_NEAR(camera.rollFromQuaternion(q), a.roll, angleTolerance) << "angle " << angle;
    }
}

// Supplies the suffix of each test's name. Googletest needs these to be unique and made of letters
// and digits, so a new axis needs its own name here.
std::string axisName(const testing::TestParamInfo<Axis>& axis) {
    switch (axis.param) {
    case Axis::Pitch:
        return "Pitch";
    case Axis::Yaw:
        return "Yaw";
    case Axis::Roll:
        return "Roll";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Axes, AngleRoundTrip, testing::Values(Axis::Pitch, Axis::Yaw, Axis::Roll), axisName);

TEST(AngleRoundTripAboutZ, GivesEveryYawBackUnwrapped) {
    Camera camera;
    // Yaw covers almost a whole turn, stopping short of half a turn on either side, where an arc
    // tangent jumps between π and -π. Negative angles come back negative: -3 stays -3, whereas
    // wrapAngle would make it about 3.28.
    for (float yaw = -3.14f; yaw < 3.1415f; yaw += 0.01f) {
        camera.yaw = yaw;
        const Quaternion q = camera.orientationFromAngles();
        ASSERT_NEAR(camera.yawFromQuaternion(q), yaw, angleTolerance) << "yaw " << yaw;
        ASSERT_NEAR(camera.pitchFromQuaternion(q), 0.0, angleTolerance) << "yaw " << yaw;
        ASSERT_NEAR(camera.rollFromQuaternion(q), 0.0, angleTolerance) << "yaw " << yaw;
    }
}

TEST(AngleRoundTripAboutZ, SeparatesYawAndPitchTurnedTogether) {
    Camera camera;
    for (const float yaw : {-3.0f, -1.0f, 0.2f, 2.5f}) {
        // Pitch stays below a quarter turn, so its sine stays below one and saturation does not
        // hide the angle.
        for (const float pitch : {-1.4f, -0.3f, 0.6f, 1.2f}) {
            camera.yaw = yaw;
            camera.pitch = pitch;
            const Quaternion q = camera.orientationFromAngles();
            EXPECT_NEAR(camera.yawFromQuaternion(q), yaw, angleTolerance) << yaw << ", " << pitch;
            EXPECT_NEAR(camera.pitchFromQuaternion(q), pitch, angleTolerance) << yaw << ", " << pitch;
        }
    }
}

// The sine is t = 2(x·w + y·z), taken without normalising, so quaternions longer than one can push
// it past one. {1, 0, 0, 1} gives 2, and {0, 0.5, 1, 0} reaches 1 through the second product
// alone. From one upwards the answer has to be the constant itself, hence the exact comparison.
TEST(PitchFromQuaternion, SaturatesAtAQuarterTurnOnceTheSineReachesOne) {
    const Camera camera;
    EXPECT_EQ(camera.pitchFromQuaternion({1, 0, 0, 1}), 1.5707964f);    // t = 2
    EXPECT_EQ(camera.pitchFromQuaternion({-1, 0, 0, 1}), -1.5707964f);  // t = -2
    EXPECT_EQ(camera.pitchFromQuaternion({0.5f, 0, 0, 1}), 1.5707964f); // t = 1 exactly
    EXPECT_EQ(camera.pitchFromQuaternion({0, 0.5f, 1, 0}), 1.5707964f); // through y·z
    // Just below the limit the arc tangent answers: atan2(0.99999994, 0.5).
    EXPECT_NEAR(camera.pitchFromQuaternion({0.49999997f, 0, 0, 1}), std::atan2(0.99999994, 0.5),
                angleTolerance);
}

// A default camera holds this quaternion, so reading its angles has to give plain zeros and not
// NaN.
TEST(QuaternionToAngles, GiveZeroForTheAllZeroQuaternion) {
    const Camera camera;
    EXPECT_EQ(camera.pitchFromQuaternion({0, 0, 0, 0}), 0.0f);
    EXPECT_EQ(camera.yawFromQuaternion({0, 0, 0, 0}), 0.0f);
    EXPECT_EQ(camera.rollFromQuaternion({0, 0, 0, 0}), 0.0f);
}

TEST(QuaternionToAngles, PassANaNThrough) {
    const Camera camera;
    const float nan = std::nanf("");
    // Saturation must not swallow a NaN: a limit test phrased as "not below one" would turn it
    // into a quarter turn.
    EXPECT_TRUE(std::isnan(camera.pitchFromQuaternion({nan, 0, 0, 1})));
    EXPECT_TRUE(std::isnan(camera.yawFromQuaternion({0, 0, nan, 1})));
    EXPECT_TRUE(std::isnan(camera.rollFromQuaternion({0, nan, 0, 1})));
}

} // namespace
