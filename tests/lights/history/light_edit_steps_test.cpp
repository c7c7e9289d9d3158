// Edits in the light window as steps of the history: each finished edit of an editor widget or of a row's
// colour swatch is one step, however many frames it took, and undoes to the light as it was before it; the
// name field renames within 64 characters; "Undo" and "Redo" and their keys take the steps back and forth
// and say what they did.

#include "lights/light_scene_state.h"
#include "lights/light_window_fixture.h"

#include "game/game_objects.h"
#include "host/imgui_flags.h"
#include "lights/history/light_edits.h"
#include "lights/history/light_history.h"
#include "lights/model/light_messages.h"
#include "lights/windows/history_controls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using lights_testing::sceneState;
using SolmaraAddon::lightHistory;
using SolmaraAddon::lightList;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* editorOf2 = "Edit light 2##";

// Lights 1 to 3 at the camera, light 2's editor open: every widget drawn, no step recorded yet.
class EditsInTheLightWindow : public lights_testing::LightWindowInTheGame {
protected:
    void SetUp() override {
        LightWindowInTheGame::SetUp();
        for (int i = 0; i < 3; ++i) {
            REDEngine::entLightComponent* light = addLight();
            light->world = SolmaraAddon::findWorld();
            SolmaraAddon::placeAtCamera(light, &game.cameraSystem());
        }
        lightList[1].editorOpen = true;
        lightList[1].component->lightType = 1; // a spot: the angles and "Aim at the camera" are drawn
        drawWindow();
        ASSERT_EQ(lightHistory.undoCount(), 0u);
    }

