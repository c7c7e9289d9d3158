// Several lights picked and rigs in the light window, clicked through the scripted ImGui table against the
// stand-in game: a row's label picks its light (with Ctrl adds it or takes it out), Ctrl+A picks all;
// "Toggle on/off", "Lights off" and a preset act on every picked light when several are; "Make a rig" and a
// rig's line ("Pick", "Toggle on/off", "Dissolve", its name typed as a light's is), each one step, undone and
// redone exactly; a light removed with its X leaves its rig, and a rig of one light is no rig.

#include "lights/light_window_fixture.h"

#include "lights/history/light_history.h"
#include "lights/history/rig_steps.h"
#include "lights/markers/light_selection.h"
#include "lights/model/light_rigs.h"
#include "lights/model/lights_off_look.h"
#include "lights/windows/pick_keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Bytes = std::vector<std::uint8_t>;

// Scripts clicks, typed values and keys for the light window, then checks the picks, rigs, light
// states and recorded steps that result. Each test starts from four named lights, at places 0 to 3
// of lightList and labelled "Light 1" to "Light 4". Input is set first and takes effect in the
// next drawWindow() or frame(), so the checks come after that call. For a click that must be one
// step, the test takes scene() beforehand and passes it to expectOneStepNamed, which undoes and
// redoes the step. The list, the picks and the history live outside the class, and the tests read
// them directly.
class RigsInTheLightWindow : public lights_testing::LightWindowInTheGame {
protected:
    void SetUp() override {
        LightWindowInTheGame::SetUp();
        for (int i = 0; i < 4; ++i) {
            static_cast<void>(addLight());
        }
        nameTheLights();
        // Adding the lights is left out of the record of game calls, so a test can expect that
        // record to be empty after its own clicks.
        game.clearCalls();
    }

    // Places count from 0 while labels count from 1, so ids({1, 3}) means "Light 2" and "Light 4".
    // The identities come back in the order given, so comparing them with pickedLights() checks
    // the order of the picks too.
    std::vector<LightId> ids(std::initializer_list<std::size_t> places) const {
        std::vector<LightId> listed;
        for (const std::size_t place : places) {
            listed.push_back(lightList[place].id);
        }
        return listed;
    }

    // Equality covers the number of lights, every byte of each component and each record's state,
    // so a step that restores only the visible settings does not pass as undone.
    struct Scene {
        std::vector<Bytes> bytes;
        std::vector<LightState> states;
        bool operator==(const Scene&) const = default;
    };
    static Scene scene() {
        Scene now;
        for (const LightRecord& record : lightList) {
            const auto* raw = reinterpret_cast<const std::uint8_t*>(record.component);
            // The bytes are copied out of the component, so later changes to the light leave the
            // snapshot as it was.
            now.bytes.emplace_back(raw, raw + sizeof(REDEngine::entLightComponent));
            now.states.push_back(record.state());
        }
        return now;
    }

    // The step just recorded undoes to `before` and redoes to what it did, exactly.
    void expectOneStepNamed(const char* name, const Scene& before) {
        ASSERT_EQ(lightHistory.nextUndo(), name);
        // Taken before the undo, as the redo is compared with it. The helper ends with the step
        // redone, so a test goes on from the state after its click and not from `before`.
        const Scene after = scene();
        EXPECT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done);
        EXPECT_EQ(scene(), before);
        EXPECT_EQ(lightHistory.redo().result, HistoryOutcome::Result::done);
        EXPECT_EQ(scene(), after);
    }
};

TEST_F(RigsInTheLightWindow, ARowsLabelPicksItsLightAloneAndWithCtrlAddsItOrTakesItOut) {
    pickLight(lightList[0]);
    imgui.click("Light 2");
    drawWindow();
    EXPECT_EQ(pickedLights(), ids({1}));
    imgui.io().KeyCtrl = true;
    imgui.click("Light 4");
    drawWindow();
    EXPECT_EQ(pickedLights(), ids({1, 3}));
    imgui.click("Light 2");
    drawWindow();
    EXPECT_EQ(pickedLights(), ids({3}));
    imgui.io().KeyCtrl = false;
    // The picked rows show it as the picked light does: their names amber.
    imgui.io().KeyCtrl = true;
    imgui.click("Light 1");
    drawWindow();
    imgui.io().KeyCtrl = false;
    // One more frame without input, so that the transcript shows the picks as they already stood
    // when the frame began: "Light 4" and "Light 1", hence two amber names.
    drawWindow();
    const std::vector<std::string> calls = transcript();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "PushStyleColor 0 col=#ffdc40ff"), 2);
    EXPECT_EQ(lightHistory.undoCount(), 0u) << "picking is no step";
    EXPECT_TRUE(game.calls().empty());
}

