// The photographer's controls as steps of the light history: each preset, aim, stick choice and lights-off
// look is one step, undone to the lights exactly as they were before it (every byte of the components, the
// records' choices and the place beside the camera a light follows at) and redone to the lights after it.

#include "lights/light_game_fixture.h"
#include "lights/light_scene_state.h"

#include "camera/camera.h"
#include "game/game_objects.h"
#include "lights/history/control_steps.h"
#include "lights/history/light_history.h"
#include "lights/history/light_steps.h"
#include "lights/model/follow_at_its_place.h"
#include "lights/model/light_messages.h"
#include "lights/model/lights_off_look.h"
#include "lights/model/temperature_presets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using lights_testing::gameHoldsExactlyTheListedLights;
using lights_testing::sceneState;
using REDEngine::entLightComponent;
using SolmaraAddon::HistoryOutcome;
using SolmaraAddon::lightHistory;
using SolmaraAddon::lightList;
using SolmaraAddon::StickChoice;

constexpr std::int32_t stepsPerUnit = 131072; // the stand-in game's coordinate factor is 1 / 131072

std::array<float, 4> fromAngles(float yaw, float pitch, float roll) {
    Tavo::GameSpecific::Camera angles;
    angles.yaw = yaw;
    angles.pitch = pitch;
    angles.roll = roll;
    const Tavo::Quaternion q = angles.orientationFromAngles();
    return {q.x, q.y, q.z, q.w};
}

void setPose(std::int32_t (&position)[3], float (&orientation)[4], std::array<std::int32_t, 3> at,
             std::array<float, 4> turn) {
    std::memcpy(position, at.data(), sizeof position);
    std::memcpy(orientation, turn.data(), sizeof orientation);
}

// As the checkboxes do: the click flips what the checkbox shows, and the control takes it.
void tick(std::size_t place, StickChoice choice) {
    SolmaraAddon::LightRecord& record = lightList[place];
    const bool shown = choice == StickChoice::stickToCamera ? record.stickToCamera : record.followAtItsPlace;
    SolmaraAddon::tickStickChoice(record, choice, !shown, SolmaraAddon::findCameraSystem());
}

// Light 1, a point light set to follow at its place once stuck (not stuck yet); "Key light" (2), a spot
// ahead of the camera, to its left; Light 3, an area light switched off and stuck beside the camera at its
// place. The camera is turned on every axis. The history is empty.
class PhotographersControls : public lights_testing::LightsInTheGame {
protected:
    void SetUp() override {
        LightsInTheGame::SetUp();
        game.lightClass()->instanceSize = sandbox::StandInGame::lightInstanceSize; // as the game has it
        REDEngine::CameraSystem& camera = game.cameraSystem();
        setPose(camera.position, camera.orientation, {stepsPerUnit, -2 * stepsPerUnit, stepsPerUnit / 2},
                fromAngles(0.4f, -0.2f, 0.1f));
        const std::array<int, 3> types = {0, 1, 2};
        for (std::size_t i = 0; i < types.size(); ++i) {
            entLightComponent* light = addLight();
            SolmaraAddon::applyNewLightDefaults(light);
            light->world = SolmaraAddon::findWorld();
            light->lightType = types[i];
            light->intensity = 40.0f + 10.0f * static_cast<float>(i);
            const auto offset = static_cast<std::int32_t>(i + 1) * stepsPerUnit;
            setPose(light->position, light->orientation, {-3 * offset, 4 * offset, offset},
                    fromAngles(1.0f + static_cast<float>(i), 0.3f, 0.2f));
        }
        lightList[0].followAtItsPlace = true;
        lightList[1].name = "Key light";
        SolmaraAddon::toggleLight(lightList[2]);
        lightList[2].stickToCamera = true;
        lightList[2].followAtItsPlace = true;
        ASSERT_TRUE(SolmaraAddon::takeCameraRelativePose(lightList[2], &camera));
        game.clearCalls();
        SolmaraAddon::takeLightMessages();
    }
};

struct ControlCase {
    const char* label;
    std::function<void()> prepare; // before the lights are taken as they were; not a step
    std::function<void()> act;     // does one control
    std::string stepName;
};

void PrintTo(const ControlCase& control, std::ostream* out) {
    *out << control.label;
}

void nothing() {}

class AControl : public PhotographersControls, public testing::WithParamInterface<ControlCase> {};

TEST_P(AControl, IsOneStepUndoneToTheLightsBeforeItAndRedoneToTheLightsAfterIt) {
    GetParam().prepare();
    lightHistory.forget();
    const lights_testing::SceneState before = sceneState();
    GetParam().act();
    const lights_testing::SceneState after = sceneState();
    ASSERT_NE(after, before) << "the control changed nothing";
    ASSERT_EQ(lightHistory.undoCount(), 1u);
    EXPECT_EQ(lightHistory.nextUndo(), GetParam().stepName);

    game.clearCalls();
    const HistoryOutcome undone = lightHistory.undo();
    EXPECT_EQ(SolmaraAddon::historyNotification(undone), "Solmara Addon: Undid " + GetParam().stepName + ".");
    EXPECT_EQ(sceneState(), before);
    EXPECT_TRUE(gameHoldsExactlyTheListedLights(game));
    EXPECT_TRUE(callsOf(sandbox::GameCallKind::construct).empty());
    EXPECT_TRUE(callsOf(sandbox::GameCallKind::destroy).empty());

    EXPECT_EQ(lightHistory.redo().result, HistoryOutcome::Result::done);
    EXPECT_EQ(sceneState(), after);
    EXPECT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done);
    EXPECT_EQ(sceneState(), before);
    expectEveryCallAccepted();
}

