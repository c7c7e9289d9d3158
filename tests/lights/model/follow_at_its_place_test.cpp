// "Follow at its place": a light stuck to the camera that keeps the place and turn it had beside the camera
// when it was stuck, over a walk of the camera; without the choice a stuck light stays in the lens, bit for
// bit; and what happens when the camera or the light gives nothing to follow by.

#include "lights/light_game_fixture.h"
#include "lights/light_window_fixture.h"

#include "addon/event_handlers.h"
#include "camera/camera.h"
#include "lights/model/aim_at_camera.h"
#include "lights/model/follow_at_its_place.h"
#include "lights/model/light_messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using REDEngine::entLightComponent;
using SolmaraAddon::FixedPointPosition;
using SolmaraAddon::lightList;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Orientation = std::array<float, 4>;
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr std::int32_t stepsPerUnit = 131072; // the stand-in game's coordinate factor is 1 / 131072

// Indexed by row, then column; the columns are the turned axes X, Y and Z, and column 1 is the way
// a light shines.
struct Matrix {
    double m[3][3];
};

// The textbook rotation matrix of a quaternion of any length, in double precision.
Matrix matrixOf(const float q[4]) {
    // Each product starts from a double, so it is taken in double precision; dividing by the
    // length makes a quaternion three times too long give the same turn.
    const double length =
        std::sqrt(double{q[0]} * q[0] + double{q[1]} * q[1] + double{q[2]} * q[2] + double{q[3]} * q[3]);
    const double x = q[0] / length, y = q[1] / length, z = q[2] / length, w = q[3] / length;
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
             {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
             {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}}};
}

// The light seen from the camera: its place in the camera's axes in world units, and its turn undone by
// the camera's.
struct SeenFromTheCamera {
    double offset[3];
    Matrix turn;
};

// Undoes the camera's pose: the sum over k of c.m[k][i] multiplies by the transpose of the
// camera's matrix, which for a rotation is its inverse. An unturned camera at the origin sees a
// light at x = -393216, with a factor of 1 / 131072, at offset -3.
SeenFromTheCamera seenFrom(const REDEngine::CameraSystem& camera, const entLightComponent& light,
                           float factor) {
    const Matrix c = matrixOf(camera.orientation);
    const Matrix l = matrixOf(light.orientation);
    // Has to start at zero, as the loops below only add.
    SeenFromTheCamera seen{};
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            const double step =
                static_cast<double>(light.position[k]) - static_cast<double>(camera.position[k]);
            seen.offset[i] += c.m[k][i] * step * factor;
            for (int j = 0; j < 3; ++j) {
                seen.turn.m[i][j] += c.m[k][i] * l.m[k][j];
            }
        }
    }
    return seen;
}

testing::AssertionResult isWithin(const SeenFromTheCamera& actual, const SeenFromTheCamera& expected,
                                  double tolerance) {
    for (int i = 0; i < 3; ++i) {
        // Written as not within instead of greater than: an ordered comparison with NaN is false,
        // so a NaN offset or turn counts as a failure.
        if (!(std::fabs(actual.offset[i] - expected.offset[i]) <= tolerance)) {
            return testing::AssertionFailure()
                   << "offset " << i << " is " << actual.offset[i] << ", was " << expected.offset[i];
        }
        for (int j = 0; j < 3; ++j) {
            if (!(std::fabs(actual.turn.m[i][j] - expected.turn.m[i][j]) <= tolerance)) {
                return testing::AssertionFailure()
                       << "turn " << i << "," << j << " is " << actual.turn.m[i][j] << ", was "
                       << expected.turn.m[i][j];
            }
        }
    }
    return testing::AssertionSuccess();
}

// Takes yaw before pitch. The scale stretches the quaternion without changing its turn, to give
// the camera an orientation not of unit length.
Orientation fromAngles(float yaw, float pitch, float roll, float scale = 1.0f) {
    Tavo::GameSpecific::Camera angles;
    angles.yaw = yaw;
    angles.pitch = pitch;
    angles.roll = roll;
    const Tavo::Quaternion q = angles.orientationFromAngles();
    return {q.x * scale, q.y * scale, q.z * scale, q.w * scale};
}

struct CameraPose {
    FixedPointPosition position;
    Orientation orientation;
};