TEST_F(RigsInTheLightWindow, CtrlAPicksEveryLightUnlessATextFieldIsTypedInto) {
    imgui.io().KeyCtrl = true;
    imgui.io().WantTextInput = true;
    imgui.pressKey(gui::key::a);
    // The key handler is called by itself inside a frame, without drawing the window. The key
    // press is scripted again before each of the three frames.
    frame([] { handlePickKeys(gui::GetIO()); });
    EXPECT_THAT(pickedLights(), IsEmpty()) << "there Ctrl+A is the field's own";
    imgui.io().WantTextInput = false;
    imgui.pressKey(gui::key::a);
    frame([] { handlePickKeys(gui::GetIO()); });
    EXPECT_EQ(pickedLights().size(), 4u);
    imgui.io().KeyCtrl = false;
    // The four picks of the case before are dropped first; otherwise the last check could not tell
    // a key that does nothing from picks left over.
    forgetPickedLights();
    imgui.pressKey(gui::key::a);
    frame([] { handlePickKeys(gui::GetIO()); });
    EXPECT_THAT(pickedLights(), IsEmpty()) << "A alone picks nothing";
}

// The clicked row's light decides the direction for all the picked ones. Light 1 is on, so lights
// 1, 3 and 4 must end up off, and light 3 must not be flipped back on.
TEST_F(RigsInTheLightWindow, ToggleOnAPickedRowSwitchesEveryPickedLightTheWayItsOwnGoesAsOneStep) {
    toggleLight(lightList[2]); // light 3 is off already
    pickLights(ids({0, 2, 3}));
    const Scene before = scene();
    imgui.click("Toggle on/off"); // light 1's row: on, so every picked light goes off
    drawWindow();
    EXPECT_TRUE(lightList[0].switchedOff);
    EXPECT_FALSE(lightList[1].switchedOff) << "not picked";
    EXPECT_TRUE(lightList[2].switchedOff) << "off already, and left so";
    EXPECT_TRUE(lightList[3].switchedOff);
    // Three lights are picked but the step counts two, since light 3 was off already and did not
    // change. The undo must therefore leave light 3 off.
    expectOneStepNamed("switch off 2 lights", before);

    // On a row not picked, only that light switches.
    imgui.click("Toggle on/off", 2);
    drawWindow();
    EXPECT_TRUE(lightList[1].switchedOff);
    EXPECT_EQ(lightHistory.nextUndo(), "switch off Light 2");
}

TEST_F(RigsInTheLightWindow, LightsOffWithSeveralPickedIsALookWithoutThemAndLightsOnBringsThemBack) {
    pickLights(ids({1, 2}));
    const Scene before = scene();
    imgui.click("Lights off");
    drawWindow();
    EXPECT_FALSE(lightList[0].switchedOff);
    EXPECT_TRUE(lightList[1].switchedOff && lightList[2].switchedOff);
    EXPECT_FALSE(lightList[3].switchedOff);
    expectOneStepNamed("switch off 2 lights for a look", before);
    // The look is still in force here, because expectOneStepNamed redid it. "Lights on" must then
    // give back exactly the scene from before the look.
    imgui.click("Lights on");
    drawWindow();
    EXPECT_EQ(scene(), before);
}

