/*
 * Checks how syncOrientation fills a record's orientation camera from the quaternion of the
 * record's component. A test writes a quaternion into the component, runs the sync and reads the
 * camera: the quaternion copied as it is, the pitch, yaw and roll derived from it, and the
 * movement fields set back to their starting values. The second argument forces the sync; without
 * it a record already marked as synced is left alone. Tests that sync one record repeatedly
 * therefore pass true, except where the refusal itself is under test.
 */
#include "camera/angle_wrap.h"
#include "lights/model/light_operations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using REDEngine::entLightComponent;
using SolmaraAddon::LightRecord;
using SolmaraAddon::syncOrientation;

// In radians. Angles derived from a quaternion carry float rounding and are compared within this;
// values that are merely copied or reset are compared exactly.
constexpr float tolerance = 1e-5f;

// The order is x, y, z, w, with w at index 3. Nothing is normalised here, so a caller who wants a
// rotation passes a unit quaternion.
void setOrientation(entLightComponent& component, float x, float y, float z, float w) {
    component.orientation[0] = x;
    component.orientation[1] = y;
    component.orientation[2] = z;
    component.orientation[3] = w;
}

// A turn by `angle` about one of the camera's axes: 0 X (pitch), 1 Y (roll), 2 Z (yaw).
void turnAbout(entLightComponent& component, int axis, float angle) {
    // A turn by an angle about a unit axis is the quaternion (axis * sin(angle / 2), cos(angle /
    // 2)). For 0.3 about X that is about (0.1494, 0, 0, 0.9888).
    float v[3] = {0.0f, 0.0f, 0.0f};
    v[axis] = std::sin(angle / 2.0f);
    setOrientation(component, v[0], v[1], v[2], std::cos(angle / 2.0f));
}

// The record points at the component beside it and starts unsynced, so a first sync takes effect
// even without force.
class SyncingTheOrientation : public testing::Test {
protected:
    SyncingTheOrientation() { record.component = &component; }

    entLightComponent component{};
    LightRecord record;
};

TEST_F(SyncingTheOrientation, CopiesTheComponentsQuaternionAndMarksTheRecordSynced) {
    // The fourth value completes the unit length: 1 - 0.01 - 0.04 - 0.09 = 0.86, whose square root
    // is about 0.92736. The exact comparisons below hold only if the sync neither normalises nor
    // recomputes the quaternion.
    setOrientation(component, 0.1f, 0.2f, 0.3f, 0.9273618f);
    syncOrientation(record, false);
    EXPECT_TRUE(record.orientationSynced);
    const Tavo::Quaternion& q = record.orientationCamera.orientation;
    EXPECT_EQ(q.x, 0.1f);
    EXPECT_EQ(q.y, 0.2f);
    EXPECT_EQ(q.z, 0.3f);
    EXPECT_EQ(q.w, 0.9273618f);
}

TEST_F(SyncingTheOrientation, ReadsPitchYawAndRollFromTheQuaternion) {
    const struct {
        int axis;
        float angle;
    } cases[] = {{0, 0.3f}, {1, 1.1f}, {2, 2.5f}};
    for (const auto& c : cases) {
        turnAbout(component, c.axis, c.angle);
        // Forced, because the first round marks the record as synced; otherwise the second and
        // third rounds would still read the angles of the first.
        syncOrientation(record, true);
        const Tavo::GameSpecific::Camera& camera = record.orientationCamera;
        EXPECT_NEAR(camera.pitch, c.axis == 0 ? c.angle : 0.0f, tolerance) << "axis " << c.axis;
        EXPECT_NEAR(camera.roll, c.axis == 1 ? c.angle : 0.0f, tolerance) << "axis " << c.axis;
        EXPECT_NEAR(camera.yaw, c.axis == 2 ? c.angle : 0.0f, tolerance) << "axis " << c.axis;
    }
}

// Roll alone is brought into 0 to two pi: -0.5 comes out as about 5.783.
TEST_F(SyncingTheOrientation, WrapsANegativeRollIntoTheCircle) {
    turnAbout(component, 1, -0.5f);
    syncOrientation(record, false);
    EXPECT_NEAR(record.orientationCamera.roll, Tavo::twoPi - 0.5f, tolerance);
}

