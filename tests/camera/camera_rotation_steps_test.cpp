/*
 * Checks the steps that turn the camera. A step is blended with the last one on its axis by
 * rotationSmoothing, remembered, then multiplied by the shared rotationSpeed and applied to the
 * angle: subtracted for yaw, added for pitch and roll. The angle is wrapped into one turn, and
 * moved is left alone, unlike with movement steps.
 */
#include "camera/angle_wrap.h"
#include "camera/camera.h"
#include "saved_speed_factors.h"

#include <gtest/gtest.h>

namespace {

using Tavo::twoPi;
using Tavo::GameSpecific::Camera;

class RotationSteps : public testing::Test {
protected:
    camera_testing::SavedSpeedFactors savedFactors;
    Camera camera;
};

TEST_F(RotationSteps, YawStepTurnsTheYawDownAndWraps) {
    camera.yawBy(1.0f);
    // 0 - 1 x 0.02 falls below zero and wraps to just under a full turn. The remembered step is 1,
    // the value before the speed is applied.
    EXPECT_NEAR(camera.yaw, 6.2631855, 1e-6);
    EXPECT_EQ(camera.lastYawStep, 1.0f);
    camera.yaw = 0.0f;
    camera.yawBy(-1.0f); // a negative step turns left, up from zero
    EXPECT_NEAR(camera.yaw, 0.02, 1e-7);
}

TEST_F(RotationSteps, PitchAndRollStepsTurnUpAndWrap) {
    camera.pitchBy(1.0f);
    camera.rollBy(-1.0f);
    EXPECT_NEAR(camera.pitch, 0.02, 1e-7);
    EXPECT_NEAR(camera.roll, twoPi - 0.02, 1e-6);
    EXPECT_EQ(camera.lastPitchStep, 1.0f);
    EXPECT_EQ(camera.lastRollStep, -1.0f);
    EXPECT_EQ(camera.yaw, 0.0f);
}

TEST_F(RotationSteps, SmoothingBlendsEachStepWithTheLastOne) {
    camera.rotationSmoothing = 0.5f;
    camera.yawBy(1.0f); // step 0.5
    camera.yawBy(1.0f); // step 0.75
    EXPECT_EQ(camera.lastYawStep, 0.75f);
    // The steps are (1 - 0) x 0.5 + 0 = 0.5 and (1 - 0.5) x 0.5 + 0.5 = 0.75.
    EXPECT_NEAR(camera.yaw, twoPi - (0.5 + 0.75) * 0.02, 1e-6);
    camera.yawBy(0.0f); // coasting: step 0.375
    EXPECT_EQ(camera.lastYawStep, 0.375f);
    EXPECT_NEAR(camera.yaw, twoPi - (0.5 + 0.75 + 0.375) * 0.02, 1e-6);
    EXPECT_EQ(camera.lastPitchStep, 0.0f); // each step remembers its own
}

TEST_F(RotationSteps, ReadTheRotationSpeedAtEveryCall) {
    camera.pitchBy(1.0f);
    Tavo::Globals::instance().rotationSpeed = 0.1f;
    camera.pitchBy(1.0f);
    // 0.02 from the first step plus 0.1 from the second.
    EXPECT_NEAR(camera.pitch, 0.12, 1e-6);
}

TEST_F(RotationSteps, LeaveTheMovementFlagAlone) {
    camera.yawBy(1.0f);
    camera.pitchBy(1.0f);
    camera.rollBy(1.0f);
    camera.rollQuarterTurn(true);
    EXPECT_FALSE(camera.moved);
    // Set by hand so that the second half would catch a step that clears the flag.
    camera.moved = true;
    camera.yawBy(1.0f);
    EXPECT_TRUE(camera.moved);
}

TEST_F(RotationSteps, QuarterTurnsOfRollWrap) {
    camera.rollQuarterTurn(false);
    EXPECT_NEAR(camera.roll, 4.712389, 1e-6);
    camera.roll = 0.0f;
    camera.rollQuarterTurn(true);
    EXPECT_EQ(camera.roll, Tavo::halfPi);
    camera.roll = 6.0f;
    camera.rollQuarterTurn(true);
    // 7.5707964 exceeds one turn and wraps to about 1.2876.
    EXPECT_NEAR(camera.roll, 6.0 + 1.5707964 - 6.2831855, 1e-6);
}

TEST_F(RotationSteps, ResetOfTheAnglesChangesNothingElse) {
    camera.yaw = 1.0f;
    camera.pitch = 2.0f;
    camera.roll = 3.0f;
    camera.lastYawStep = 0.5f;
    camera.fieldOfView = 1.2f;
    camera.resetAngles();
    EXPECT_EQ(camera.yaw, 0.0f);
    EXPECT_EQ(camera.pitch, 0.0f);
    EXPECT_EQ(camera.roll, 0.0f);
    // With smoothing below one, the next yaw step therefore still blends with 0.5 after a reset.
    EXPECT_EQ(camera.lastYawStep, 0.5f);
    EXPECT_EQ(camera.fieldOfView, 1.2f);
}

} // namespace