// A walk of the camera: moves along every axis, far and near, turns about every axis, a quaternion not of
// unit length.
const std::vector<CameraPose>& cameraWalk() {
    // The walk starts at a yaw of 0 while the fixture sticks the light at one of 0.3, so even the
    // first frame has to move it. Two neighbouring poses move by a single step and have
    // quaternions of length 3 and 0.25. The farthest coordinate, 131072000, leaves ample room in
    // 32 bits for the light beside it.
    static const std::vector<CameraPose> walk = {
        {{0, 0, 0}, fromAngles(0.0f, 0.0f, 0.0f)},
        {{stepsPerUnit, 0, 0}, fromAngles(0.0f, 0.0f, 0.0f)},
        {{stepsPerUnit, 5 * stepsPerUnit, -stepsPerUnit}, fromAngles(0.6f, 0.0f, 0.0f)},
        {{-40 * stepsPerUnit, 5 * stepsPerUnit, 2 * stepsPerUnit}, fromAngles(2.5f, 0.4f, 0.0f)},
        {{-40 * stepsPerUnit, 300 * stepsPerUnit, 2 * stepsPerUnit}, fromAngles(-2.0f, -1.2f, 0.8f)},
        {{12345, -67890, 1000 * stepsPerUnit}, fromAngles(4.0f, 1.5f, -2.9f, 3.0f)},
        {{12346, -67890, 1000 * stepsPerUnit}, fromAngles(4.01f, 1.5f, -2.9f, 0.25f)},
        {{-1000 * stepsPerUnit, -1000 * stepsPerUnit, 0}, fromAngles(0.0f, 3.0f, 1.0f)},
    };
    return walk;
}

class FollowingAtItsPlace : public lights_testing::LightsInTheGame {
protected:
    void SetUp() override {
        LightsInTheGame::SetUp();
        light = addLight();
        light->lightType = 1; // a spot
        // Three units to the left of the camera, two ahead, half a unit up, turned its own way.
        setCamera({0, 0, 0}, fromAngles(0.3f, 0.0f, 0.0f));
        // These are steps along the world's axes: -393216, 262144 and 65536. The camera is turned
        // by 0.3, so the offset in its own axes is a different one, and a place taken without
        // undoing that turn would fail the comparisons.
        setLight({-3 * stepsPerUnit, 2 * stepsPerUnit, stepsPerUnit / 2}, fromAngles(-1.0f, 0.4f, 0.2f));
        SolmaraAddon::takeLightMessages();
    }

    void setCamera(const FixedPointPosition& position, const Orientation& orientation) {
        std::memcpy(game.cameraSystem().position, position.data(), sizeof position);
        std::memcpy(game.cameraSystem().orientation, orientation.data(), sizeof orientation);
    }

    void setLight(const FixedPointPosition& position, const Orientation& orientation) {
        std::memcpy(light->position, position.data(), sizeof light->position);
        std::memcpy(light->orientation, orientation.data(), sizeof light->orientation);
    }

    // As the checkboxes do: "Follow at its place" chosen or not, then "Stick light to camera" ticked.
    void stick(bool atItsPlace) {
        // Both flags are set before the call, as stickChoiceChanged finds the choice in them and
        // takes the light's place from the camera handed to it.
        lightList[0].followAtItsPlace = atItsPlace;
        lightList[0].stickToCamera = true;
        SolmaraAddon::stickChoiceChanged(lightList[0], &game.cameraSystem());
    }

    SeenFromTheCamera seen() const { return seenFrom(game.cameraSystem(), *light, game.coordinateFactor()); }

    // One presented frame; the calls it made.
    std::vector<sandbox::GameCall> present() {
        // Cleared first, so the calls returned, and those counted by updatesOfTheLight afterwards,
        // belong to this one frame.
        game.clearCalls();
        SolmaraAddon::onPresent(nullptr);
        return game.calls();
    }

    bool isAtTheCamera() const {
        const REDEngine::CameraSystem& camera = game.cameraSystem();
        // Bytes are compared, not rotations: in the lens the light carries the camera's own
        // quaternion, even one of length 3.
        return std::memcmp(light->position, camera.position, sizeof camera.position) == 0 &&
               std::memcmp(light->orientation, camera.orientation, sizeof camera.orientation) == 0;
    }

    // Position and orientation as one run of bytes. Compared this way, a pose counts as unchanged
    // even if it holds a NaN, which never equals itself as a float.
    std::vector<unsigned char> poseBytes() const {
        std::vector<unsigned char> bytes(sizeof light->position + sizeof light->orientation);
        std::memcpy(bytes.data(), light->position, sizeof light->position);
        std::memcpy(bytes.data() + sizeof light->position, light->orientation, sizeof light->orientation);
        return bytes;
    }

