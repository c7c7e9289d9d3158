// Undo and redo of every kind of step against the stand-in game: after an undo the lights are, byte for
// byte and record for record, what they were before the step, after a redo what they were after it; a step
// the game cannot take back changes nothing.

#include "lights/light_game_fixture.h"
#include "lights/light_scene_state.h"

#include "game/game_objects.h"
#include "lights/history/control_steps.h"
#include "lights/history/light_history.h"
#include "lights/history/light_steps.h"
#include "lights/model/light_list.h"
#include "lights/model/light_name.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using lights_testing::gameHoldsExactlyTheListedLights;
using lights_testing::sceneState;
using REDEngine::entLightComponent;
using sandbox::GameCallKind;
using SolmaraAddon::historyNotification;
using SolmaraAddon::HistoryOutcome;
using SolmaraAddon::LightHistory;
using SolmaraAddon::lightHistory;
using SolmaraAddon::lightList;

// A light as a light set brings one: every field the user can set given a value of its own, the bytes past
// the editor's fields and a NaN with a payload among them, so that only a copy bit for bit matches it.
entLightComponent* makeDistinctLight(int seed) {
    entLightComponent* light = SolmaraAddon::createLightComponent();
    EXPECT_NE(light, nullptr);
    SolmaraAddon::applyNewLightDefaults(light);
    light->world = SolmaraAddon::findWorld();
    // Seeds 1 to 3 are the fixture's lights, 7 and 8 those of the load step, so no two lights
    // share a position. Seed 2 gives 2000, -40 and INT32_MIN + 2, the last close to the lower end
    // of the range; a seed must be positive or zero, or that sum overflows.
    light->position[0] = 1000 * seed;
    light->position[1] = -20 * seed;
    light->position[2] = INT32_MIN + seed;
    // -0.0f equals 0.0f as a float and differs only in its sign bit, so a copy that lost the sign
    // shows up only in the byte comparison of sceneState().
    light->orientation[0] = -0.0f;
    // A quiet NaN with the seed in its low bits, 0x7FC00002 for seed 2. A NaN is unequal even to
    // itself, so this field can be checked only by its bits.
    light->orientation[1] = std::bit_cast<float>(0x7FC00000u + static_cast<std::uint32_t>(seed));
    light->orientation[2] = 0.5f;
    light->orientation[3] = 0.25f * static_cast<float>(seed);
    light->autoHideDistance = 40.0f + static_cast<float>(seed);
    light->color[0] = static_cast<std::uint8_t>(10 * seed);
    light->intensity = 100.0f * static_cast<float>(seed);
    light->lightType = seed % 3;
    light->roughnessBias = static_cast<std::int8_t>(-seed);
    light->unk1D0[0x0B] = static_cast<std::uint8_t>(0xA0 + seed); // byte 0x1DB, the aspects' last
    SolmaraAddon::update(light);
    return light;
}

// Lights 1, "Key light" (2) and 3, the third switched off and stuck to the camera. The history is empty.
class LightsWithAHistory : public lights_testing::LightsInTheGame {
protected:
    void SetUp() override {
        LightsInTheGame::SetUp();
        // Has to follow the base SetUp, which resets the game, and come before the first light is
        // made: with too small an instance size the game makes no light, as undoWithAClassTooSmall
        // relies on.
        game.lightClass()->instanceSize = sandbox::StandInGame::lightInstanceSize; // as the game has it
        for (int seed = 1; seed <= 3; ++seed) {
            // A failure here ends SetUp and skips the test body, so nothing below indexes a list
            // shorter than three.
            ASSERT_TRUE(SolmaraAddon::appendLight(makeDistinctLight(seed)));
        }
        // This name and the changes below are made directly, not through a function that records a
        // step, so undoCount() starts at 0 and each test counts only its own steps.
        lightList[1].name = "Key light";
        SolmaraAddon::toggleLight(lightList[2]);
        lightList[2].stickToCamera = true;
        game.clearCalls();
    }

