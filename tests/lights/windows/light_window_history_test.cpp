// The light window's actions as steps of the history: each click that changes the lights is one step named
// for the user, and undoing it gives back the lights as they were before the click.

#include "lights/light_scene_state.h"
#include "lights/light_window_fixture.h"

#include "game/game_objects.h"
#include "lights/history/light_history.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using lights_testing::gameHoldsExactlyTheListedLights;
using lights_testing::sceneState;
using SolmaraAddon::HistoryOutcome;
using SolmaraAddon::lightHistory;
using SolmaraAddon::lightList;

// Lights 1 to 3 as the light window keeps them: in the world, at the camera.
class TheLightWindowsSteps : public lights_testing::LightWindowInTheGame {
protected:
    void SetUp() override {
        LightWindowInTheGame::SetUp();
        for (int i = 0; i < 3; ++i) {
            REDEngine::entLightComponent* light = addLight();
            light->world = SolmaraAddon::findWorld();
            SolmaraAddon::placeAtCamera(light, &game.cameraSystem());
        }
    }

    bool transcriptHas(const std::string& call) const {
        const auto& calls = imgui.transcript();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

struct Click {
    std::string label;
    int occurrence = 1;
};

struct WindowStep {
    const char* label;
    std::vector<Click> frames; // one click a frame
    std::string stepName;
};

void PrintTo(const WindowStep& step, std::ostream* out) {
    *out << step.label;
}

class AWindowAction : public TheLightWindowsSteps, public testing::WithParamInterface<WindowStep> {};

TEST_P(AWindowAction, IsOneStepThatUndoesToTheLightsBeforeIt) {
    const lights_testing::SceneState before = sceneState();
    for (const Click& click : GetParam().frames) {
        imgui.click(click.label, click.occurrence);
        drawWindow();
    }
    const lights_testing::SceneState after = sceneState();
    ASSERT_NE(after, before);
    EXPECT_EQ(lightHistory.undoCount(), 1u);
    EXPECT_EQ(lightHistory.nextUndo(), GetParam().stepName);

    EXPECT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done);
    EXPECT_EQ(sceneState(), before);
    EXPECT_TRUE(gameHoldsExactlyTheListedLights(game));
    drawWindow(); // the list as it came back draws as any other
    EXPECT_EQ(sceneState(), before);

    EXPECT_EQ(lightHistory.redo().result, HistoryOutcome::Result::done);
    EXPECT_EQ(sceneState(), after);
    EXPECT_TRUE(gameHoldsExactlyTheListedLights(game));
    expectEveryCallAccepted();
}

INSTANTIATE_TEST_SUITE_P(
    OfTheLightWindow, AWindowAction,
    testing::Values(
        WindowStep{"X", {{"X", 2}}, "remove Light 2"}, WindowStep{"Copy", {{"Copy", 1}}, "copy Light 1"},
        WindowStep{"Create", {{"Create light"}, {"Create"}}, "create Light 4"},
        WindowStep{"ClearLightList", {{"Clear light list"}, {"Yes"}}, "clear light list"},
        WindowStep{"Toggle", {{"Toggle on/off", 3}}, "switch off Light 3"},
        WindowStep{"StickInTheRow", {{"Stick light to camera", 2}}, "stick Light 2 to camera"},
        // The editor's checkbox comes right after its row's.
        WindowStep{"StickInTheEditor", {{"Edit"}, {"Stick light to camera", 2}}, "stick Light 1 to camera"},
        WindowStep{
            "FollowAtItsPlace", {{"Edit", 2}, {"Follow at its place"}}, "make Light 2 follow at its place"},
        WindowStep{"LightsOff", {{"Lights off"}}, "switch off the lights for a look"}),
    [](const testing::TestParamInfo<WindowStep>& param) { return std::string(param.param.label); });

TEST_F(TheLightWindowsSteps, ActionsThatChangeNoLightAreNoStep) {
    const std::vector<Click> clicks = {
        {"Edit", 2}, {"Create light"}, {"Cancel"}, {"Clear light list"}, {"No"}};
    for (const Click& click : clicks) {
        imgui.click(click.label, click.occurrence);
        drawWindow();
    }
    EXPECT_EQ(lightHistory.undoCount(), 0u);
}

// The editor's photographer's controls: a chosen preset and an aim are a step each, named for the user.
TEST_F(TheLightWindowsSteps, APresetAndAnAimInTheEditorAreAStepEach) {
    lightList[1].component->lightType = 1; // a spot at the camera, moved a unit along the world's Y
    lightList[1].component->position[1] += 131072;
    imgui.click("Edit", 2);
    drawWindow();
    const lights_testing::SceneState before = sceneState();
    imgui.setValue("Preset", std::string("Daylight 5600 K"));
    drawWindow();
    imgui.click("Aim at the camera");
    drawWindow();
    ASSERT_EQ(lightHistory.undoCount(), 2u);
    EXPECT_EQ(lightHistory.nextUndo(), "aim Light 2 at the camera");
    EXPECT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done);
    EXPECT_EQ(lightHistory.nextUndo(), "set Temperature of Light 2 to Daylight 5600 K");
    EXPECT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done);
    EXPECT_EQ(sceneState(), before);
    expectEveryCallAccepted();
}

TEST_F(TheLightWindowsSteps, ANamedLightShowsItsNameInItsRowAndKeepsItsEditorTitle) {
    lightList[1].name = "Key light";
    imgui.click("Edit", 2);
    drawWindow();
    EXPECT_TRUE(transcriptHas("TextUnformatted \"Key light\""));
    EXPECT_TRUE(transcriptHas("Begin \"Edit light 2##\" p_open=true flags=64"));
    EXPECT_TRUE(transcriptHas("TextUnformatted \"Light 3\""));
    imgui.click("X", 2);
    drawWindow();
    EXPECT_EQ(lightHistory.nextUndo(), "remove Key light");
}

} // namespace