    std::size_t updatesOfTheLight() const {
        std::size_t count = 0;
        for (const sandbox::GameCall& call : callsOf(sandbox::GameCallKind::update)) {
            count += call.component == light ? 1 : 0;
        }
        return count;
    }

    entLightComponent* light = nullptr;
};

TEST_F(FollowingAtItsPlace, KeepsTheLightsPlaceAndTurnBesideTheCameraOverAWalk) {
    // Taken before sticking: this is the view of the light that the frames of the walk have to
    // reproduce.
    const SeenFromTheCamera whenStuck = seen();
    stick(true);
    for (const CameraPose& pose : cameraWalk()) {
        setCamera(pose.position, pose.orientation);
        present();
        // A tolerance of 1e-4 units is about 13 steps, room for rounding to whole steps and for
        // float quaternions; the same number bounds the matrix entries.
        EXPECT_TRUE(isWithin(seen(), whenStuck, 1e-4)) << pose.position[0] << "," << pose.position[1];
        EXPECT_EQ(updatesOfTheLight(), 1u);
        expectEveryCallAccepted();
    }
    EXPECT_THAT(SolmaraAddon::takeLightMessages(), IsEmpty());
}

TEST_F(FollowingAtItsPlace, WithoutTheChoiceKeepsTheLightInTheLensBitForBit) {
    stick(false);
    for (const CameraPose& pose : cameraWalk()) {
        setCamera(pose.position, pose.orientation);
        present();
        EXPECT_TRUE(isAtTheCamera());
        EXPECT_EQ(updatesOfTheLight(), 1u);
    }
    EXPECT_FALSE(lightList[0].cameraRelativePose);
}

TEST_F(FollowingAtItsPlace, ChosenOffWhileStuckGoesToTheLensAndChosenOnAgainStaysThere) {
    stick(true);
    setCamera({500, 600, 700}, fromAngles(1.0f, 0.2f, 0.0f));
    present();
    EXPECT_FALSE(isAtTheCamera());

    lightList[0].followAtItsPlace = false;
    SolmaraAddon::stickChoiceChanged(lightList[0], &game.cameraSystem());
    // The place is dropped by the call itself, before the next frame; with none left, that frame
    // puts the light in the lens.
    EXPECT_FALSE(lightList[0].cameraRelativePose);
    present();
    EXPECT_TRUE(isAtTheCamera());

    // Its place is now the lens: it stays there as the camera walks on.
    lightList[0].followAtItsPlace = true;
    SolmaraAddon::stickChoiceChanged(lightList[0], &game.cameraSystem());
    // The light coincides with the camera now, so this is an offset of (0, 0, 0) and no turn.
    // Choosing again takes the present place and does not bring back the earlier one.
    const SeenFromTheCamera inTheLens = seen();
    setCamera({-9000, 8000, 7000}, fromAngles(2.0f, -0.5f, 0.3f));
    present();
    EXPECT_TRUE(isWithin(seen(), inTheLens, 1e-4));

    lightList[0].stickToCamera = false;
    SolmaraAddon::stickChoiceChanged(lightList[0], &game.cameraSystem());
    EXPECT_FALSE(lightList[0].cameraRelativePose); // unstuck, it forgets its place
    // Unstuck, the light is left to itself: the camera moves and a frame passes, yet its bytes
    // stay the same and no update is sent.
    const auto before = poseBytes();
    setCamera({0, 0, 0}, fromAngles(0.0f, 0.0f, 0.0f));
    present();
    EXPECT_EQ(poseBytes(), before);
    EXPECT_EQ(updatesOfTheLight(), 0u);
}