// Unlike roll, these two keep their sign, so -0.5 must not turn into 5.783 here.
TEST_F(SyncingTheOrientation, KeepsNegativePitchAndYawAsTheyAre) {
    turnAbout(component, 2, -0.5f);
    syncOrientation(record, true);
    EXPECT_NEAR(record.orientationCamera.yaw, -0.5f, tolerance);
    turnAbout(component, 0, -0.5f);
    syncOrientation(record, true);
    EXPECT_NEAR(record.orientationCamera.pitch, -0.5f, tolerance);
}

TEST_F(SyncingTheOrientation, OnceSyncedIgnoresLaterChangesUnlessForced) {
    turnAbout(component, 2, 1.0f);
    syncOrientation(record, false);
    turnAbout(component, 2, 2.0f);
    syncOrientation(record, false);
    EXPECT_NEAR(record.orientationCamera.yaw, 1.0f, tolerance);
    syncOrientation(record, true);
    EXPECT_NEAR(record.orientationCamera.yaw, 2.0f, tolerance);
    // The forced sync takes the quaternion again together with the angles, so the two cannot drift
    // apart.
    EXPECT_EQ(record.orientationCamera.orientation.z, component.orientation[2]);
}

TEST_F(SyncingTheOrientation, StartsTheCameraAfresh) {
    // The fields below get values other than those expected after the sync, so a field the sync
    // forgets fails its check. The reference stays good because the sync writes into this same
    // record.
    Tavo::GameSpecific::Camera& camera = record.orientationCamera;
    camera.movementOffset = {1.0f, 2.0f, 3.0f};
    camera.moved = true;
    camera.position = {4.0f, 5.0f, 6.0f};
    camera.movementSmoothing = 0.25f;
    camera.rotationSmoothing = 0.5f;
    camera.lastRightStep = camera.lastForwardStep = camera.lastUpStep = 0.1f;
    camera.lastPitchStep = camera.lastYawStep = camera.lastRollStep = 0.2f;
    camera.fieldOfView = 0.0f;
    setOrientation(component, 0.0f, 0.0f, 0.0f, 1.0f);
    syncOrientation(record, false);

    EXPECT_EQ(camera.movementOffset.x, 0.0f);
    EXPECT_EQ(camera.movementOffset.y, 0.0f);
    EXPECT_EQ(camera.movementOffset.z, 0.0f);
    EXPECT_FALSE(camera.moved);
    EXPECT_EQ(camera.position.x, 0.0f);
    EXPECT_EQ(camera.position.y, 0.0f);
    EXPECT_EQ(camera.position.z, 0.0f);
    EXPECT_EQ(camera.movementSmoothing, 1.0f);
    EXPECT_EQ(camera.rotationSmoothing, 1.0f);
    for (const float step : {camera.lastRightStep, camera.lastForwardStep, camera.lastUpStep,
                             camera.lastPitchStep, camera.lastYawStep, camera.lastRollStep}) {
        EXPECT_EQ(step, 0.0f);
    }
    // The 0 set above is raised to the smallest width the sync allows, 0.001.
    EXPECT_EQ(camera.fieldOfView, 0.001f);
    EXPECT_EQ(camera.pitch, 0.0f);
    EXPECT_EQ(camera.yaw, 0.0f);
    EXPECT_EQ(camera.roll, 0.0f);
}

TEST_F(SyncingTheOrientation, KeepsAFieldOfViewThatIsWideEnough) {
    record.orientationCamera.fieldOfView = 1.2f;
    syncOrientation(record, false);
    EXPECT_EQ(record.orientationCamera.fieldOfView, 1.2f);
}

// Even a forced sync stops at the null component, before it touches the camera or the mark, so a
// later unforced sync is not blocked by this one.
TEST(SyncingTheOrientationOfARecordWithoutAComponent, ChangesNothing) {
    LightRecord record;
    record.orientationCamera.yaw = 0.7f;
    syncOrientation(record, true);
    EXPECT_FALSE(record.orientationSynced);
    EXPECT_EQ(record.orientationCamera.yaw, 0.7f);
}

} // namespace
