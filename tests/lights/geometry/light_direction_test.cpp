// The way a light shines, and the heading that makes it shine along a direction, against rotations worked
// out from trigonometry and matrices.

#include "camera/rotation_reference.h"

#include "camera/camera.h"
#include "lights/geometry/light_direction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

using SolmaraAddon::headingAlong;
using SolmaraAddon::lightDirection;
using SolmaraAddon::LightHeading;
using SolmaraAddon::WorldVector;

// In degrees. The cross and dot products scale alike, so the vectors may have any length, and
// atan2 stays exact for tiny angles where an arc cosine would not. Neither vector may be zero:
// atan2(0, 0) is 0 and would read as full agreement.
double angleBetween(const WorldVector& a, const WorldVector& b) {
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    const double cross =
        std::hypot(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
    return std::atan2(cross, dot) * 180.0 / std::numbers::pi;
}

TEST(TheWayALightShines, IsItsForwardAxisAsItsOrientationTurnsIt) {
    struct Case {
        double yaw, pitch, roll;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1.2, 0, 0}, Case{0, 0.7, 0}, Case{0, 0, 2.5},
                          Case{-2.8, 1.1, 0.4}, Case{3.0, -1.4, -2.0}}) {
        Tavo::GameSpecific::Camera angles;
        angles.yaw = static_cast<float>(c.yaw);
        angles.pitch = static_cast<float>(c.pitch);
        angles.roll = static_cast<float>(c.roll);
        // The orientation comes from the camera code's own conversion in float, while the expected
        // direction below is worked out from the same angles through matrices.
        const Tavo::Quaternion q = angles.orientationFromAngles();
        const std::optional<WorldVector> shines = lightDirection({q.x, q.y, q.z, q.w});
        ASSERT_TRUE(shines);
        // Forward is the Y axis, so an unturned light shines along (0, 1, 0).
        const camera_testing::Vector3d expected =
            camera_testing::apply(camera_testing::fromAngles(c.yaw, c.pitch, c.roll), {0.0f, 1.0f, 0.0f});
        // A ten-thousandth of a degree leaves room for the rounding of the angles and the
        // quaternion to float.
        EXPECT_LT(angleBetween(*shines, {expected.x, expected.y, expected.z}), 1e-4)
            << c.yaw << " " << c.pitch << " " << c.roll;
    }
}

TEST(TheWayALightShines, IsNoneForAnOrientationThatCannotTurnAnything) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(lightDirection({0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(lightDirection({nan, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(lightDirection({0.0f, 0.0f, infinity, 1.0f}));
    // The square of 1e-30 is 1e-60, which a float can only hold as 0, so the length has to be
    // taken in a way that does not lose it.
    ASSERT_TRUE(lightDirection({0.0f, 0.0f, 0.0f, 1e-30f})); // tiny, but a turn all the same
    EXPECT_LT(angleBetween(*lightDirection({0.0f, 0.0f, 0.0f, 1e-30f}), {0.0, 1.0, 0.0}), 1e-9);
}

TEST(AHeadingAlongADirection, TurnsTheLightToShineThatWayWhateverTheRoll) {
    // Both ways along Y, lengths from 1e-9 to several thousand million, and one direction almost
    // straight down, where the yaw rests on very small parts.
    const WorldVector directions[] = {{0, 1, 0},   {0, -1, 0},   {1, 0, 0},        {-3, 2, 1},
                                      {5, -7, -9}, {1e-9, 0, 0}, {4e9, -4e9, 1e9}, {0.001, 1, -1000}};
    for (const WorldVector& direction : directions) {
        for (const double roll : {0.0, 1.3, -2.9}) {
            // The roll is not passed in. It turns the light about its own forward axis and leaves
            // that axis where it is, so one heading has to serve all three rolls.
            const std::optional<LightHeading> heading = headingAlong(direction, 0.0);
            ASSERT_TRUE(heading);
            // Pitch stays within a quarter turn either way, so shining backwards along (0, -1, 0)
            // has to come from the yaw and not from tipping over the top.
            EXPECT_LE(std::fabs(heading->pitch), std::numbers::pi / 2);
            const camera_testing::Vector3d shines = camera_testing::apply(
                camera_testing::fromAngles(heading->yaw, heading->pitch, roll), {0.0f, 1.0f, 0.0f});
            EXPECT_LT(angleBetween({shines.x, shines.y, shines.z}, direction), 1e-6)
                << direction[0] << "," << direction[1] << "," << direction[2] << " roll " << roll;
        }
    }
}

// Straight up or down, x and y are both 0 and say nothing about the yaw, so the given 2.25 comes
// back unchanged. The pitch takes only its sign from z: a quarter turn up for 1, down for -250.
TEST(AHeadingAlongADirection, StraightUpOrDownKeepsTheYawItIsGiven) {
    for (const double z : {1.0, -250.0}) {
        const std::optional<LightHeading> heading = headingAlong({0.0, 0.0, z}, 2.25);
        ASSERT_TRUE(heading);
        EXPECT_DOUBLE_EQ(heading->yaw, 2.25);
        EXPECT_DOUBLE_EQ(heading->pitch, std::copysign(std::numbers::pi / 2, z));
    }
}

// A zero vector points nowhere, and one with a NaN or infinite part cannot be scaled to a finite
// direction.
TEST(AHeadingAlongADirection, IsNoneWithoutADirection) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(headingAlong({0.0, 0.0, 0.0}, 0.0));
    EXPECT_FALSE(headingAlong({nan, 1.0, 0.0}, 0.0));
    EXPECT_FALSE(headingAlong({0.0, infinity, 0.0}, 0.0));
}

} // namespace