    // The order of the calls is kept, so comparing the result with the listed components checks
    // count, identity and order at once.
    std::vector<const void*> componentsOf(GameCallKind kind) const {
        std::vector<const void*> components;
        for (const sandbox::GameCall& call : callsOf(kind)) {
            components.push_back(call.component);
        }
        return components;
    }
};

// The cases are built before any fixture has run, when there are no lights yet. That is why act is
// a callable: it looks up lightList only once the test body calls it.
struct StepCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from case to case.
    const char* label;
    std::function<void()> act; // does and records one step
    std::string stepName;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failed case;
// without it the parameter would be shown as raw bytes.
void PrintTo(const StepCase& step, std::ostream* out) {
    *out << step.label;
}

class EveryStep : public LightsWithAHistory, public testing::WithParamInterface<StepCase> {};

TEST_P(EveryStep, IsUndoneToTheLightsBeforeItAndRedoneToTheLightsAfterIt) {
    const lights_testing::SceneState before = sceneState();
    GetParam().act();
    const lights_testing::SceneState after = sceneState();
    // Without this check a step that did nothing would pass everything below, since before and
    // after would be the same state.
    ASSERT_NE(after, before) << "the step changed nothing";
    // Exactly one: a drag over many frames or a load of several lights must still be taken back by
    // a single undo.
    ASSERT_EQ(lightHistory.undoCount(), 1u);
    EXPECT_EQ(lightHistory.nextUndo(), GetParam().stepName);

    // Drops the calls made by the step itself, so the check at the end covers just the undos and
    // the redo.
    game.clearCalls();
    const HistoryOutcome undone = lightHistory.undo();
    EXPECT_EQ(historyNotification(undone), "Solmara Addon: Undid " + GetParam().stepName + ".");
    EXPECT_EQ(sceneState(), before);
    // Complements the comparison of states, which reads only listed lights: a component that was
    // taken off the list but never ended in the game would be noticed only here.
    EXPECT_TRUE(gameHoldsExactlyTheListedLights(game));
    EXPECT_EQ(lightHistory.nextRedo(), GetParam().stepName);
    EXPECT_FALSE(lightHistory.nextUndo());

    const HistoryOutcome redone = lightHistory.redo();
    EXPECT_EQ(historyNotification(redone), "Solmara Addon: Redid " + GetParam().stepName + ".");
    EXPECT_EQ(sceneState(), after);
    EXPECT_TRUE(gameHoldsExactlyTheListedLights(game));

    // Once more, from what the redo left.
    EXPECT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done);
    // The redo may have made components at new addresses, so this second undo fails if the step
    // still relies on the ones it first saw.
    EXPECT_EQ(sceneState(), before);
    EXPECT_TRUE(gameHoldsExactlyTheListedLights(game));
    expectEveryCallAccepted();
}

// A light as "Create" in the "New light" popup adds one.
void createLight() {
    entLightComponent* light = SolmaraAddon::createLightComponent();
    SolmaraAddon::applyNewLightDefaults(light);
    light->world = SolmaraAddon::findWorld();
    SolmaraAddon::placeAtCamera(light, SolmaraAddon::findCameraSystem());
    SolmaraAddon::update(light);
    // createPendingLight takes no light as an argument but picks it up from pendingComponent, so
    // this has to be set first.
    SolmaraAddon::pendingComponent = light;
    SolmaraAddon::createPendingLight(SolmaraAddon::findCameraSystem());
}

