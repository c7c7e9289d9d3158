// The game camera's pose as the sandbox reads, moves and writes it, and where world points appear.

#include "sandbox/standins/world/view_pose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace sandbox;

// The world distance of one fixed-point step, so a coordinate of 1 is stored as 131072.
constexpr float factor = 1.0f / 131072.0f;
constexpr float quarterTurn = 1.5707964f;

// The tolerance is needed because a quarter turn is rounded to a float, which leaves tiny
// remainders where the exact result would be 0.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(ViewPose, TheIdentityLooksAlongYWithXRightAndZUp) {
    const ViewPose pose;
    expectNear(pose.forward(), {0, 1, 0});
    expectNear(pose.right(), {1, 0, 0});
    expectNear(pose.up(), {0, 0, 1});
}

TEST(ViewPose, AYawToTheLeftTurnsForwardTowardsMinusXAndPitchUpRaisesIt) {
    expectNear(ViewPose().turned(quarterTurn, 0).forward(), {-1, 0, 0});
    expectNear(ViewPose().turned(0, quarterTurn).forward(), {0, 0, 1});
    // The horizon stays level: after a pitch, a yaw turns about the world's up axis.
    const Vec3 right = ViewPose().turned(0, 0.5f).turned(0.7f, 0).right();
    EXPECT_NEAR(right.z, 0.0f, 1e-5f);
}

TEST(ViewPose, MovesGoAlongTheCamerasOwnAxes) {
    const ViewPose turned = ViewPose::looking({1, 2, 3}, quarterTurn, 0);
    // After a quarter turn to the left, forward is minus x and right is plus y. Two units forward
    // take x from 1 to -1, and one unit to the right takes y from 2 to 3.
    expectNear(turned.moved({0, 2, 0}).position, {-1, 2, 3});
    expectNear(turned.moved({1, 0, 0}).position, {1, 3, 3});
}

TEST(ViewPose, WritingAndReadingTheCameraSystemKeepsThePose) {
    REDEngine::CameraSystem camera{};
    const ViewPose pose = ViewPose::looking({-1.5f, 0.25f, 2.0f}, 0.3f, -0.2f);
    writePose(camera, pose, factor);
    // -1.5 times 131072 is -196608, with nothing to round.
    EXPECT_EQ(camera.position[0], -196608);
    const ViewPose read = readPose(camera, factor);
    expectNear(read.position, pose.position);
    expectNear(read.forward(), pose.forward());
}

TEST(ViewPose, FixedPointHoldsAtTheEndsOfItsRangeAndIgnoresNonsense) {
    // Values beyond 32 bits stop at the limits, since converting such a float directly to an
    // integer is undefined in C++. NaN and a factor of zero have no usable quotient and give 0,
    // while 0.5 / 0.25 gives 2.
    EXPECT_EQ(toFixedPoint(1e30f, factor), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(toFixedPoint(-1e30f, factor), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(toFixedPoint(std::numeric_limits<float>::quiet_NaN(), factor), 0);
    EXPECT_EQ(toFixedPoint(2.0f, 0.0f), 0);
    EXPECT_EQ(toFixedPoint(0.5f, 0.25f), 2);
}

TEST(ViewPose, APointAheadAppearsInTheMiddleAndOneBehindNowhere) {
    const Lens lens{1.0471976f, 1600, 900};
    const ViewPose pose = ViewPose::looking({0, 0, 1}, 0, 0);
    const auto middle = project(pose, lens, {0, 10, 1});
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->x, 800);
    EXPECT_EQ(middle->y, 450);
    const auto low = project(pose, lens, {0, 10, 0});
    ASSERT_TRUE(low);
    // The point lies one unit below the camera, and screen y grows downwards, so it appears under
    // the middle row.
    EXPECT_GT(low->y, 450);
    EXPECT_FALSE(project(pose, lens, {0, -10, 1}));
    // This point is in front, but 100 units to the side at a depth of 1, so being ahead is not
    // enough to appear.
    EXPECT_FALSE(project(pose, lens, {100, 1, 1}));
}

} // namespace