TEST_F(RigsInTheLightWindow, APresetInAPickedLightsEditorSetsEveryPickedLightAsOneStep) {
    pickLights(ids({0, 3}));
    // Only light 1's editor is open, so light 4 can get the preset only through being picked.
    lightList[0].editorOpen = true;
    const Scene before = scene();
    imgui.setValue("Preset", std::string("Tungsten 3200 K"));
    drawWindow();
    EXPECT_EQ(lightList[0].component->temperature, 3200.0f);
    EXPECT_EQ(lightList[3].component->temperature, 3200.0f);
    EXPECT_NE(lightList[1].component->temperature, 3200.0f);
    // Read before the undo and redo below, so that the counts cover the preset alone: each picked
    // component is updated once, not once per changed setting or per picked light.
    const std::vector<const void*> updates = updated();
    EXPECT_EQ(std::count(updates.begin(), updates.end(), lightList[0].component), 1);
    EXPECT_EQ(std::count(updates.begin(), updates.end(), lightList[3].component), 1);
    expectOneStepNamed("set Temperature of 2 lights to Tungsten 3200 K", before);
}

TEST_F(RigsInTheLightWindow, MakeARigIsOfferedFromTwoPickedAndMakesRigOneAsOneStep) {
    pickLight(lightList[0]);
    drawWindow();
    EXPECT_THAT(transcript(), Contains("BeginDisabled")); // "Make a rig" with one picked
    const std::vector<std::string> calls = transcript();
    // A "BeginDisabled" somewhere in the frame could belong to another widget, so the call
    // directly before this button is checked as well.
    const auto make = std::find(calls.begin(), calls.end(), "Button \"Make a rig\"");
    ASSERT_NE(make, calls.end());
    EXPECT_EQ(*(make - 1), "BeginDisabled");

    pickLights(ids({0, 2, 3}));
    const Scene before = scene();
    imgui.click("Make a rig");
    drawWindow();
    const std::vector<LightRig> rigs = rigsOfTheList();
    ASSERT_EQ(rigs.size(), 1u);
    EXPECT_EQ(rigs[0].name, "Rig 1");
    EXPECT_EQ(rigs[0].places, (std::vector<std::size_t>{0, 2, 3}));
    expectOneStepNamed("make Rig 1 of 3 lights", before);

    // Its line above the list: its name, "Pick", "Toggle on/off", "Dissolve".
    drawWindow();
    EXPECT_THAT(transcript(),
                testing::IsSupersetOf({"InputText \"##Rig name\" v=\"Rig 1\" size=257", "Button \"Pick\"",
                                       "Button \"Toggle on/off##rig\"", "Button \"Dissolve\""}));
    // A light in at most one rig: two of them in a new rig leave the first, which keeps the other two.
    pickLights(ids({2, 3}));
    imgui.click("Make a rig");
    drawWindow();
    // The first rig held places 0, 2 and 3. Losing 2 and 3 leaves it only place 0, so the new rig
    // is the only one listed.
    const std::vector<LightRig> after = rigsOfTheList();
    ASSERT_EQ(after.size(), 1u) << "the first rig, left with one light, is no rig";
    EXPECT_EQ(after[0].name, "Rig 2") << "named while Rig 1 was still one";
    EXPECT_EQ(after[0].places, (std::vector<std::size_t>{2, 3}));
}

TEST_F(RigsInTheLightWindow, ARigsLineSwitchesPicksAndDissolvesItEachAsOneStep) {
    ASSERT_NE(makeRig(ids({1, 2, 3}), "Key rig"), noRigId);
    // This makes the rig mixed: lights 2 and 3 on, light 4 off. As `before` is taken afterwards,
    // undoing the rig's switch must bring back the mixture and not simply turn all three on.
    toggleLight(lightList[3]);
    Scene before = scene();
    imgui.click("Toggle on/off##rig");
    drawWindow();
    EXPECT_TRUE(lightList[1].switchedOff && lightList[2].switchedOff && lightList[3].switchedOff)
        << "one of them on: every one off";
    EXPECT_FALSE(lightList[0].switchedOff);
    expectOneStepNamed("switch off Key rig", before);
    // Now all three are off, so the same button turns all of them on, light 4 included, although
    // it was off before the first click.
    imgui.click("Toggle on/off##rig");
    drawWindow();
    EXPECT_FALSE(lightList[1].switchedOff || lightList[2].switchedOff || lightList[3].switchedOff);

    imgui.click("Pick");
    drawWindow();
    EXPECT_EQ(pickedLights(), ids({1, 2, 3}));

    // Taken again because the lights have been switched since; the undo of "Dissolve" must lead
    // back to this state.
    before = scene();
    imgui.click("Dissolve");
    drawWindow();
    EXPECT_THAT(rigsOfTheList(), IsEmpty());
    EXPECT_EQ(lightList[2].rig, noRigId);
    EXPECT_EQ(lightList[2].rigName, "");
    expectOneStepNamed("dissolve Key rig", before);
}