TEST_F(FollowingAtItsPlace, StaysWhereItIsWhileTheCameraHasNoUsableOrientationAndSaysSoOncePerSpell) {
    const SeenFromTheCamera whenStuck = seen();
    stick(true);
    present();
    for (const Orientation& bad : {Orientation{nan, 0, 0, 1}, Orientation{0, 0, 0, 0},
                                   Orientation{0, std::numeric_limits<float>::infinity(), 0, 1}}) {
        const auto before = poseBytes();
        for (int frame = 0; frame < 3; ++frame) {
            // The camera goes from 0 to 1000 to 2000 steps, so a light that still followed its
            // position would show at once.
            setCamera({frame * 1000, 0, 0}, bad);
            present();
            EXPECT_EQ(poseBytes(), before);
            EXPECT_EQ(updatesOfTheLight(), 0u);
        }
        // Three bad frames give one message. The next bad orientation gives one again, because the
        // usable frame at the end of the round ended the spell.
        EXPECT_THAT(SolmaraAddon::takeLightMessages(),
                    ElementsAre(HasSubstr("Light 1 cannot follow the camera at its place while the camera's "
                                          "orientation is unusable")));
        setCamera({77, 88, 99}, fromAngles(0.5f, 0.5f, 0.5f)); // usable again: it follows on
        present();
        // Compared with the view from the very start: the remembered place outlives the bad frames
        // and is not taken anew.
        EXPECT_TRUE(isWithin(seen(), whenStuck, 1e-4));
        EXPECT_EQ(updatesOfTheLight(), 1u);
    }
}

TEST_F(FollowingAtItsPlace, StuckWhileTheCameraHasNoUsableOrientationTakesItsPlaceOnceTheCameraHasOne) {
    setCamera({0, 0, 0}, {0, 0, 0, 0});
    stick(true);
    // Without a usable turn of the camera the light's place in its axes cannot be worked out, so
    // none is stored and the light waits.
    EXPECT_FALSE(lightList[0].cameraRelativePose);
    const auto before = poseBytes();
    present();
    EXPECT_EQ(poseBytes(), before);
    EXPECT_THAT(SolmaraAddon::takeLightMessages(), ElementsAre(HasSubstr("cannot follow the camera")));

    setCamera({0, 0, 0}, fromAngles(0.3f, 0.0f, 0.0f));
    present(); // the place is taken where the light stands now, and it stays there
    const FixedPointPosition expected = {-3 * stepsPerUnit, 2 * stepsPerUnit, stepsPerUnit / 2};
    for (std::size_t i = 0; i < 3; ++i) {
        // One step either way, less than 0.00001 units, is allowed for rounding, as the place goes
        // into the camera's axes and back.
        EXPECT_LE(std::abs(light->position[i] - expected[i]), 1);
    }
    const SeenFromTheCamera taken = seen();
    setCamera({5000, -5000, 5000}, fromAngles(-1.0f, 0.1f, 0.2f));
    present();
    EXPECT_TRUE(isWithin(seen(), taken, 1e-4));
}

TEST_F(FollowingAtItsPlace, ALightWithoutAUsableOrientationLooksTheCamerasWayAndNoNanIsWritten) {
    setLight({stepsPerUnit, 0, 0}, {nan, nan, 0.0f, 1.0f});
    stick(true);
    // The message comes from sticking alone, before a frame is presented.
    EXPECT_THAT(SolmaraAddon::takeLightMessages(),
                ElementsAre(HasSubstr("Light 1 had no usable orientation")));
    for (const CameraPose& pose : cameraWalk()) {
        setCamera(pose.position, pose.orientation);
        present();
        for (const float component : light->orientation) {
            ASSERT_TRUE(std::isfinite(component));
        }
        const Matrix camera = matrixOf(game.cameraSystem().orientation);
        const Matrix turned = matrixOf(light->orientation);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // With no turn of its own to keep, the light gets none relative to the camera.
                // Matrices are compared, since quaternions of another length or opposite sign can
                // stand for the same turn.
                EXPECT_NEAR(turned.m[i][j], camera.m[i][j], 1e-6);
            }
        }
    }
}

TEST_F(FollowingAtItsPlace, StaysWhereItIsWhenItsPlaceWouldLeaveTheGameWorld) {
    // Chosen against the end of the 32-bit range, 2147483647: the light at 2140000000 still fits,
    // but once the camera has moved by 10000000 its place would be 2150000000. Wrapping or
    // clamping that number would put the light somewhere wrong, so it is expected to stay.
    constexpr std::int32_t nearTheEdge = 2'100'000'000;
    setCamera({nearTheEdge, 0, 0}, fromAngles(0.0f, 0.0f, 0.0f));
    setLight({nearTheEdge + 40'000'000, 0, 0}, fromAngles(0.0f, 0.0f, 0.0f)); // to the camera's right
    stick(true);
    setCamera({nearTheEdge + 10'000'000, 0, 0}, fromAngles(0.0f, 0.0f, 0.0f)); // the light at 2150000000
    const auto before = poseBytes();
    for (int frame = 0; frame < 2; ++frame) {
        present();
        EXPECT_EQ(poseBytes(), before);
        EXPECT_EQ(updatesOfTheLight(), 0u);
    }
    EXPECT_THAT(SolmaraAddon::takeLightMessages(),
                ElementsAre(HasSubstr("Light 1's place beside the camera lies outside the game world")));
    setCamera({nearTheEdge, 5, 0}, fromAngles(0.0f, 0.0f, 0.0f));
    present();
    // Back in range, the light stands at its exact step again: its place was kept through the
    // frames that could not use it.
    EXPECT_EQ(light->position[0], nearTheEdge + 40'000'000);
}