// A light set's lights appended, as a load appends them.
void loadTwoLights() {
    // The default LightsBefore names no existing light, and the change happens inside the
    // callable, so the lights appended there are what the step added. The callable's return value
    // becomes the step's name.
    lightHistory.step(SolmaraAddon::LightsBefore(), [] {
        for (int seed = 7; seed <= 8; ++seed) {
            EXPECT_TRUE(SolmaraAddon::appendLight(makeDistinctLight(seed)));
        }
        lightList.back().name = "Fill";
        // Set directly instead of by toggling, so the component keeps its intensity of 800 while
        // the record says off with 12.5 saved. A redo has to bring back record and component as
        // they were; toggling the light again would not give this state.
        lightList.back().switchedOff = true;
        lightList.back().savedIntensity = 12.5f;
        return std::string("load Evening");
    });
}

// One drag of the intensity over 30 frames, which also turned the light, ended as one edit.
void dragIntensity() {
    // Taken before the first frame, because step() below is called after the change and its
    // callable only supplies the name. The 30 frames add 45 in total, from 100 to 145, and one
    // undo must return to 100.
    const SolmaraAddon::LightsBefore before = SolmaraAddon::LightsBefore::of(lightList[0]);
    for (int frame = 0; frame < 30; ++frame) {
        lightList[0].component->intensity += 1.5f;
        SolmaraAddon::update(lightList[0].component);
    }
    // The step's name speaks of intensity only, yet the undo must also turn this back to 0.5: the
    // whole light is restored, not just the named field.
    lightList[0].component->orientation[2] = -0.5f;
    lightHistory.step(before, [] { return std::string("edit Intensity of Light 1"); });
}

// No step is recorded here because tickStickChoice does that itself. SetUp leaves Light 3 stuck
// and Light 1 free, so ticking the one and unticking the other are both real changes.
void stick(std::size_t place, bool stuck) {
    SolmaraAddon::tickStickChoice(lightList[place], SolmaraAddon::StickChoice::stickToCamera, stuck,
                                  SolmaraAddon::findCameraSystem());
}

void dragMarker() {
    SolmaraAddon::FixedPointPosition from;
    std::copy(std::begin(lightList[1].component->position), std::end(lightList[1].component->position),
              from.begin());
    // Light 2 goes from (2000, -40, INT32_MIN + 2) to (6096, -40, 0).
    lightList[1].component->position[0] += 4096;
    lightList[1].component->position[2] = 0;
    // Unlike the intensity drag, the state before is put together after the move, from the light
    // as it now is and the position saved in from. That position must therefore be copied before
    // the lines above change it.
    lightHistory.step(SolmaraAddon::LightsBefore::ofMoved(lightList[1], from),
                      [] { return std::string("move Key light"); });
}

// Step names use the light's name from before the step, so taking away a name is still "rename Key
// light", and an unnamed light goes by its number. Removal is tried at the start, middle and end
// because the states are compared in list order: a light put back at another place fails.
INSTANTIATE_TEST_SUITE_P(
    OfTheLightHistory, EveryStep,
    testing::Values(
        StepCase{"create", createLight, "create Light 4"},
        StepCase{"copy", [] { ASSERT_NE(SolmaraAddon::copyLightAsAStep(lightList[1].id), nullptr); },
                 "copy Key light"},
        StepCase{"removeTheMiddleLight", [] { SolmaraAddon::removeLightAsAStep(lightList[1]); },
                 "remove Key light"},
        StepCase{"removeTheFirstLight", [] { SolmaraAddon::removeLightAsAStep(lightList[0]); },
                 "remove Light 1"},
        StepCase{"removeTheLastLight", [] { SolmaraAddon::removeLightAsAStep(lightList[2]); },
                 "remove Light 3"},
        StepCase{"clear", [] { SolmaraAddon::clearLightsAsAStep(); }, "clear light list"},
        StepCase{"load", loadTwoLights, "load Evening"},
        StepCase{"switchOff", [] { SolmaraAddon::toggleLightAsAStep(lightList[0]); }, "switch off Light 1"},
        StepCase{"switchOn", [] { SolmaraAddon::toggleLightAsAStep(lightList[2]); }, "switch on Light 3"},
        StepCase{"stick", [] { stick(0, true); }, "stick Light 1 to camera"},
        StepCase{"unstick", [] { stick(2, false); }, "unstick Light 3 from camera"},
        StepCase{"editOverThirtyFrames", dragIntensity, "edit Intensity of Light 1"},
        StepCase{"rename", [] { ASSERT_TRUE(SolmaraAddon::renameLightAsAStep(lightList[0], "Rim")); },
                 "rename Light 1"},
        StepCase{"unname", [] { ASSERT_TRUE(SolmaraAddon::renameLightAsAStep(lightList[1], "")); },
                 "rename Key light"},
        StepCase{"markerDrag", dragMarker, "move Key light"}),
    [](const testing::TestParamInfo<StepCase>& param) { return std::string(param.param.label); });