TEST_F(RigsInTheLightWindow, ARigsNameIsTypedIntoItsLightsAsOneStepAndAnEmptyOrTooLongNameIsNotTaken) {
    // Making the rig through the model records no step, which is why the history is still expected
    // to be empty while the name is typed.
    const RigId rig = makeRig(ids({0, 1}), "Rig 1");
    const Scene before = scene();
    imgui.hold("##Rig name");
    imgui.setValue("##Rig name", std::string("K"));
    drawWindow();
    EXPECT_EQ(lightList[0].rigName, "K");
    EXPECT_EQ(lightList[1].rigName, "K");
    // A hold lasts for one frame, so it is repeated before every frame in which the field is still
    // being typed into. The first frame without it ends the typing.
    imgui.hold("##Rig name");
    imgui.setValue("##Rig name", std::string("Key"));
    drawWindow();
    imgui.hold("##Rig name");
    imgui.setValue("##Rig name", std::string(""));
    drawWindow();
    EXPECT_EQ(lightList[0].rigName, "Key") << "a rig keeps a name";
    EXPECT_THAT(transcript(), Contains("Text \"A rig's name has 1 to 64 characters.\" fmt=\"%s\""));
    imgui.hold("##Rig name");
    imgui.setValue("##Rig name", std::string("Key"));
    drawWindow();
    imgui.hold("##Rig name");
    imgui.setValue("##Rig name", std::string(65, 'a'));
    drawWindow();
    EXPECT_EQ(lightList[0].rigName, std::string(64, 'a')) << "a paste cut to its first 64 characters";
    EXPECT_THAT(transcript(), Contains("Text \"A rig's name has 1 to 64 characters.\" fmt=\"%s\""));
    imgui.hold("##Rig name");
    imgui.setValue("##Rig name", std::string("Key"));
    drawWindow();
    EXPECT_EQ(lightList[0].rigName, "Key");
    EXPECT_EQ(lightHistory.undoCount(), 0u) << "nothing recorded while it is typed";
    drawWindow(); // the field let go
    EXPECT_THAT(transcript(), Not(Contains("Text \"A rig's name has 1 to 64 characters.\" fmt=\"%s\"")));
    ASSERT_EQ(lightHistory.undoCount(), 1u);
    EXPECT_EQ(rigsOfTheList()[0].id, rig);
    // The names "K", "Key" and the 64 letters on the way leave no steps of their own. The single
    // step leads from "Rig 1" straight to "Key" and is named after the old name.
    expectOneStepNamed("rename Rig 1", before);
}

TEST_F(RigsInTheLightWindow, AnUndoWhileARigsNameIsTypedUndoesTheRenameFirst) {
    pickLights(ids({0, 1}));
    imgui.click("Make a rig");
    drawWindow();
    imgui.hold("##Rig name");
    imgui.setValue("##Rig name", std::string("Rim"));
    drawWindow();
    // The field is not held in this frame, so the typing ends in the same frame as the click. The
    // rename has to be recorded before the undo runs; otherwise the undo would take back the
    // making of the rig.
    imgui.click("Undo");
    drawWindow();
    EXPECT_EQ(lightList[0].rigName, "Rig 1");
    EXPECT_EQ(lightHistory.nextUndo(), "make Rig 1 of 2 lights");
}