INSTANTIATE_TEST_SUITE_P(
    OfAPhotographer, AControl,
    testing::Values(
        ControlCase{"preset", nothing,
                    [] { ASSERT_TRUE(SolmaraAddon::chooseTemperaturePreset(lightList[0], 2)); },
                    "set Temperature of Light 1 to Tungsten 3200 K"},
        ControlCase{"aim", nothing,
                    [] {
                        ASSERT_EQ(
                            SolmaraAddon::aimAtCameraAsAStep(lightList[1], SolmaraAddon::findCameraSystem()),
                            SolmaraAddon::AimOutcome::aimed);
                    },
                    "aim Key light at the camera"},
        // The light takes its place beside the camera anew as it turns; undone, it has its old one.
        ControlCase{"aimALightStuckAtItsPlace", nothing,
                    [] {
                        ASSERT_EQ(
                            SolmaraAddon::aimAtCameraAsAStep(lightList[2], SolmaraAddon::findCameraSystem()),
                            SolmaraAddon::AimOutcome::aimed);
                    },
                    "aim Light 3 at the camera"},
        ControlCase{"followAtItsPlace", nothing, [] { tick(1, StickChoice::followAtItsPlace); },
                    "make Key light follow at its place"},
        ControlCase{"followInTheLens", nothing, [] { tick(2, StickChoice::followAtItsPlace); },
                    "make Light 3 follow in the lens"},
        ControlCase{"stickAtItsPlace", nothing, [] { tick(0, StickChoice::stickToCamera); },
                    "stick Light 1 to camera"},
        ControlCase{"unstickFromItsPlace", nothing, [] { tick(2, StickChoice::stickToCamera); },
                    "unstick Light 3 from camera"},
        ControlCase{"lightsOff", nothing, SolmaraAddon::switchLightsForALook,
                    "switch off the lights for a look"},
        ControlCase{"lightsOn", SolmaraAddon::switchLightsForALook, SolmaraAddon::switchLightsForALook,
                    "switch on the lights after the look"},
        // A light switched on by hand during the look leaves it: "Lights on" changes only the other.
        ControlCase{"lightsOnAfterOneWasSwitchedByHand",
                    [] {
                        SolmaraAddon::switchLightsForALook();
                        SolmaraAddon::toggleLightAsAStep(lightList[0]);
                    },
                    SolmaraAddon::switchLightsForALook, "switch on the lights after the look"}),
    [](const testing::TestParamInfo<ControlCase>& param) { return std::string(param.param.label); });

// The light seen from the camera, in world units along the camera's own axes.
std::array<double, 3> offsetFromTheCamera(const REDEngine::CameraSystem& camera,
                                          const entLightComponent& light) {
    const float* q = camera.orientation;
    const double x = q[0], y = q[1], z = q[2], w = q[3];
    const double turn[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
                               {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
                               {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
    std::array<double, 3> offset{};
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            offset[i] +=
                turn[k][i] * (static_cast<double>(light.position[k]) - camera.position[k]) / stepsPerUnit;
        }
    }
    return offset;
}

TEST_F(PhotographersControls, AnUndoneUnstickPutsTheLightBackAtItsPlaceBesideTheCameraWhereverTheCameraWent) {
    REDEngine::CameraSystem& camera = game.cameraSystem();
    const std::array<double, 3> whenStuck = offsetFromTheCamera(camera, *lightList[2].component);
    tick(2, StickChoice::stickToCamera);
    setPose(camera.position, camera.orientation, {-7 * stepsPerUnit, 9 * stepsPerUnit, 0},
            fromAngles(2.2f, 0.5f, -0.3f));
    ASSERT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done);
    EXPECT_TRUE(lightList[2].stickToCamera);

    ASSERT_TRUE(SolmaraAddon::followCamera(lightList[2], &camera));
    const std::array<double, 3> now = offsetFromTheCamera(camera, *lightList[2].component);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(now[i], whenStuck[i], 1e-4) << "axis " << i;
    }
}