TEST_F(FollowingAtItsPlace, AimedAtTheCameraKeepsShiningAtItAsItFollows) {
    stick(true);
    // Aimed after being stuck, with no call to stickChoiceChanged, so the following has to take up
    // the new turn itself; if it kept the old one, the next frame would turn the light away again.
    // Place and turn beside the camera are then fixed, so the aim holds however the camera walks.
    ASSERT_EQ(SolmaraAddon::aimAtCamera(lightList[0], &game.cameraSystem()), SolmaraAddon::AimOutcome::aimed);
    for (const CameraPose& pose : cameraWalk()) {
        setCamera(pose.position, pose.orientation);
        present();
        const Matrix turn = matrixOf(light->orientation);
        const double shines[3] = {turn.m[0][1], turn.m[1][1], turn.m[2][1]}; // the light's axis Y
        double to[3];
        for (int i = 0; i < 3; ++i) {
            to[i] = static_cast<double>(game.cameraSystem().position[i]) -
                    static_cast<double>(light->position[i]);
        }
        const double dot = shines[0] * to[0] + shines[1] * to[1] + shines[2] * to[2];
        const double cross =
            std::hypot(shines[1] * to[2] - shines[2] * to[1], shines[2] * to[0] - shines[0] * to[2],
                       shines[0] * to[1] - shines[1] * to[0]);
        EXPECT_LT(std::atan2(cross, dot) * 180.0 / std::numbers::pi, 0.1);
    }
}

// Through the light window: the choice in the editor, the stick in the row, and the row loop placing the
// light just where the per-frame update did.
class FollowingAtItsPlaceInTheWindow : public lights_testing::LightWindowInTheGame {};

TEST_F(FollowingAtItsPlaceInTheWindow, TheRowPlacesTheLightAsThePerFrameUpdateDoes) {
    REDEngine::entLightComponent* light = addLight();
    light->position[0] = 4 * stepsPerUnit;
    nameTheLights();
    imgui.click("Edit");
    drawWindow();
    imgui.click("Follow at its place");
    drawWindow();
    EXPECT_TRUE(lightList[0].followAtItsPlace);
    EXPECT_FALSE(lightList[0].stickToCamera);
    imgui.click("Stick light to camera"); // the row's, the first of the frame
    drawWindow();
    ASSERT_TRUE(lightList[0].stickToCamera);
    ASSERT_TRUE(lightList[0].cameraRelativePose);

    REDEngine::CameraSystem& gameCamera = game.cameraSystem();
    gameCamera.position[1] += 3 * stepsPerUnit;
    const Orientation turned = fromAngles(1.2f, 0.1f, 0.0f);
    std::memcpy(gameCamera.orientation, turned.data(), sizeof turned);
    game.clearCalls();
    SolmaraAddon::onPresent(nullptr);
    // Kept aside, because drawing the window places the light again in the same fields.
    unsigned char placed[sizeof light->position + sizeof light->orientation];
    std::memcpy(placed, light->position, sizeof light->position);
    std::memcpy(placed + sizeof light->position, light->orientation, sizeof light->orientation);
    // Shows that the frame moved the light; otherwise the equality below could hold for a light
    // that was never placed.
    EXPECT_NE(light->position[0], 4 * stepsPerUnit);
    drawWindow();
    EXPECT_EQ(std::memcmp(placed, light->position, sizeof light->position), 0);
    EXPECT_EQ(std::memcmp(placed + sizeof light->position, light->orientation, sizeof light->orientation), 0);
    // The per-frame update and the row loop each send one update, so the light appears twice; if
    // their placements differed, it would jump between two poses within a frame.
    EXPECT_EQ(updated(), (std::vector<const void*>{light, light})); // once by each
}

} // namespace