// The lists of calls are compared with the list after the undo, so each light must be constructed
// once and updated once, in list order. Light 3 has to come back switched off without a
// setIntensity call, its intensity being among the bytes copied.
TEST_F(LightsWithAHistory, AnUndoneClearMakesEachLightAgainAsCreateDoesWithOneUpdate) {
    const lights_testing::SceneState before = sceneState();
    SolmaraAddon::clearLightsAsAStep();
    game.clearCalls();
    ASSERT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done);

    std::vector<const void*> listed;
    for (const SolmaraAddon::LightRecord& record : lightList) {
        listed.push_back(record.component);
        // These two fields are not part of sceneState(), so the comparison of states would not
        // notice them.
        EXPECT_FALSE(record.editorOpen);
        EXPECT_FALSE(record.orientationSynced); // the editor fills its angles from the light when opened
    }
    EXPECT_EQ(componentsOf(GameCallKind::construct), listed);
    EXPECT_EQ(componentsOf(GameCallKind::update), listed);
    EXPECT_TRUE(componentsOf(GameCallKind::destroy).empty());
    EXPECT_TRUE(componentsOf(GameCallKind::setIntensity).empty());
    for (const sandbox::GameCall& call : callsOf(GameCallKind::construct)) {
        EXPECT_EQ(call.object, game.lightClass());
    }
    EXPECT_EQ(sceneState(), before);
    expectEveryCallAccepted();
}

TEST_F(LightsWithAHistory, KeepsTheLatestTwoHundredStepsAndDropsTheOldest) {
    ASSERT_EQ(LightHistory::capacity, 200u);
    // Step 1 switches Light 1 off, step 2 on, and so on: after step 1 it is off.
    for (int step = 1; step <= 201; ++step) {
        SolmaraAddon::toggleLightAsAStep(lightList[0]);
    }
    const lights_testing::SceneState afterAll = sceneState();
    EXPECT_EQ(lightHistory.undoCount(), 200u);
    // Undoing 201 down to 2 is 200 undos and leaves the state after step 1, which is off; had step
    // 1 been kept, one more undo would switch the light on.
    for (int step = 201; step >= 2; --step) {
        ASSERT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done) << "step " << step;
    }
    EXPECT_TRUE(lightList[0].switchedOff);
    EXPECT_FLOAT_EQ(lightList[0].component->intensity, 0.0f);
    EXPECT_EQ(lightHistory.undo().result, HistoryOutcome::Result::nothingToDo); // step 1 was dropped
    EXPECT_TRUE(lightList[0].switchedOff);

    EXPECT_EQ(lightHistory.redoCount(), 200u);
    // The loop ends at the first redo that is not done. Light 1 is off after step 1 as well as
    // after step 201, so it is the count of 200 below that shows every step was redone.
    while (lightHistory.redo().result == HistoryOutcome::Result::done) {
    }
    EXPECT_EQ(sceneState(), afterAll);
    EXPECT_EQ(lightHistory.undoCount(), 200u);
}

