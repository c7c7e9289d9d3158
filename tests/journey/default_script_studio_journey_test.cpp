// The default script's studio setup (its screenshots 59 to 61), as the program replays it: the three-point
// setup placed 5 m before the camera on the long low box, each light where the setup's table puts it from
// the camera's own pose (worked out here from the camera's forward axis) and aimed at the subject; the rig
// moved by its key light's marker with every offset between its lights kept to the step; and turned with Alt
// a quarter turn about the vertical axis through its centre, each light's offset and the way it shines
// turned alike.

#include "default_script_replay.h"
#include "lights/model/studio_setups.h"
#include "sandbox/standins/world/view_pose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace {

using namespace sandbox;
using namespace sandbox::app;

using Vector = std::array<double, 3>;

class DefaultScriptJourneyOfAStudioSetup : public testing::Test {
protected:
    const replay_testing::ReplayRun& replay = journey::defaultScriptReplay();
    const double factor = replay.outcome.coordinateFactor;

    Vector positionOf(const LightState& light) const {
        return {light.fields.position[0] * factor, light.fields.position[1] * factor,
                light.fields.position[2] * factor};
    }

    // The way the light shines: its forward axis Y turned by its quaternion.
    static Vector shinesOf(const LightState& light) {
        const Quaternion q = normalized(Quaternion{light.fields.orientation[0], light.fields.orientation[1],
                                                   light.fields.orientation[2], light.fields.orientation[3]});
        const Vec3 way = rotate(q, {0, 1, 0});
        return {way.x, way.y, way.z};
    }

    static double angleDegrees(const Vector& a, const Vector& b) {
        const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
        const double cross =
            std::hypot(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
        return std::atan2(cross, dot) * 180.0 / std::numbers::pi;
    }

    static Vector centreOf(const StepRecord& record, const DefaultScriptJourneyOfAStudioSetup& test) {
        Vector centre{};
        for (const LightState& light : record.lights) {
            const Vector at = test.positionOf(light);
            for (std::size_t axis = 0; axis < 3; ++axis) {
                centre[axis] += at[axis] / static_cast<double>(record.lights.size());
            }
        }
        return centre;
    }
};

TEST_F(DefaultScriptJourneyOfAStudioSetup, PlacesTheThreePointSetupAroundTheBoxWhereItsTableSays) {
    const StepRecord& placed = replay.shot("59-three-point-setup-around-the-long-box");
    const SolmaraAddon::StudioSetup& setup = SolmaraAddon::studioSetups()[0];
    ASSERT_EQ(std::string(setup.name), "Three-point");
    ASSERT_EQ(placed.lights.size(), setup.lights.size());

    // The subject: 5 m along the camera's view, on the long low box's top (2.2 to 4.6, 4.5 to 5.7, 1 m high).
    const Vec3 forward = placed.camera.forward();
    const Vector subject = {placed.camera.position.x + 5.0 * forward.x,
                            placed.camera.position.y + 5.0 * forward.y,
                            placed.camera.position.z + 5.0 * forward.z};
    EXPECT_GT(subject[0], 2.2);
    EXPECT_LT(subject[0], 4.6);
    EXPECT_GT(subject[1], 4.5);
    EXPECT_LT(subject[1], 5.7);
    EXPECT_NEAR(subject[2], 1.0, 0.3);

    // Azimuth 0 toward the camera, positive to its right; elevation above the subject's height.
    const double ground = std::hypot(forward.x, forward.y);
    const double facingX = forward.x / ground, facingY = forward.y / ground;
    const double rightX = facingY, rightY = -facingX;
    for (std::size_t i = 0; i < setup.lights.size(); ++i) {
        const SolmaraAddon::SetupLight& table = setup.lights[i];
        SCOPED_TRACE(table.name);
        const double a = table.azimuthDegrees * std::numbers::pi / 180.0;
        const double e = table.elevationDegrees * std::numbers::pi / 180.0;
        const double wayX = -std::cos(a) * facingX + std::sin(a) * rightX;
        const double wayY = -std::cos(a) * facingY + std::sin(a) * rightY;
        const Vector expected = {subject[0] + table.distance * std::cos(e) * wayX,
                                 subject[1] + table.distance * std::cos(e) * wayY,
                                 subject[2] + table.distance * std::sin(e)};
        const Vector at = positionOf(placed.lights[i]);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(at[axis], expected[axis], 1e-3) << "axis " << axis;
        }
        EXPECT_EQ(placed.lights[i].fields.lightType, 1);
        EXPECT_FLOAT_EQ(placed.lights[i].fields.intensity, 300.0f * table.intensityRatio);
        EXPECT_EQ(placed.lights[i].fields.temperature, table.temperature);
        const Vector toSubject = {subject[0] - at[0], subject[1] - at[1], subject[2] - at[2]};
        EXPECT_LT(angleDegrees(shinesOf(placed.lights[i]), toSubject), 0.1);
    }
    // The rig's line, and the lights' rows by their names.
    EXPECT_NE(std::find(placed.buttons.begin(), placed.buttons.end(), "Dissolve"), placed.buttons.end());
    for (const char* name : {"Key light", "Fill light", "Back light"}) {
        EXPECT_NE(std::find(placed.texts.begin(), placed.texts.end(), name), placed.texts.end()) << name;
    }
}

TEST_F(DefaultScriptJourneyOfAStudioSetup, MovesTheRigByItsKeyLightsMarkerKeepingEveryOffsetToTheStep) {
    const StepRecord& placed = replay.shot("59-three-point-setup-around-the-long-box");
    const StepRecord& moved = replay.shot("60-rig-moved-by-its-key-lights-marker");
    ASSERT_EQ(moved.lights.size(), 3u);
    EXPECT_NE(moved.lights[0].fields.position[0], placed.lights[0].fields.position[0]) << "it moved";
    for (std::size_t i = 1; i < 3; ++i) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(moved.lights[i].fields.position[axis] - moved.lights[0].fields.position[axis],
                      placed.lights[i].fields.position[axis] - placed.lights[0].fields.position[axis]);
        }
        EXPECT_EQ(std::memcmp(moved.lights[i].fields.orientation, placed.lights[i].fields.orientation, 16),
                  0);
    }
}

TEST_F(DefaultScriptJourneyOfAStudioSetup, TurnsItWithAltAQuarterTurnAboutTheVerticalAxisThroughItsCentre) {
    const StepRecord& moved = replay.shot("60-rig-moved-by-its-key-lights-marker");
    const StepRecord& turned = replay.shot("61-rig-turned-with-alt");
    ASSERT_EQ(turned.lights.size(), 3u);
    const Vector before = centreOf(moved, *this);
    const Vector after = centreOf(turned, *this);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(after[axis], before[axis], 1e-4) << "the centre stays";
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const Vector was = positionOf(moved.lights[i]);
        const Vector is = positionOf(turned.lights[i]);
        // 200 pixels to the right: a quarter turn anticlockwise seen from above, (x, y) to (-y, x).
        EXPECT_NEAR(is[0] - after[0], -(was[1] - before[1]), 1e-4);
        EXPECT_NEAR(is[1] - after[1], was[0] - before[0], 1e-4);
        EXPECT_NEAR(is[2], was[2], 1e-4);
        const Vector shone = shinesOf(moved.lights[i]);
        const Vector shines = shinesOf(turned.lights[i]);
        EXPECT_NEAR(shines[0], -shone[1], 1e-4);
        EXPECT_NEAR(shines[1], shone[0], 1e-4);
        EXPECT_NEAR(shines[2], shone[2], 1e-4);
    }
}

} // namespace
