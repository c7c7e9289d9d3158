// A light's pose relative to the camera, and the light placed back from it: the arithmetic alone.

#include "camera/rotation_reference.h"

#include "lights/geometry/camera_relative_pose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using SolmaraAddon::CameraRelativePose;
using SolmaraAddon::GamePose;
using SolmaraAddon::placeRelativeToCamera;
using SolmaraAddon::poseRelativeToCamera;
using SolmaraAddon::RelativePoseResult;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();

// The rotation matrix of a game orientation of any length, by the textbook closed form in double precision.
camera_testing::Matrix3 matrixOf(const std::array<float, 4>& q) {
    // Each product has a double factor, so the squares are not rounded to float first.
    const double length =
        std::sqrt(double{q[0]} * q[0] + double{q[1]} * q[1] + double{q[2]} * q[2] + double{q[3]} * q[3]);
    const double x = q[0] / length, y = q[1] / length, z = q[2] / length, w = q[3] / length;
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
             {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
             {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}}};
}

struct RoundTrip {
    const char* name;
    GamePose camera;
    GamePose light;
};

class ALightPlacedBackFromItsRelativePose : public testing::TestWithParam<RoundTrip> {};

TEST_P(ALightPlacedBackFromItsRelativePose, StandsWhereItStoodAndTurnsAsItTurned) {
    const RoundTrip& c = GetParam();
    const RelativePoseResult relative = poseRelativeToCamera(c.camera, c.light);
    // The pose must be there before it is read below, and the flag must be clear, since with it
    // set the light's own turn would not come back.
    ASSERT_TRUE(relative.pose);
    EXPECT_FALSE(relative.lightOrientationUnusable);

    // The offset is the light's place in the camera's own axes.
    const camera_testing::Matrix3 turn = matrixOf(c.camera.orientation);
    for (int axis = 0; axis < 3; ++axis) {
        double along = 0.0;
        for (int i = 0; i < 3; ++i) {
            // The columns of the matrix are the camera's axes in the world, so a sum down a column
            // measures the light along that axis. For LeftOfATurnedCamera, a quarter turn about Z,
            // the difference (-51000, 6000, 89700) becomes the offset (6000, 51000, 89700). The
            // cast comes before the subtraction because a difference can reach 4294967294, beyond
            // 32 bits.
            along += turn.m[i][axis] * (static_cast<double>(c.light.position[static_cast<std::size_t>(i)]) -
                                        c.camera.position[static_cast<std::size_t>(i)]);
        }
        // The tolerance grows with the distance, as the rounding error of a double does: about
        // 5e-5 steps at 51000, and 1e-9 at 0.
        EXPECT_NEAR(relative.pose->offset[static_cast<std::size_t>(axis)], along,
                    1e-9 * (1.0 + std::fabs(along)));
    }

    const std::optional<GamePose> placed = placeRelativeToCamera(c.camera, *relative.pose);
    ASSERT_TRUE(placed);
    for (std::size_t i = 0; i < 3; ++i) {
        // Positions are whole steps, so one step of rounding is allowed. The subtraction is done
        // in 64 bits to keep it from overflowing near the ends of the range.
        EXPECT_LE(std::abs(std::int64_t{placed->position[i]} - c.light.position[i]), 1) << i;
    }
    // Orientations are compared as matrices because a quaternion and its negative are the same
    // turn, and because the light may come back with a different length than it had.
    const camera_testing::Matrix3 expected = matrixOf(c.light.orientation);
    const camera_testing::Matrix3 actual = matrixOf(placed->orientation);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(actual.m[i][j], expected.m[i][j], 1e-6) << i << "," << j;
        }
    }
}