    bool drew(const std::string& call) const {
        const auto& calls = imgui.transcript();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    void undoLastStepAndDraw() {
        SolmaraAddon::undoLastStep();
        drawWindow();
    }

    // The step names the history holds, the latest last.
    std::vector<std::string> steps() {
        std::vector<std::string> names;
        while (const auto name = lightHistory.nextUndo()) {
            names.insert(names.begin(), std::string(*name));
            static_cast<void>(lightHistory.undo());
        }
        return names;
    }
};

// A widget given one value, typed or chosen in one frame.
struct OneEdit {
    const char* name;
    std::string label;
    sandbox::ScriptedValue value;
    std::string step;
};

void PrintTo(const OneEdit& edit, std::ostream* out) {
    *out << edit.name;
}

class AnEditorWidget : public EditsInTheLightWindow, public testing::WithParamInterface<OneEdit> {};

TEST_P(AnEditorWidget, IsOneStepThatUndoesAndRedoesTheLightBitForBit) {
    const lights_testing::SceneState before = sceneState();
    imgui.setValue(GetParam().label, GetParam().value);
    drawWindow();
    const lights_testing::SceneState after = sceneState();
    ASSERT_NE(after, before);
    drawWindow(); // frames after the edit add nothing
    ASSERT_EQ(lightHistory.undoCount(), 1u);
    EXPECT_EQ(lightHistory.nextUndo(), GetParam().step);

    undoLastStepAndDraw();
    EXPECT_EQ(sceneState(), before);
    SolmaraAddon::redoLastStep();
    drawWindow();
    EXPECT_EQ(sceneState(), after);
    expectEveryCallAccepted();
}

INSTANTIATE_TEST_SUITE_P(
    OfTheEditor, AnEditorWidget,
    testing::Values(
        OneEdit{"Drag", "Intensity", 250.0f, "edit Intensity of Light 2"},
        OneEdit{"Combo", "Softness mode", std::string("Sharp"), "edit Softness mode of Light 2"},
        OneEdit{"Checkbox", "Enable local shadows", true, "edit Enable local shadows of Light 2"},
        OneEdit{"DragInt", "Volumetric fog scale", 7, "edit Volumetric fog scale of Light 2"},
        OneEdit{"Picker", "Color", std::array<float, 3>{0.2f, 0.4f, 0.6f}, "edit Color of Light 2"},
        OneEdit{"Position", "X, Y, Z", std::array<float, 3>{4.0f, 5.0f, 6.0f}, "edit Position of Light 2"},
        OneEdit{"Angle", "Yaw", 0.5f, "edit Yaw of Light 2"},
        OneEdit{"Preset", "Preset", std::string("Candle 1900 K"),
                "set Temperature of Light 2 to Candle 1900 K"},
        OneEdit{"Type", "Type", std::string("Area"), "edit Type of Light 2"},
        OneEdit{"Swatch", "Color of Light ##", std::array<float, 3>{0.0f, 1.0f, 0.0f},
                "edit Color of Light 1"},
        OneEdit{"Name", "Name", std::string("Key light"), "rename Light 2"}),
    [](const testing::TestParamInfo<OneEdit>& param) { return std::string(param.param.name); });

TEST_F(EditsInTheLightWindow, ADragOfOneSliderOverThirtyFramesIsOneStepBackToWhereItBegan) {
    const lights_testing::SceneState before = sceneState();
    const float yaw = lightList[1].orientationCamera.yaw;
    for (int frame = 1; frame <= 30; ++frame) {
        imgui.hold("Yaw");
        imgui.setValue("Yaw", yaw + 0.05f * static_cast<float>(frame));
        drawWindow();
        EXPECT_EQ(lightHistory.undoCount(), 0u) << "frame " << frame << ": the slider is still held";
    }
    drawWindow(); // let go
    EXPECT_NE(sceneState(), before) << "the light turned";
    ASSERT_EQ(lightHistory.undoCount(), 1u);
    EXPECT_EQ(lightHistory.nextUndo(), "edit Yaw of Light 2");

    undoLastStepAndDraw();
    EXPECT_EQ(sceneState(), before);
    EXPECT_FLOAT_EQ(lightList[1].orientationCamera.yaw, yaw) << "the slider shows where it began";
}

TEST_F(EditsInTheLightWindow, AValueTypedIntoTwoWidgetsOneAfterTheOtherIsTwoSteps) {
    imgui.hold("Inner angle");
    imgui.setValue("Inner angle", 25.0f);
    drawWindow();
    imgui.setValue("Outer angle", 70.0f); // another widget takes over before the first was let go
    drawWindow();
    EXPECT_THAT(steps(), ElementsAre("edit Inner angle of Light 2", "edit Outer angle of Light 2"));
}

TEST_F(EditsInTheLightWindow, AnEditEndsAsAStepWhenItsWidgetIsLetGoOrNoLongerDrawn) {
    imgui.hold("Fade range");
    imgui.setValue("Fade range", 9.0f);
    drawWindow();
    imgui.pressCloseBox(editorOf2);
    drawWindow(); // the window is drawn in this frame, its widget no longer held
    EXPECT_EQ(lightHistory.nextUndo(), "edit Fade range of Light 2");

    lightList[1].editorOpen = true;
    drawWindow();
    imgui.hold("Fade distance");
    imgui.setValue("Fade distance", 12.0f);
    drawWindow();
    lightList[1].editorOpen = false; // gone while held: the widget is not drawn again
    drawWindow();
    EXPECT_THAT(steps(), ElementsAre("edit Fade range of Light 2", "edit Fade distance of Light 2"));
}

TEST_F(EditsInTheLightWindow, UndoWhileADragIsHeldTakesBackThatDrag) {
    const float radius = lightList[1].component->radius;
    imgui.hold("Radius");
    imgui.setValue("Radius", radius + 3.0f);
    drawWindow();
    SolmaraAddon::undoLastStep();
    EXPECT_FLOAT_EQ(lightList[1].component->radius, radius);
    EXPECT_EQ(lightHistory.nextRedo(), "edit Radius of Light 2");
}

TEST_F(EditsInTheLightWindow, AWidgetDrawnWithoutAChangeAsksNothingOfDearImGui) {
    drawWindow();
    EXPECT_FALSE(drew("IsItemActive"));
    EXPECT_FALSE(drew("IsItemDeactivatedAfterEdit"));
    EXPECT_FALSE(SolmaraAddon::lightEdits.editing());
}

// The name field: the row's text shows it, the editor's title stays; 64 characters are a name, a 65th is
// not taken, and a longer paste keeps its first 64, each time with a word.
TEST_F(EditsInTheLightWindow, ANameOfSixtyFourCharactersIsTakenAndASixtyFifthRefusedWithAWord) {
    const std::string longest(64, 'n');
    imgui.setValue("Name", longest);
    drawWindow();
    EXPECT_EQ(lightList[1].name, longest);
    drawWindow();
    EXPECT_TRUE(drew("TextUnformatted \"" + longest + "\""));
    EXPECT_TRUE(drew("Begin \"Edit light 2##\" p_open=true flags=64"));

    imgui.hold("Name");
    imgui.setValue("Name", longest + "x");
    drawWindow();
    EXPECT_EQ(lightList[1].name, longest);
    EXPECT_TRUE(drew("Text \"A name has at most 64 characters.\" fmt=\"%s\""));
    imgui.setValue("Name", "Rim" + std::string(100, 'x')); // pasted over the name
    drawWindow();
    EXPECT_EQ(lightList[1].name, "Rim" + std::string(61, 'x'));
    EXPECT_TRUE(drew("Text \"A name has at most 64 characters.\" fmt=\"%s\""));
    EXPECT_TRUE(drew("Begin \"Edit light 2##\" p_open=true flags=64"));
    drawWindow(); // let go: the field shows the name the light has
    drawWindow();
    EXPECT_FALSE(drew("Text \"A name has at most 64 characters.\" fmt=\"%s\""));
    // The refused character is no step; the paste's cut name is a rename of its own.
    EXPECT_THAT(steps(), ElementsAre("rename Light 2", "rename " + longest));
}

TEST_F(EditsInTheLightWindow, ANameTypedKeyByKeyIsOneRenameAndUndoGivesTheNumberBack) {
    for (const char* typed : {"K", "Ke", "Key"}) {
        imgui.hold("Name");
        imgui.setValue("Name", std::string(typed));
        drawWindow();
    }
    drawWindow();
    EXPECT_EQ(lightList[1].name, "Key");
    ASSERT_EQ(lightHistory.undoCount(), 1u);
    EXPECT_EQ(lightHistory.nextUndo(), "rename Light 2");
    undoLastStepAndDraw();
    EXPECT_EQ(lightList[1].name, "");
    EXPECT_TRUE(drew("TextUnformatted \"Light 2\""));
}

// "Undo" and "Redo" in the header line: disabled with nothing to do, otherwise named in their tooltip.
TEST_F(EditsInTheLightWindow, TheButtonsAreDisabledWithNothingToDoAndOtherwiseNameTheStep) {
    EXPECT_TRUE(drew("BeginDisabled"));
    imgui.click("X", 3);
    drawWindow();
    imgui.hover("Undo");
    drawWindow();
    EXPECT_TRUE(drew("SetTooltip \"Undo: remove Light 3\" fmt=\"%s\""));

    imgui.click("Undo");
    drawWindow();
    EXPECT_EQ(lightList.size(), 3u);
    EXPECT_THAT(SolmaraAddon::takeLightMessages(), ElementsAre("Solmara Addon: Undid remove Light 3."));
    imgui.hover("Redo");
    drawWindow();
    EXPECT_TRUE(drew("SetTooltip \"Redo: remove Light 3\" fmt=\"%s\""));
    imgui.click("Redo");
    drawWindow();
    EXPECT_EQ(lightList.size(), 2u);
    EXPECT_THAT(SolmaraAddon::takeLightMessages(), ElementsAre("Solmara Addon: Redid remove Light 3."));
}

// The keys, as the overlay frame hands Dear ImGui's keyboard over.
struct HistoryKeys {
    const char* name;
    host::imgui::ImGuiKey key;
    bool ctrl;
    bool shift;
    bool typing;         // a text field is typed into
    const char* message; // what was done; none: nothing
};

void PrintTo(const HistoryKeys& keys, std::ostream* out) {
    *out << keys.name;
}

class HistoryKeysPressed : public EditsInTheLightWindow, public testing::WithParamInterface<HistoryKeys> {};

TEST_P(HistoryKeysPressed, UndoOrRedoOnlyWithControlAndNoTextFieldTypedInto) {
    const HistoryKeys& keys = GetParam();
    imgui.click("Toggle on/off", 1);
    drawWindow();
    if (std::string(keys.message).starts_with("Solmara Addon: Redid")) {
        SolmaraAddon::undoLastStep();
        SolmaraAddon::takeLightMessages();
    }
    const lights_testing::SceneState before = sceneState();
    const std::size_t undoable = lightHistory.undoCount();
    imgui.io().KeyCtrl = keys.ctrl;
    imgui.io().KeyShift = keys.shift;
    imgui.io().WantTextInput = keys.typing;
    imgui.pressKey(keys.key);
    frame([] { SolmaraAddon::handleHistoryKeys(gui::GetIO()); });

    if (*keys.message == '\0') {
        EXPECT_EQ(sceneState(), before);
        EXPECT_EQ(lightHistory.undoCount(), undoable);
        EXPECT_THAT(SolmaraAddon::takeLightMessages(), IsEmpty());
    } else {
        EXPECT_NE(sceneState(), before);
        EXPECT_THAT(SolmaraAddon::takeLightMessages(), ElementsAre(keys.message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    OfDearImGuisKeyboard, HistoryKeysPressed,
    testing::Values(HistoryKeys{"CtrlZ", host::imgui::key::z, true, false, false,
                                "Solmara Addon: Undid switch off Light 1."},
                    HistoryKeys{"CtrlY", host::imgui::key::y, true, false, false,
                                "Solmara Addon: Redid switch off Light 1."},
                    HistoryKeys{"CtrlShiftZ", host::imgui::key::z, true, true, false,
                                "Solmara Addon: Redid switch off Light 1."},
                    HistoryKeys{"ZAlone", host::imgui::key::z, false, false, false, ""},
                    HistoryKeys{"CtrlZWhileTyping", host::imgui::key::z, true, false, true, ""},
                    HistoryKeys{"CtrlYWhileTyping", host::imgui::key::y, true, false, true, ""}),
    [](const testing::TestParamInfo<HistoryKeys>& param) { return std::string(param.param.name); });

} // namespace