// Stuck in the lens (the Key light) or at its place (Light 1), carried by the camera on a walk of 10 units,
// a light that the undo unsticks stands again where it stood when it was stuck, bit for bit.
TEST_F(PhotographersControls, AnUndoneStickPutsTheLightBackWhereItWasWhenItWasStuck) {
    REDEngine::CameraSystem& camera = game.cameraSystem();
    for (const std::size_t place : {std::size_t{1}, std::size_t{0}}) {
        SCOPED_TRACE(lightList[place].name.empty() ? "Light 1" : lightList[place].name);
        entLightComponent& light = *lightList[place].component;
        const std::vector<std::int32_t> position(std::begin(light.position), std::end(light.position));
        const std::vector<float> orientation(std::begin(light.orientation), std::end(light.orientation));
        tick(place, StickChoice::stickToCamera);
        for (int walked = 1; walked <= 10; ++walked) {
            camera.position[1] += stepsPerUnit;
            ASSERT_TRUE(SolmaraAddon::followCamera(lightList[place], &camera));
        }
        ASSERT_NE(std::vector<std::int32_t>(std::begin(light.position), std::end(light.position)), position);
        ASSERT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done);
        EXPECT_FALSE(lightList[place].stickToCamera);
        EXPECT_EQ(std::vector<std::int32_t>(std::begin(light.position), std::end(light.position)), position);
        EXPECT_EQ(std::memcmp(light.orientation, orientation.data(), sizeof light.orientation), 0);
        EXPECT_FALSE(SolmaraAddon::followCamera(lightList[place], &camera)); // stays there
    }
}

// A light made again by an undone removal keeps its choices: at its place beside the camera, in the look.
TEST_F(PhotographersControls, ALightBroughtBackByAnUndoKeepsItsPlaceBesideTheCameraAndItsLook) {
    SolmaraAddon::switchLightsForALook(); // the Key light off for the look
    lightHistory.forget();
    const lights_testing::SceneState before = sceneState();
    SolmaraAddon::removeLightAsAStep(lightList[2]);
    SolmaraAddon::removeLightAsAStep(lightList[1]);
    ASSERT_EQ(lightList.size(), 1u);
    ASSERT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done);
    ASSERT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done);
    EXPECT_EQ(sceneState(), before);
    EXPECT_TRUE(gameHoldsExactlyTheListedLights(game));

    SolmaraAddon::switchLightsForALook(); // "Lights on" switches the Key light on again
    EXPECT_FALSE(lightList[1].switchedOff);
    EXPECT_EQ(lightList[1].component->intensity, 50.0f);
}

TEST_F(PhotographersControls, AnUndoneLookIsRefusedWholeWhenOneOfItsLightsIsGone) {
    SolmaraAddon::switchLightsForALook();
    SolmaraAddon::removeLight(lightList[0]); // unseen by the history
    const lights_testing::SceneState before = sceneState();
    game.clearCalls();
    const HistoryOutcome outcome = lightHistory.undo();
    EXPECT_EQ(outcome.result, HistoryOutcome::Result::refused);
    EXPECT_EQ(
        SolmaraAddon::historyNotification(outcome),
        "Solmara Addon: Could not undo switch off the lights for a look: some of its lights are no longer "
        "in the list.");
    EXPECT_EQ(sceneState(), before); // the Key light is still off for the look
    EXPECT_TRUE(lightList[0].switchedOffForALook);
    EXPECT_TRUE(game.calls().empty());
}

TEST_F(PhotographersControls, ControlsThatChangeNoListedLightAreNoStep) {
    // A point light is not aimed; nor is a light at the camera's own position.
    EXPECT_EQ(SolmaraAddon::aimAtCameraAsAStep(lightList[0], SolmaraAddon::findCameraSystem()),
              SolmaraAddon::AimOutcome::notAimable);
    std::memcpy(lightList[1].component->position, game.cameraSystem().position,
                sizeof game.cameraSystem().position);
    EXPECT_EQ(SolmaraAddon::aimAtCameraAsAStep(lightList[1], SolmaraAddon::findCameraSystem()),
              SolmaraAddon::AimOutcome::atTheCamera);
    // A preset the light holds already, and one beyond the list.
    ASSERT_TRUE(SolmaraAddon::chooseTemperaturePreset(lightList[1], 3));
    lightHistory.forget();
    EXPECT_TRUE(SolmaraAddon::chooseTemperaturePreset(lightList[1], 3));
    EXPECT_FALSE(SolmaraAddon::chooseTemperaturePreset(lightList[1], SolmaraAddon::temperaturePresetCount));
    // The light of the "New light" popup takes a preset, without a step.
    entLightComponent* pending = SolmaraAddon::createLightComponent();
    ASSERT_NE(pending, nullptr);
    SolmaraAddon::LightRecord popup;
    popup.component = pending;
    EXPECT_TRUE(SolmaraAddon::chooseTemperaturePreset(popup, 0));
    EXPECT_EQ(pending->temperature, 1900.0f);
    EXPECT_TRUE(SolmaraAddon::destroyLightComponent(pending));
    // "Lights off" with every light off already.
    SolmaraAddon::toggleLight(lightList[0]);
    SolmaraAddon::toggleLight(lightList[1]);
    SolmaraAddon::switchLightsForALook();
    EXPECT_FALSE(SolmaraAddon::lightsAreOffForALook());

    EXPECT_EQ(lightHistory.undoCount(), 0u);
}

} // namespace