// The cases go from no turn at all, through a turned camera and quaternions far from length 1, to
// opposite corners of the fixed-point range, where the differences are largest.
INSTANTIATE_TEST_SUITE_P(
    Poses, ALightPlacedBackFromItsRelativePose,
    testing::Values(
        RoundTrip{"BothUnturnedAtTheOrigin", {{0, 0, 0}, {0, 0, 0, 1}}, {{0, 0, 0}, {0, 0, 0, 1}}},
        RoundTrip{"LeftOfATurnedCamera",
                  {{1000, -2000, 300}, {0, 0, 0.7071068f, 0.7071068f}},
                  {{-50000, 4000, 90000}, {0.1f, 0.2f, 0.3f, 0.9273618f}}},
        RoundTrip{"QuaternionsOfAnyLength",
                  {{5, 6, 7}, {0.0f, 3.0f, 0.0f, 3.0f}},
                  {{-8, 9, 1000000}, {0.0f, 0.0f, 0.002f, 0.001f}}},
        RoundTrip{"AcrossTheWholeWorld",
                  {{-largest, -largest, -largest}, {0.3f, -0.5f, 0.1f, 0.8f}},
                  {{largest, largest, largest}, {-0.6f, 0.0f, 0.8f, 0.0f}}}),
    [](const testing::TestParamInfo<RoundTrip>& testCase) { return std::string(testCase.param.name); });

TEST(ARelativePose, CannotBeTakenOrUsedWhileTheCameraHasNoUsableOrientation) {
    const GamePose light{{1, 2, 3}, {0, 0, 0, 1}};
    // The turn left at its default is a usable one, as the range test below shows by placing a
    // light with it. The refusals here therefore come from the camera.
    const CameraRelativePose relative{{10.0, 0.0, 0.0}, {}};
    for (const std::array<float, 4>& bad :
         {std::array<float, 4>{0, 0, 0, 0}, std::array<float, 4>{nan, 0, 0, 1},
          std::array<float, 4>{0, 0, std::numeric_limits<float>::infinity(), 1}}) {
        const GamePose camera{{0, 0, 0}, bad};
        EXPECT_FALSE(poseRelativeToCamera(camera, light).pose);
        EXPECT_FALSE(placeRelativeToCamera(camera, relative));
    }
}

// Only the camera's orientation is essential. With an unusable one for the light the pose is still
// given, without a turn of its own, and the flag tells the caller so.
TEST(ARelativePose, OfALightWithoutAUsableOrientationTurnsTheLightAsTheCameraIsTurned) {
    const GamePose camera{{0, 0, 0}, {0.0f, 0.0f, 1.0f, 1.0f}};
    for (const std::array<float, 4>& bad :
         {std::array<float, 4>{0, 0, 0, 0}, std::array<float, 4>{0, nan, 0, 1}}) {
        const RelativePoseResult relative = poseRelativeToCamera(camera, {{4, 5, 6}, bad});
        ASSERT_TRUE(relative.pose);
        EXPECT_TRUE(relative.lightOrientationUnusable);
        const std::optional<GamePose> placed = placeRelativeToCamera(camera, *relative.pose);
        ASSERT_TRUE(placed);
        // The camera's {0, 0, 1, 1} has length √2, so at length 1 both parts are 0.7071068.
        EXPECT_NEAR(placed->orientation[2], 0.7071068f, 1e-6f);
        EXPECT_NEAR(placed->orientation[3], 0.7071068f, 1e-6f);
    }
}

TEST(ARelativePose, PlacesNothingOutsideTheFixedPointRange) {
    const GamePose camera{{largest - 100, 0, 0}, {0, 0, 0, 1}};
    // The camera is unturned, so the offset adds straight to x: 101 lands on 2147483648, one step
    // past the largest position, and 100 lands exactly on the largest, which is still allowed.
    EXPECT_FALSE(placeRelativeToCamera(camera, {{101.0, 0.0, 0.0}, {}}));
    EXPECT_TRUE(placeRelativeToCamera(camera, {{100.0, 0.0, 0.0}, {}}));
    // A NaN compares false with both limits, so it needs refusing as surely as a value that is too
    // large.
    EXPECT_FALSE(placeRelativeToCamera(camera, {{std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0}, {}}));
    EXPECT_FALSE(placeRelativeToCamera(camera, {{0.0, std::numeric_limits<double>::infinity(), 0.0}, {}}));
    // A relative turn that is not a turn at all.
    EXPECT_FALSE(placeRelativeToCamera(camera, {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}}));
}

} // namespace
