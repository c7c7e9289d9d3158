// "Aim at the camera": a spot or area light turned to shine at the game camera's position, its orientation
// camera's angles set to match; refused, with a message and nothing changed, where there is nothing to aim.

#include "camera/rotation_reference.h"
#include "lights/light_game_fixture.h"
#include "lights/light_window_fixture.h"

#include "camera/angle_wrap.h"
#include "lights/model/aim_at_camera.h"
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

namespace {

using REDEngine::entLightComponent;
using SolmaraAddon::aimAtCamera;
using SolmaraAddon::AimOutcome;
using SolmaraAddon::FixedPointPosition;
using SolmaraAddon::lightList;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr std::int32_t spot = 1;
constexpr std::int32_t area = 2;
// Coordinates of -2147483647 and 2147483647 lie 4294967294 steps apart, more than a 32-bit integer
// holds, so the case built on this value needs the difference taken in a wider type.
constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();

using Orientation = std::array<float, 4>;
constexpr Orientation unturned = {0.0f, 0.0f, 0.0f, 1.0f};

// The light's direction worked out from its quaternion by the textbook matrix, in degrees from the way
// from the light to the camera.
double degreesOffTheCamera(const entLightComponent& light, const REDEngine::CameraSystem& camera) {
    const double x = light.orientation[0], y = light.orientation[1], z = light.orientation[2],
                 w = light.orientation[3];
    // An orientation need not have unit length, but the quaternion has to before it becomes a
    // rotation, so the length is divided out first.
    const double length = std::sqrt(x * x + y * y + z * z + w * w);
    const camera_testing::Matrix3 turn =
        camera_testing::fromQuaternion({static_cast<float>(x / length), static_cast<float>(y / length),
                                        static_cast<float>(z / length), static_cast<float>(w / length)});
    // A light shines along its own axis Y; turning (0, 1, 0) by its quaternion gives the way it
    // shines in the world.
    const camera_testing::Vector3d shines = camera_testing::apply(turn, {0.0f, 1.0f, 0.0f});
    // Each coordinate is widened before the subtraction, as a 32-bit difference would overflow
    // between far corners of the world.
    const double to[3] = {static_cast<double>(camera.position[0]) - light.position[0],
                          static_cast<double>(camera.position[1]) - light.position[1],
                          static_cast<double>(camera.position[2]) - light.position[2]};
    const double dot = shines.x * to[0] + shines.y * to[1] + shines.z * to[2];
    // Cross and dot grow by the same factor, so neither vector needs normalising, and atan2 stays
    // precise near 0 and 180 degrees. For an unturned light at the origin, a camera at (0, 1000,
    // 0) gives dot 1000 and cross 0, thus 0 degrees; one at (0, -1000, 0) gives 180.
    const double cross = std::hypot(shines.y * to[2] - shines.z * to[1], shines.z * to[0] - shines.x * to[2],
                                    shines.x * to[1] - shines.y * to[0]);
    return std::atan2(cross, dot) * 180.0 / std::numbers::pi;
}

// Works on one light through two handles: light is the game's component, which the tests fill and
// read directly, and lightList[0] is the addon's entry for it, with the editor's angles.
class AimingAtTheCamera : public lights_testing::LightsInTheGame {
protected:
    void SetUp() override {
        LightsInTheGame::SetUp();
        light = addLight();
        // Leaves the message list empty, so a later check for no message or exactly one sees only
        // what the aim itself said.
        takeMessages();
    }

    // Fills the game's component by raw copy, then brings the entry's angles in line with it.
    // Without that last step a test would compare the roll with a stale start.
    void setLight(std::int32_t type, const FixedPointPosition& position, const Orientation& orientation) {
        light->lightType = type;
        std::memcpy(light->position, position.data(), sizeof light->position);
        std::memcpy(light->orientation, orientation.data(), sizeof light->orientation);
        SolmaraAddon::syncOrientation(lightList[0], true); // as the editor window does when it opens
    }

    // Nothing is normalised or checked on the way: a NaN, zero or overlong quaternion reaches the
    // camera just as the case gives it.
    void setCamera(const FixedPointPosition& position, const Orientation& orientation = unturned) {
        std::memcpy(game.cameraSystem().position, position.data(), sizeof position);
        std::memcpy(game.cameraSystem().orientation, orientation.data(), sizeof orientation);
    }

    AimOutcome aim() { return aimAtCamera(lightList[0], &game.cameraSystem()); }

    static std::vector<std::string> takeMessages() { return SolmaraAddon::takeLightMessages(); }