TEST_F(LightsWithAHistory, ANewStepAfterAnUndoLeavesNothingToRedo) {
    SolmaraAddon::toggleLightAsAStep(lightList[0]);
    SolmaraAddon::removeLightAsAStep(lightList[1]);
    ASSERT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done);
    // The undo put Key light back, so place 2 is Light 3 again. This new step must discard the
    // undone removal, otherwise a redo would apply it to a list it was not recorded from.
    SolmaraAddon::toggleLightAsAStep(lightList[2]);
    EXPECT_EQ(lightHistory.redoCount(), 0u);
    const HistoryOutcome redone = lightHistory.redo();
    EXPECT_EQ(redone.result, HistoryOutcome::Result::nothingToDo);
    EXPECT_EQ(historyNotification(redone), "");
    EXPECT_EQ(lightHistory.nextUndo(), "switch on Light 3");
    EXPECT_EQ(lightList.size(), 3u);
}

TEST_F(LightsWithAHistory, WhatChangesNothingIsNoStep) {
    lightHistory.step(SolmaraAddon::LightsBefore::of(lightList[0]),
                      [] { return std::string("edit Intensity of Light 1"); });
    // The return value tells whether the name was accepted, not whether anything changed: the same
    // name gives true and no step, while 65 characters give false and leave the name alone.
    ASSERT_TRUE(SolmaraAddon::renameLightAsAStep(lightList[1], "Key light"));
    EXPECT_FALSE(SolmaraAddon::renameLightAsAStep(lightList[1], std::string(65, 'a')));
    EXPECT_EQ(lightList[1].name, "Key light");
    EXPECT_EQ(SolmaraAddon::copyLightAsAStep(SolmaraAddon::noLightId), nullptr);
    lightHistory.step(SolmaraAddon::LightsBefore(), [] { return std::string("load Empty"); });
    EXPECT_EQ(lightHistory.undoCount(), 0u);

    SolmaraAddon::clearLightsAsAStep();
    SolmaraAddon::clearLightsAsAStep(); // of an empty list
    EXPECT_EQ(lightHistory.undoCount(), 1u);
    // The calls were last cleared in SetUp, so these three come from the first clear alone; the
    // second had nothing to end.
    EXPECT_EQ(callsOf(GameCallKind::destroy).size(), 3u);
}

// Steps the game cannot take back: each says why, changes neither the game nor the list, and is dropped.

int componentsMade = 0;

// The game's light class, which runs out of memory after two components.
entLightComponent* makeTwoComponentsOnly() {
    // The count goes up before the test, so calls 1 and 2 make a component and call 3 onwards
    // returns null. Undoing the clear of three lights thus fails with two already made, which the
    // history must end again.
    return ++componentsMade > 2 ? nullptr : SolmaraAddon::createLightComponent();
}

struct RefusalCase {
    const char* label;
    // Handed to the history's constructor, so a case can decide how lights are made again without
    // changing the game.
    SolmaraAddon::ComponentMaker maker;
    std::function<void(LightHistory&)> recordStep;
    bool redo; // the step is undone first, then redone
    // Runs after the step is recorded, and undone where redo is set, so only the undo or redo
    // under test meets the broken game.
    std::function<void(sandbox::StandInGame&)> breakGame;
    std::string notification;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
    *out << refusal.label;
}

class ARefusedStep : public LightsWithAHistory, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ARefusedStep, SaysWhyChangesNothingAndIsDropped) {
    const RefusalCase& refusal = GetParam();
    // A history of the test's own, because the maker is given at construction; recordStep passes
    // it on so that the step does not land in the global lightHistory.
    LightHistory history(refusal.maker);
    refusal.recordStep(history);
    if (refusal.redo) {
        ASSERT_EQ(history.undo().result, HistoryOutcome::Result::done);
    }
    // The counter is a global that outlives a test and would otherwise start from whatever an
    // earlier one left.
    componentsMade = 0;
    refusal.breakGame(game);
    // Taken after breakGame, since a case may itself change the list there, as
    // undoOfALightRemovedUnseen does by removing a light without a step.
    const lights_testing::SceneState before = sceneState();
    const std::vector<const void*> live = game.liveComponents();
    game.clearCalls();