TEST_F(RigsInTheLightWindow, ALightRemovedWithItsXLeavesItsRigAndARigOfOneLightIsNoRig) {
    ASSERT_NE(makeRig(ids({0, 1, 2}), "Rig 1"), noRigId);
    // The first "X" is that of the light at place 0. The rig's other lights move up from places 1
    // and 2 to 0 and 1, which is what the check below expects.
    imgui.click("X");
    drawWindow();
    ASSERT_EQ(rigsOfTheList().size(), 1u);
    EXPECT_EQ(rigsOfTheList()[0].places, (std::vector<std::size_t>{0, 1}));
    imgui.click("X");
    drawWindow();
    EXPECT_THAT(rigsOfTheList(), IsEmpty()) << "one light alone is no rig";
    // After two removals, place 0 holds the light that began as "Light 3", the last one left of
    // the rig.
    EXPECT_FALSE(isInARig(lightList[0]));
    EXPECT_THAT(lightsOfRig(lightList[0].rig), IsEmpty());
    drawWindow();
    EXPECT_THAT(transcript(), Not(Contains("Button \"Dissolve\"")));
    // The undo that brings a light back brings the rig back with it.
    static_cast<void>(lightHistory.undo());
    ASSERT_EQ(rigsOfTheList().size(), 1u);
    EXPECT_EQ(rigsOfTheList()[0].places.size(), 2u);
}

TEST_F(RigsInTheLightWindow, RigLinesComeInTheOrderOfTheirFirstLightsWhateverTheirIdentities) {
    const RigId later = makeRig(ids({1, 2}), "Later");
    const RigId first = makeRig(ids({0, 3}), "First");
    // The rig made first has the lower identity but starts at place 1, while the other starts at
    // place 0. Without this difference, sorting by identity would pass the test too.
    ASSERT_LT(later, first);
    const std::vector<LightRig> rigs = rigsOfTheList();
    ASSERT_EQ(rigs.size(), 2u);
    EXPECT_EQ(rigs[0].id, first);
    EXPECT_EQ(rigs[0].places, (std::vector<std::size_t>{0, 3}));
    EXPECT_EQ(rigs[1].id, later);
    EXPECT_EQ(rigs[1].places, (std::vector<std::size_t>{1, 2}));
    drawWindow();
    const std::vector<std::string> calls = transcript();
    const auto firstLine =
        std::find(calls.begin(), calls.end(), "InputText \"##Rig name\" v=\"First\" size=257");
    const auto laterLine =
        std::find(calls.begin(), calls.end(), "InputText \"##Rig name\" v=\"Later\" size=257");
    ASSERT_NE(firstLine, calls.end());
    ASSERT_NE(laterLine, calls.end());
    EXPECT_LT(firstLine, laterLine);
}

TEST_F(RigsInTheLightWindow, RigNamesAreTheFirstFreeRigNAndATakenNameIsNumberedWithinSixtyFourCharacters) {
    EXPECT_EQ(freeRigName(), "Rig 1");
    ASSERT_NE(makeRig(ids({0, 1}), "Rig 1"), noRigId);
    ASSERT_NE(makeRig(ids({2, 3}), "Three-point"), noRigId);
    EXPECT_EQ(freeRigName(), "Rig 2");
    EXPECT_EQ(freeRigName("Three-point"), "Three-point 2");
    EXPECT_EQ(freeRigName("Rembrandt"), "Rembrandt");
    // The suffix " 12" takes three characters, so 61 of the 64 are kept and the result has exactly
    // 64 again.
    EXPECT_EQ(numberedRigName(std::string(64, 'x'), 12), std::string(61, 'x') + " 12");
    // A name of characters of several bytes is cut between characters, never inside one.
    const std::string wide = [] {
        std::string text;
        for (int i = 0; i < 64; ++i) {
            text += "\xC3\xA9"; // é
        }
        return text;
    }();
    // The name has 64 characters in 128 bytes. With " 2" added, at most 62 of them fit, and a cut
    // through the middle of a two-byte character would leave broken text.
    const std::string numbered = numberedRigName(wide, 2);
    EXPECT_TRUE(isRigName(numbered));
    EXPECT_EQ(numbered.substr(numbered.size() - 2), " 2");
    EXPECT_FALSE(isRigName(""));
    EXPECT_FALSE(isRigName(std::string(65, 'a')));
    EXPECT_TRUE(isRigName(std::string(64, 'a')));
}

} // namespace