    entLightComponent* light = nullptr;
};

struct Aim {
    const char* name;
    std::int32_t type;
    FixedPointPosition light;
    Orientation orientation;
    FixedPointPosition camera;
    Orientation cameraOrientation = unturned;
};

class AimingAtTheCameraFrom : public AimingAtTheCamera, public testing::WithParamInterface<Aim> {};

TEST_P(AimingAtTheCameraFrom, PointsTheLightAtTheCameraAndSetsTheAnglesTheEditorShows) {
    const Aim& c = GetParam();
    setLight(c.type, c.light, c.orientation);
    setCamera(c.camera, c.cameraOrientation);
    const float rollBefore = lightList[0].orientationCamera.roll;
    entLightComponent before;
    std::memcpy(&before, light, sizeof before);

    ASSERT_EQ(aim(), AimOutcome::aimed);
    EXPECT_LT(degreesOffTheCamera(*light, game.cameraSystem()), 0.1);
    EXPECT_THAT(takeMessages(), IsEmpty());
    EXPECT_TRUE(game.calls().empty()); // the caller updates

    // The editor's angles, in its range, give exactly the quaternion written, and the roll is kept.
    const Tavo::GameSpecific::Camera& angles = lightList[0].orientationCamera;
    for (const float angle : {angles.pitch, angles.yaw, angles.roll}) {
        EXPECT_GE(angle, 0.0f);
        EXPECT_LE(angle, Tavo::twoPi);
    }
    // Exact equality is intended: the aim decides pitch and yaw, while the roll may only be
    // wrapped into range, with no rounding from a trip through the quaternion.
    EXPECT_EQ(angles.roll, Tavo::wrapAngle(rollBefore));
    const Tavo::Quaternion q = angles.orientationFromAngles();
    // A bitwise match leaves no gap between the angles the sliders show and how the light stands;
    // the entry's own copy, compared next, must agree too.
    EXPECT_EQ(std::memcmp(light->orientation, &q, sizeof q), 0);
    EXPECT_EQ(std::memcmp(&angles.orientation, &q, sizeof q), 0);

    // Nothing but the orientation changed.
    std::memcpy(before.orientation, light->orientation, sizeof before.orientation);
    // The new orientation has just been copied into the snapshot, so a byte that still differs
    // means that some other field was written.
    EXPECT_EQ(std::memcmp(&before, light, sizeof before), 0);
}

// Straight above or below, the way to the camera has no horizontal part and so gives no yaw by
// itself; the case above starts from a turn of 60 degrees about Z (2 * asin 0.5). One step away,
// the difference is just (1, 0, 0). The oddly turned camera has a quaternion of length about 7.07.
INSTANTIATE_TEST_SUITE_P(
    Places, AimingAtTheCameraFrom,
    testing::Values(
        Aim{"StraightAhead", spot, {0, 0, 0}, unturned, {0, 1000, 0}},
        Aim{"BehindTheLight", spot, {0, 0, 0}, unturned, {0, -1000, 0}},
        Aim{"AboveAndToTheRight", area, {100, 200, 300}, unturned, {600, 500, 500}},
        Aim{"StraightAbove", spot, {0, 0, 0}, {0.0f, 0.0f, 0.5f, 0.8660254f}, {0, 0, 5000}},
        Aim{"StraightBelow", area, {7, 7, 7}, unturned, {7, 7, -90000}},
        Aim{"OneStepAway", spot, {7, 7, 7}, unturned, {8, 7, 7}},
        Aim{"AcrossTheWholeWorld",
            spot,
            {-largest, -largest, -largest},
            unturned,
            {largest, largest, largest}},
        Aim{"FromARolledLight", area, {0, 0, 0}, {0.3f, 0.5f, -0.2f, 0.7874008f}, {-4000, 250, 9}},
        Aim{"WhileTheCameraIsTurnedOddly",
            spot,
            {10, 20, 30},
            unturned,
            {-300, 20000, 30},
            {0.0f, 0.0f, 5.0f, 5.0f}},
        // The camera's own orientation plays no part: only where it stands.
        Aim{"WhileTheCameraHasNoUsableOrientation",
            spot,
            {10, 20, 30},
            unturned,
            {-300, 20000, 30},
            {nan, 0, 0, 0}},
        Aim{"WhileTheCameraHasAZeroOrientation", area, {10, 20, 30}, unturned, {5, 5, 5}, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<Aim>& testCase) { return std::string(testCase.param.name); });

TEST_F(AimingAtTheCamera, FromALightWithoutAUsableOrientationWritesNoNanAndSaysSo) {
    for (const Orientation& bad : {Orientation{nan, 0, 0, 1}, Orientation{0, 0, 0, 0},
                                   Orientation{0, std::numeric_limits<float>::infinity(), 0, 1}}) {
        setLight(spot, {0, 0, 0}, bad);
        setCamera({3000, -4000, 500});
        // The light is turned all the same; the separate outcome tells that there was no former
        // roll to keep, which is why the roll is expected to be 0 below.
        ASSERT_EQ(aim(), AimOutcome::aimedFromUnusableOrientation);
        for (const float component : light->orientation) {
            EXPECT_TRUE(std::isfinite(component));
        }
        EXPECT_LT(degreesOffTheCamera(*light, game.cameraSystem()), 0.1);
        EXPECT_EQ(lightList[0].orientationCamera.roll, 0.0f);
        // Exactly one message for each aim: taking the messages empties the list, so the next
        // round starts from none.
        EXPECT_THAT(takeMessages(), ElementsAre(HasSubstr("Light 1 had no usable orientation")));
    }
}

struct Refusal {
    const char* name;
    std::int32_t type;
    bool cameraFound;
    FixedPointPosition light;
    AimOutcome outcome;
    const char* message;
};

class RefusingToAim : public AimingAtTheCamera, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusingToAim, LeavesTheLightAndItsAnglesAsTheyWereAndSaysWhy) {
    const Refusal& c = GetParam();
    // The start is turned about all three axes, so angles reset to zero or a light put back to the
    // identity would show up as a change.
    setLight(c.type, c.light, {0.1f, 0.2f, 0.3f, 0.9273618f});
    setCamera({500, -600, 700});
    entLightComponent before;
    std::memcpy(&before, light, sizeof before);
    const Tavo::GameSpecific::Camera anglesBefore = lightList[0].orientationCamera;