    const HistoryOutcome outcome = refusal.redo ? history.redo() : history.undo();
    EXPECT_EQ(outcome.result, HistoryOutcome::Result::refused);
    EXPECT_EQ(historyNotification(outcome), refusal.notification);
    EXPECT_EQ(sceneState(), before);
    EXPECT_EQ(game.liveComponents(), live);
    // Whatever was made for the step was ended again, and nothing was updated.
    EXPECT_EQ(componentsOf(GameCallKind::destroy), componentsOf(GameCallKind::construct));
    EXPECT_TRUE(componentsOf(GameCallKind::update).empty());
    // Both counts are unsigned, so a sum of 0 means both are 0: the refused step was neither left
    // where it was nor moved to the other side.
    EXPECT_EQ(history.undoCount() + history.redoCount(), 0u);
    expectEveryCallAccepted();
}

// Redoing a removal is refused without the light class just as undoing one is, although it makes
// no light. The class of 0x100 bytes is too small because a light has fields beyond that, such as
// the byte at 0x1DB.
INSTANTIATE_TEST_SUITE_P(
    OfTheLightHistory, ARefusedStep,
    testing::Values(
        RefusalCase{"undoWithoutALightClass", &SolmaraAddon::createLightComponent,
                    [](LightHistory& history) { SolmaraAddon::removeLightAsAStep(lightList[1], history); },
                    false, [](sandbox::StandInGame&) { SolmaraAddon::lightClass.store(nullptr); },
                    "Solmara Addon: Could not undo remove Key light: the game's light class is not known."},
        RefusalCase{"undoWithAClassTooSmall", &SolmaraAddon::createLightComponent,
                    [](LightHistory& history) { SolmaraAddon::clearLightsAsAStep(history); }, false,
                    [](sandbox::StandInGame& game) { game.lightClass()->instanceSize = 0x100; },
                    "Solmara Addon: Could not undo clear light list: the game made no new light."},
        RefusalCase{"undoWhenTheGameRefusesTheThirdLight", &makeTwoComponentsOnly,
                    [](LightHistory& history) { SolmaraAddon::clearLightsAsAStep(history); }, false,
                    [](sandbox::StandInGame&) {},
                    "Solmara Addon: Could not undo clear light list: the game made no new light."},
        RefusalCase{"redoWithoutALightClass", &SolmaraAddon::createLightComponent,
                    [](LightHistory& history) { SolmaraAddon::removeLightAsAStep(lightList[0], history); },
                    true, [](sandbox::StandInGame&) { SolmaraAddon::lightClass.store(nullptr); },
                    "Solmara Addon: Could not redo remove Light 1: the game's light class is not known."},
        RefusalCase{"undoOfALightRemovedUnseen", &SolmaraAddon::createLightComponent,
                    [](LightHistory& history) { SolmaraAddon::toggleLightAsAStep(lightList[0], history); },
                    false, [](sandbox::StandInGame&) { SolmaraAddon::removeLight(lightList[0]); },
                    "Solmara Addon: Could not undo switch off Light 1: its light is no longer in the list."}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.label); });

TEST_F(LightsWithAHistory, AfterARefusedUndoTheStepBeforeItIsNext) {
    SolmaraAddon::toggleLightAsAStep(lightList[0]);
    SolmaraAddon::removeLightAsAStep(lightList[1]);
    SolmaraAddon::lightClass.store(nullptr);
    // The removal cannot be undone, so Key light stays gone, but dropping the step keeps it from
    // blocking the older one. Light 1 is still at place 0 for the checks below.
    EXPECT_EQ(lightHistory.undo().result, HistoryOutcome::Result::refused);
    EXPECT_EQ(lightHistory.nextUndo(), "switch off Light 1");
    EXPECT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done); // needs no light class
    EXPECT_FALSE(lightList[0].switchedOff);
}

} // namespace
