// The light list window's calls, frame by frame, against the expected transcripts of
// transcripts/light_window.txt: the widgets' kinds, labels, sizes, flags and order.

#include "lights/light_window_fixture.h"

#include "game/game_objects.h"
#include "lights/model/light_operations.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SolmaraAddon::lightList;

constexpr const char* file = "light_window.txt";

class TheLightWindowTranscript : public lights_testing::LightWindowInTheGame {
protected:
    // A light as "Create light" and "Create" leave it, without going through the window: at the camera.
    void addLightAtTheCamera() {
        REDEngine::entLightComponent* component = SolmaraAddon::createLightComponent();
        ASSERT_NE(component, nullptr);
        SolmaraAddon::applyNewLightDefaults(component);
        component->world = SolmaraAddon::findWorld();
        SolmaraAddon::placeAtCamera(component, &game.cameraSystem());
        EXPECT_TRUE(SolmaraAddon::appendLight(component));
    }

    void addThreeLights() {
        for (int i = 0; i < 3; ++i) {
            addLightAtTheCamera();
        }
        nameTheLights();
        game.clearCalls();
    }
};

TEST_F(TheLightWindowTranscript, OfAnEmptyListIsTheHeaderLineAndTheSeparator) {
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "empty list");
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "empty list");
    EXPECT_TRUE(game.calls().empty());
}

TEST_F(TheLightWindowTranscript, OfThreeLightsIsOneRowEach) {
    addThreeLights();
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "three lights");
    EXPECT_TRUE(game.calls().empty());
}

TEST_F(TheLightWindowTranscript, GreysTheNameOfASwitchedOffLightAndKeepsItsRowAsItWas) {
    addThreeLights();
    imgui.click("Toggle on/off", 2); // after the name: the row shows it off from the next frame
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "three lights");
    ASSERT_TRUE(lightList[1].switchedOff);
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "three lights, light 2 off");
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "three lights, light 2 off");

    imgui.click("Toggle on/off", 2); // on again
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "three lights, light 2 off");
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "three lights after a step"); // the toggles can be undone
}

TEST_F(TheLightWindowTranscript, ShowsTheEditorOfEachTypeInTheRowOfItsLight) {
    addThreeLights();

    imgui.click("Edit", 2); // the editor opens in the same frame, inside the row of light 2
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "editor of light 2: point");

    imgui.setValue("Type", std::string("Spot"));
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "editor of light 2: switched to spot");

    imgui.setValue("Type", std::string("Area"));
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "editor of light 2: switched to area");

    imgui.click("Spotlight capsule"); // tested before its checkbox: the angles appear in the next frame
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "editor of light 2: capsule ticked");

    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "editor of light 2: area with capsule");

    imgui.pressCloseBox("Edit light 2##");
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "editor of light 2: closed");
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "three lights after a step");
}

TEST_F(TheLightWindowTranscript, OfTheNewLightPopupIsTheEditorInCreationMode) {
    imgui.click("Create light"); // the popup opens and is drawn in the same frame
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "new light: opened");
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "new light: open");

    imgui.click("Create");
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "new light: created");

    nameTheLights();
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "new light: listed");
}

TEST_F(TheLightWindowTranscript, OfTheNewLightPopupCancelledIsTheEmptyListAgain) {
    imgui.click("Create light");
    drawWindow();
    imgui.click("Cancel");
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "new light: cancelled");
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "empty list");
}

TEST_F(TheLightWindowTranscript, OfTheClearListPopupAsksBeforeClearing) {
    addThreeLights();
    imgui.click("Clear light list");
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "clear list: opened");

    imgui.click("No");
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "clear list: no");
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "three lights");

    imgui.click("Clear light list");
    drawWindow();
    imgui.click("Yes");
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "clear list: yes");
    drawWindow();
    EXPECT_TRANSCRIPT(transcript(), file, "empty list after a step"); // the clear can be undone
}

} // namespace