    EXPECT_EQ(aimAtCamera(lightList[0], c.cameraFound ? &game.cameraSystem() : nullptr), c.outcome);
    EXPECT_EQ(std::memcmp(&before, light, sizeof before), 0);
    const Tavo::GameSpecific::Camera& angles = lightList[0].orientationCamera;
    EXPECT_EQ(angles.pitch, anglesBefore.pitch);
    EXPECT_EQ(angles.yaw, anglesBefore.yaw);
    EXPECT_EQ(angles.roll, anglesBefore.roll);
    EXPECT_EQ(std::memcmp(&angles.orientation, &anglesBefore.orientation, sizeof angles.orientation), 0);
    EXPECT_THAT(takeMessages(), ElementsAre(HasSubstr(c.message)));
    EXPECT_TRUE(game.calls().empty());
}

// The first two cases use the very position the test gives the camera, (500, -600, 700), so the
// way to it is (0, 0, 0) and has no direction. The point light stands elsewhere and has a camera,
// so only its type can cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusingToAim,
    testing::Values(Refusal{"AtTheCamerasOwnPosition",
                            spot,
                            true,
                            {500, -600, 700},
                            AimOutcome::atTheCamera,
                            "Light 1 stands at the camera's own position, so it cannot be aimed"},
                    Refusal{"AnAreaLightAtTheCamerasOwnPosition",
                            area,
                            true,
                            {500, -600, 700},
                            AimOutcome::atTheCamera,
                            "it was not turned"},
                    Refusal{"APointLight",
                            0,
                            true,
                            {0, 0, 0},
                            AimOutcome::notAimable,
                            "Light 1 is a point light, which shines every way"},
                    Refusal{"WithoutTheGameCamera",
                            spot,
                            false,
                            {0, 0, 0},
                            AimOutcome::noCamera,
                            "The game camera is not found, so Light 1 cannot be aimed"}),
    [](const testing::TestParamInfo<Refusal>& testCase) { return std::string(testCase.param.name); });

// Through the editor: the button of a spot or area light, one update for the aimed light, none for a refusal.
class TheAimButton : public lights_testing::LightWindowInTheGame {
protected:
    // The type is set before the editor opens, as the button belongs to spot and area lights. A
    // click is carried out by the frame drawn after it, so click and drawWindow go in pairs.
    void SetUp() override {
        LightWindowInTheGame::SetUp();
        light = addLight();
        light->lightType = spot;
        nameTheLights();
        imgui.click("Edit");
        drawWindow();
    }

    entLightComponent* light = nullptr;
};

TEST_F(TheAimButton, TurnsTheLightWithOneUpdateAndTheSlidersShowItsAnglesFromTheNextFrame) {
    std::memcpy(light->position, game.cameraSystem().position, sizeof light->position);
    game.cameraSystem().position[2] += 50000; // the camera straight above the light: a pitch of pi/2
    imgui.click("Aim at the camera");
    drawWindow();
    EXPECT_LT(degreesOffTheCamera(*light, game.cameraSystem()), 0.1);
    // One entry, and it is this light: aiming makes no update itself, so the window has to make
    // it, once.
    EXPECT_EQ(updated(), std::vector<const void*>{light});
    EXPECT_THAT(SolmaraAddon::takeLightMessages(), IsEmpty());

    // Forgets the update of the frame with the click, so the last check shows that a frame without
    // one makes none.
    game.clearCalls();
    drawWindow();
    // As floats, pi/2 prints as 1.5707964 and 2 pi as 6.2831855.
    const std::string pitch = "SliderFloat \"Pitch\" v=1.5707964 min=0 max=6.2831855 \"%.3f\"";
    EXPECT_THAT(imgui.transcript(), testing::Contains(pitch));
    EXPECT_TRUE(updated().empty());
}

TEST_F(TheAimButton, AtTheCamerasOwnPositionMakesNoUpdateAndTheMessageIsShown) {
    std::memcpy(light->position, game.cameraSystem().position, sizeof light->position);
    imgui.click("Aim at the camera");
    drawWindow();
    EXPECT_TRUE(updated().empty());
    EXPECT_THAT(SolmaraAddon::takeLightMessages(),
                ElementsAre(HasSubstr("stands at the camera's own position")));
}

} // namespace
