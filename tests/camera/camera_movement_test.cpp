/*
 * Checks how movement steps build up an offset and how currentPosition turns it into a point. A
 * step scales its input by the speed in Tavo::Globals, blends it with the last step on the same
 * axis, adds it to movementOffset and sets moved if it is large enough. currentPosition adds the
 * offset, turned by the orientation, to the position only while moved is set. The speed factors
 * are shared between tests, which count on the defaults, so a change must not outlive its test.
 */
#include "camera/camera.h"
#include "rotation_reference.h"
#include "saved_speed_factors.h"

#include <gtest/gtest.h>

namespace {

using Tavo::Vector3;
using Tavo::GameSpecific::Camera;

// Allows four units in the last place instead of a fixed tolerance, so an expected zero leaves
// practically no room for a step leaking onto another axis.
void expectVectorEq(const Vector3& actual, const Vector3& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

class MovementSteps : public testing::Test {
protected:
    camera_testing::SavedSpeedFactors savedFactors;
    Camera camera;
};

TEST_F(MovementSteps, OffsetADefaultCameraThatStillStandsAtTheOrigin) {
    camera.moveForward(1.0f);
    expectVectorEq(camera.movementOffset, {0, 6, 0});
    EXPECT_TRUE(camera.moved);
    // The all-zero orientation rotates every offset to nothing.
    expectVectorEq(camera.currentPosition(), {0, 0, 0});

    // The offset was kept all along: setting the identity orientation makes it visible without
    // another step.
    camera.orientation = {0, 0, 0, 1};
    expectVectorEq(camera.currentPosition(), {0, 6, 0});
}

// Member pointers let one test body run all three steps and reach the field in which each
// remembers its last step.
struct StepCase {
    const char* name;
    void (Camera::*step)(float);
    float Camera::*lastStep;
    Vector3 axis;
    float atDefaultSpeed; // speed 6, up multiplier 0.7
    float atChangedSpeed; // speed 2, up multiplier 0.5
};

Vector3 along(const Vector3& axis, float length) {
    return {axis.x * length, axis.y * length, axis.z * length};
}

class EachMovementStep : public testing::TestWithParam<StepCase> {
protected:
    camera_testing::SavedSpeedFactors savedFactors;
};

TEST_P(EachMovementStep, MovesAlongItsOwnAxisAtTheFrameworkSpeed) {
    const StepCase& c = GetParam();
    Camera camera;
    (camera.*c.step)(1.0f);
    // A new camera has a last step of zero and smoothing of one, so the step counts in full. Up
    // gives 1 x 6 x 0.7 = 4.2.
    expectVectorEq(camera.movementOffset, along(c.axis, c.atDefaultSpeed));
    EXPECT_FLOAT_EQ(camera.*c.lastStep, c.atDefaultSpeed);
    EXPECT_TRUE(camera.moved);
}

TEST_P(EachMovementStep, ReadsTheSpeedFactorsAtEveryCall) {
    const StepCase& c = GetParam();
    Camera camera;
    Tavo::Globals::instance().movementSpeed = 2.0f;
    Tavo::Globals::instance().movementUpMultiplier = 0.5f;
    (camera.*c.step)(-1.0f);
    // For up this is -1 x 2 x 0.5 = -1; forward and right skip the multiplier and give -2.
    expectVectorEq(camera.movementOffset, along(c.axis, -c.atChangedSpeed));
    EXPECT_TRUE(camera.moved); // the size of the step counts, not its sign
}

INSTANTIATE_TEST_SUITE_P(
    Steps, EachMovementStep,
    testing::Values(
        StepCase{"Forward", &Camera::moveForward, &Camera::lastForwardStep, {0, 1, 0}, 6.0f, 2.0f},
        StepCase{"Right", &Camera::moveRight, &Camera::lastRightStep, {1, 0, 0}, 6.0f, 2.0f},
        StepCase{"Up", &Camera::moveUp, &Camera::lastUpStep, {0, 0, 1}, 4.2f, 1.0f}),
    [](const testing::TestParamInfo<StepCase>& step) { return step.param.name; });

TEST_F(MovementSteps, TooSmallToCountChangeTheOffsetButNotTheFlag) {
    camera.moveForward(0.0f);
    EXPECT_FALSE(camera.moved);
    EXPECT_EQ(camera.movementOffset.y, 0.0f);

    // The limit for moved lies between 6e-8 and 1.2e-7. A smaller step still goes into the offset,
    // but currentPosition leaves it out until moved is set.
    camera.moveRight(1e-8f); // a step of 6e-8
    EXPECT_FALSE(camera.moved);
    EXPECT_FLOAT_EQ(camera.movementOffset.x, 6e-8f);

    camera.moveRight(2e-8f); // 1.2e-7 is enough
    EXPECT_TRUE(camera.moved);
}

TEST_F(MovementSteps, SmoothingBlendsEachStepWithTheLastOne) {
    camera.movementSmoothing = 0.5f;
    camera.moveForward(1.0f); // (6 - 0) x 0.5 + 0 = 3
    EXPECT_EQ(camera.movementOffset.y, 3.0f);
    camera.moveForward(1.0f); // (6 - 3) x 0.5 + 3 = 4.5
    EXPECT_EQ(camera.movementOffset.y, 7.5f);
    // Cleared so that only the coasting step can account for the flag being set below.
    camera.moved = false;
    camera.moveForward(0.0f); // coasting: (0 - 4.5) x 0.5 + 4.5 = 2.25
    EXPECT_EQ(camera.movementOffset.y, 9.75f);
    EXPECT_EQ(camera.lastForwardStep, 2.25f);
    EXPECT_TRUE(camera.moved);
    EXPECT_EQ(camera.lastRightStep, 0.0f);
}

TEST(CurrentPosition, IsThePositionWhileTheCameraHasNotMoved) {
    Camera camera;
    camera.position = {1, 2, 3};
    camera.orientation = {0, 0, 0, 1};
    camera.movementOffset = {10, 20, 30}; // written directly: does not count as moving
    expectVectorEq(camera.currentPosition(), {1, 2, 3});
}

TEST(CurrentPosition, AddsTheOffsetTurnedByTheOrientation) {
    Camera camera;
    camera.yaw = 0.7f;
    camera.pitch = 0.3f;
    camera.roll = -0.4f;
    camera.orientation = camera.orientationFromAngles();
    camera.position = {100, -50, 25};
    camera.movementOffset = {1.5f, 6.0f, -2.0f};
    camera.moved = true;

    const auto turned =
        camera_testing::apply(camera_testing::fromAngles(0.7, 0.3, -0.4), camera.movementOffset);
    const Vector3 result = camera.currentPosition();
    EXPECT_NEAR(result.x, 100 + turned.x, 1e-4);
    EXPECT_NEAR(result.y, -50 + turned.y, 1e-4);
    EXPECT_NEAR(result.z, 25 + turned.z, 1e-4);

    // Nothing is changed by asking.
    EXPECT_TRUE(camera.moved);
    expectVectorEq(camera.movementOffset, {1.5f, 6.0f, -2.0f});
    expectVectorEq(camera.position, {100, -50, 25});
}

// Turning by a quaternion multiplies lengths by the square of its own length: 2 squared is 4, so
// {1, 2, 3} becomes {4, 8, 12}. Whoever writes the orientation has to keep it at unit length.
TEST(CurrentPosition, UsesTheOrientationAsStoredWithoutNormalising) {
    Camera camera;
    camera.orientation = {0, 0, 0, 2}; // no turn, but length 2: the offset grows fourfold
    camera.movementOffset = {1, 2, 3};
    camera.moved = true;
    expectVectorEq(camera.currentPosition(), {4, 8, 12});
}

} // namespace
