// What the light list window's actions do to the game, clicked through the scripted ImGui table
// and seen in the stand-in game's record of calls and its live components.

#include "lights/light_window_fixture.h"

#include "camera/angle_wrap.h"
#include "game/game_objects.h"
#include "lights/model/light_operations.h"
#include "sandbox/standins/game/light_defaults.h"
#include "sandbox/standins/imgui/imgui_transcript_text.h"
#include "support/new_light.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using REDEngine::entLightComponent;
using sandbox::GameCall;
using sandbox::GameCallKind;
using SolmaraAddon::lightList;
using SolmaraAddon::pendingComponent;
using testing::ElementsAre;

// Offsets into a light are counted in bytes here. Adding 0x140 to an entLightComponent pointer
// would step over 0x140 whole components instead.
const unsigned char* bytesOf(const void* object) {
    return static_cast<const unsigned char*>(object);
}

// The tests share one rhythm: script a click or value, draw one frame to let the window act on it,
// then look at the game's calls, the live components and the window's own state in lightList and
// pendingComponent. Input scripted after a draw is seen only by the next one.
class TheLightWindow : public lights_testing::LightWindowInTheGame {
protected:
    // The camera somewhere new, with a negative zero and a NaN with a payload in its quaternion, so that
    // only a copy bit for bit matches it.
    void moveCamera(std::int32_t x) {
        REDEngine::CameraSystem& cameraSystem = game.cameraSystem();
        cameraSystem.position[0] = x;
        cameraSystem.position[1] = -7;
        // The lowest 32-bit value has no positive counterpart, so a position that was negated or
        // passed through a float on its way to the light is likely to come out different.
        cameraSystem.position[2] = std::numeric_limits<std::int32_t>::min();
        cameraSystem.orientation[0] = -0.0f;
        cameraSystem.orientation[1] = std::bit_cast<float>(0x7FC01234u);
        cameraSystem.orientation[2] = 0.25f;
        // The quaternion changes with x as well as the position: 10 gives 0.01 and 20 gives 0.02.
        // A light that followed only in position would therefore fail isAtTheCamera after the next
        // move.
        cameraSystem.orientation[3] = static_cast<float>(x) / 1000.0f;
    }

    bool isAtTheCamera(const entLightComponent* light) {
        const REDEngine::CameraSystem& cameraSystem = game.cameraSystem();
        // Comparing the floats with == would be wrong both ways: the NaN is unequal even to its
        // own exact copy, and -0.0f equals 0.0f. Comparing bytes accepts the exact copy and
        // nothing else.
        return std::memcmp(light->position, cameraSystem.position, sizeof cameraSystem.position) == 0 &&
               std::memcmp(light->orientation, cameraSystem.orientation, sizeof cameraSystem.orientation) ==
                   0;
    }

    // The whole line has to match, flags and values included. When a test expects a line to be
    // absent, its text must therefore be spelled exactly as the window would draw it.
    bool transcriptHas(const std::string& call) const {
        const auto& calls = imgui.transcript();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // The components come back in the order added, so in a list that was empty lights[i] belongs
    // to lightList[i] until a record is removed. Some tests go on to expect an empty record of
    // calls without clearing it, so adding must leave no call behind.
    std::vector<entLightComponent*> addLights(int count) {
        std::vector<entLightComponent*> lights;
        for (int i = 0; i < count; ++i) {
            lights.push_back(addLight());
        }
        return lights;
    }
};

// "Create light" and "Create"

TEST_F(TheLightWindow, CreateLightPreparesAComponentWithTheNewLightDefaultsAndOpensNewLight) {
    imgui.click("Create light");
    drawWindow();

    const auto calls = game.calls();
    // Exactly one call also rules out an update or a destroy in the same frame, and the assertion
    // guards the indexing of calls[0] below.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, GameCallKind::construct);
    EXPECT_EQ(calls[0].slot, 27u);
    EXPECT_EQ(calls[0].object, game.lightClass());
    EXPECT_TRUE(calls[0].accepted) << "not a fresh zero-filled block of the class's instance size";
    ASSERT_NE(pendingComponent, nullptr);
    EXPECT_EQ(calls[0].component, pendingComponent);

    EXPECT_TRUE(testing_support::isFreshNewLight(*pendingComponent));
    EXPECT_TRUE(imgui.isPopupOpen("New light"));
    EXPECT_TRUE(lightList.empty()); // pending: neither listed nor updated
}

TEST_F(TheLightWindow, CreateAddsThePendingLightInTheWorldAtTheCameraUpdatedOnce) {
    moveCamera(4242);
    imgui.click("Create light");
    drawWindow();
    // The pointer is kept because Create hands the component to the list and sets pendingComponent
    // back to null.
    entLightComponent* light = pendingComponent;
    ASSERT_NE(light, nullptr);
    // Drops the construct call made by "Create light", so that what is recorded below belongs to
    // "Create" alone.
    game.clearCalls();

    imgui.click("Create");
    drawWindow();

    EXPECT_EQ(light->world, SolmaraAddon::findWorld());
    // The check above would also hold if both sides were null, so this one makes sure that there
    // is a world.
    EXPECT_NE(light->world, nullptr);
    EXPECT_TRUE(isAtTheCamera(light));
    EXPECT_THAT(updated(), ElementsAre(light));
    // updated() shows which lights were updated; the kinds show that nothing else was called, such
    // as a second construct.
    EXPECT_EQ(game.callKinds(), (std::vector<GameCallKind>{GameCallKind::update}));
    ASSERT_EQ(lightList.size(), 1u);
    EXPECT_EQ(lightList[0].component, light);
    EXPECT_EQ(lightList[0].number, 1);
    EXPECT_FALSE(lightList[0].editorOpen || lightList[0].switchedOff || lightList[0].stickToCamera);
    EXPECT_EQ(pendingComponent, nullptr);
    EXPECT_FALSE(imgui.isPopupOpen("New light"));

    game.clearCalls();
    drawWindow(); // listed from now on, and left alone
    EXPECT_TRUE(game.calls().empty());
    EXPECT_TRUE(transcriptHas("TextUnformatted \"Light 1\""));
}

// Erasing one of three lights leaves two, so the new number is 2 + 1 = 3. Counting on from the
// highest number in use would have given 4.
TEST_F(TheLightWindow, CreateNumbersTheNewLightListSizePlusOne) {
    addLights(3);
    lightList.erase(lightList.begin()); // lights 2 and 3 are left
    imgui.click("Create light");
    drawWindow();
    imgui.click("Create");
    drawWindow();
    ASSERT_EQ(lightList.size(), 3u);
    EXPECT_EQ(lightList[2].number, 3); // a number that light 3 bears too: numbers are labels
}

TEST_F(TheLightWindow, EditsInNewLightGoStraightIntoThePendingComponentWithoutAnUpdate) {
    imgui.click("Create light");
    drawWindow();
    // The field exists only while the popup is drawn, so the value is scripted after the frame
    // that opened it.
    imgui.setValue("Radius", 12.5f);
    drawWindow();
    ASSERT_NE(pendingComponent, nullptr);
    EXPECT_EQ(pendingComponent->radius, 12.5f);
    EXPECT_TRUE(updated().empty());
}

TEST_F(TheLightWindow, CancelAddsNothingAndTheNextCreateLightPreparesAFreshComponent) {
    imgui.click("Create light");
    drawWindow();
    entLightComponent* first = pendingComponent;
    ASSERT_NE(first, nullptr);
    first->raytracingRadius = 0.75f; // an edit in the cancelled popup
    first->unk17C = 9;

    imgui.click("Cancel");
    drawWindow();
    EXPECT_TRUE(lightList.empty());
    EXPECT_FALSE(imgui.isPopupOpen("New light"));
    EXPECT_EQ(pendingComponent, first); // still pending: neither added nor destroyed
    EXPECT_TRUE(game.isLive(first));
    EXPECT_EQ(game.callKinds(), (std::vector<GameCallKind>{GameCallKind::construct}));

    drawWindow();
    EXPECT_TRUE(lightList.empty());
    game.clearCalls();
    imgui.click("Create light");
    drawWindow();
    EXPECT_EQ(game.callKinds(), (std::vector<GameCallKind>{GameCallKind::construct}));
    expectEveryCallAccepted();
    ASSERT_NE(pendingComponent, nullptr);
    // The first component is still live, so its address cannot have been given out again, and a
    // different pointer really means a second component.
    EXPECT_NE(pendingComponent, first);
    EXPECT_TRUE(testing_support::isFreshNewLight(*pendingComponent));
    EXPECT_TRUE(game.isLive(first)); // replaced, not destroyed
    EXPECT_TRUE(imgui.isPopupOpen("New light"));
}

TEST_F(TheLightWindow, CreateLightDoesNothingWithoutALightClass) {
    // With no class there is nothing to construct from. The popup has to stay shut too, since it
    // would have no pending component to edit.
    SolmaraAddon::lightClass.store(nullptr);
    imgui.click("Create light");
    drawWindow();
    EXPECT_TRUE(game.calls().empty());
    EXPECT_EQ(pendingComponent, nullptr);
    EXPECT_FALSE(imgui.isPopupOpen("New light"));
}

// "Copy" and "Toggle on/off"

TEST_F(TheLightWindow, CopyMakesALightWithTheSourcesAspectsAtTheCamera) {
    const auto lights = addLights(3);
    entLightComponent* source = lights[1];
    for (std::size_t offset = 0x120; offset < 0x1E0; ++offset) { // distinct bytes around the aspects
        // The factor 7 is odd and the range spans 0xC0 = 192 bytes, fewer than 256, so no two
        // bytes get the same value. Offset 0x13F gets 186 and 0x1DC gets 5, both nonzero, which is
        // what gives the zero checks on the copy below their meaning.
        reinterpret_cast<unsigned char*>(source)[offset] = static_cast<unsigned char>(offset * 7 + 1);
    }
    // Both flags are set on the source only to show that its copy starts without them. Sticking
    // also brings the source an update of its own in the same frame.
    lightList[1].stickToCamera = true;
    lightList[1].switchedOff = true;
    moveCamera(77);

    imgui.click("Copy", 2);
    drawWindow();

    ASSERT_EQ(lightList.size(), 4u);
    // This refers into the list itself, so it is good only until the list next changes; no frame
    // is drawn after it is taken.
    const SolmaraAddon::LightRecord& copy = lightList[3];
    EXPECT_EQ(copy.number, 4);
    EXPECT_TRUE(game.isLive(copy.component));
    // The copied range is half open, from 0x140 up to but not including 0x1DC, which is 156 bytes.
    // The bytes on either side, 0x13F and 0x1DC, are checked separately to pin both ends.
    EXPECT_EQ(std::memcmp(bytesOf(copy.component) + 0x140, bytesOf(source) + 0x140, 0x1DC - 0x140), 0);
    const entLightComponent defaults = sandbox::lightConstructorDefaults();
    // The source holds the byte pattern at this offset, so a copy that began too early would not
    // match the constructor's default.
    EXPECT_EQ(copy.component->autoHideDistance, defaults.autoHideDistance); // 0x120 is not copied
    EXPECT_EQ(bytesOf(copy.component)[0x13F], 0);
    EXPECT_EQ(bytesOf(copy.component)[0x1DC], 0);
    EXPECT_TRUE(isAtTheCamera(copy.component));
    EXPECT_EQ(copy.component->world, SolmaraAddon::findWorld());
    EXPECT_FALSE(copy.stickToCamera || copy.switchedOff || copy.editorOpen || copy.orientationSynced);
    // The stuck source is updated by its row, the copy once when it is made.
    EXPECT_THAT(updated(), ElementsAre(source, copy.component));
}

TEST_F(TheLightWindow, ToggleSavesTheIntensityAndRestoresItThroughSetIntensity) {
    const auto lights = addLights(2);
    lights[1]->intensity = 350.0f;

    imgui.click("Toggle on/off", 2);
    drawWindow();
    auto intensityCalls = callsOf(GameCallKind::setIntensity);
    ASSERT_EQ(intensityCalls.size(), 1u);
    EXPECT_EQ(intensityCalls[0].slot, 84u);
    EXPECT_EQ(intensityCalls[0].component, lights[1]);
    EXPECT_EQ(intensityCalls[0].intensity, 0.0f);
    EXPECT_TRUE(lightList[1].switchedOff);
    // The value must be saved before the intensity is set to 0; saved afterwards, it would be 0
    // and the light could not be brought back.
    EXPECT_EQ(lightList[1].savedIntensity, 350.0f);
    EXPECT_THAT(updated(), ElementsAre(lights[1]));

    game.clearCalls();
    lights[1]->intensity = 5.0f; // edited while off: the saved intensity wins
    imgui.click("Toggle on/off", 2);
    drawWindow();
    intensityCalls = callsOf(GameCallKind::setIntensity);
    ASSERT_EQ(intensityCalls.size(), 1u);
    // The restored value has to travel through the game's own call, not just be written to the
    // field, which the next line checks as well.
    EXPECT_EQ(intensityCalls[0].intensity, 350.0f);
    EXPECT_EQ(lights[1]->intensity, 350.0f);
    EXPECT_FALSE(lightList[1].switchedOff);
    EXPECT_THAT(updated(), ElementsAre(lights[1]));
    EXPECT_FALSE(lightList[0].switchedOff);
}

// "X" and "Clear light list"

TEST_F(TheLightWindow, XRemovesTheLightOfItsRowByIdentity) {
    const auto lights = addLights(3);
    lightList.erase(lightList.begin()); // lights 2 and 3 ...
    game.clearCalls();
    imgui.click("Create light");
    drawWindow();
    imgui.click("Create"); // ... and another light 3
    drawWindow();
    // Taken before the removal, because removing row 2 moves this record from index 2 to index 1.
    entLightComponent* secondThree = lightList[2].component;
    // The premise of the test: two rows share the number 3, so a removal that looked a light up by
    // number could take the wrong one.
    ASSERT_EQ(lightList[1].number, lightList[2].number);
    game.clearCalls();

    imgui.click("X", 2); // the first of the two lights numbered 3
    drawWindow();
    const auto destroyed = callsOf(GameCallKind::destroy);
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].slot, 28u);
    EXPECT_EQ(destroyed[0].object, game.lightClass());
    // Row 2 held the third light added at the start, lights[2], because the first record was
    // erased from the list.
    EXPECT_EQ(destroyed[0].component, lights[2]);
    ASSERT_EQ(lightList.size(), 2u);
    EXPECT_EQ(lightList[0].component, lights[1]);
    EXPECT_EQ(lightList[1].component, secondThree);
    EXPECT_TRUE(game.isLive(secondThree));
    expectEveryCallAccepted();
}

TEST_F(TheLightWindow, XOnTheLastLightTakesTheClearButtonAwayInTheSameFrame) {
    const auto lights = addLights(1);
    imgui.click("X");
    drawWindow();
    EXPECT_TRUE(lightList.empty());
    EXPECT_FALSE(game.isLive(lights[0]));
    // Only one frame has been drawn, so the transcript is that of the click itself: the button
    // must already be gone in the frame that emptied the list.
    EXPECT_FALSE(transcriptHas("Button \"Clear light list\""));
    EXPECT_FALSE(transcriptHas("BeginPopupModal \"Clear light list\" flags=64"));
}

TEST_F(TheLightWindow, ClearLightListAfterYesDestroysEveryLight) {
    const auto lights = addLights(3);
    imgui.click("Clear light list");
    drawWindow();
    EXPECT_TRUE(game.calls().empty()); // only asked so far
    // "Yes" is part of the popup that the previous frame opened, so asking and confirming take a
    // frame each.
    imgui.click("Yes");
    drawWindow();

    std::vector<const void*> destroyed;
    for (const GameCall& call : callsOf(GameCallKind::destroy)) {
        destroyed.push_back(call.component);
    }
    // The order counts too: the lights are destroyed in list order, each of them once.
    EXPECT_THAT(destroyed, ElementsAre(lights[0], lights[1], lights[2]));
    EXPECT_TRUE(lightList.empty());
    EXPECT_TRUE(game.liveComponents().empty());
    EXPECT_FALSE(imgui.isPopupOpen("Clear light list"));
    // One more frame shows that the emptied list draws without its button and without the popup
    // coming back.
    drawWindow();
    EXPECT_FALSE(transcriptHas("Button \"Clear light list\""));
}

TEST_F(TheLightWindow, ClearLightListAfterNoChangesNothing) {
    addLights(3);
    imgui.click("Clear light list");
    drawWindow();
    imgui.click("No");
    drawWindow();
    EXPECT_TRUE(game.calls().empty());
    EXPECT_EQ(lightList.size(), 3u);
    EXPECT_FALSE(imgui.isPopupOpen("Clear light list"));
}

// The row loop's upkeep

TEST_F(TheLightWindow, StuckLightsFollowTheCameraEveryFrameWithOneUpdateEach) {
    const auto lights = addLights(3);
    imgui.click("Stick light to camera", 2);
    drawWindow();
    EXPECT_TRUE(lightList[1].stickToCamera);
    EXPECT_TRUE(isAtTheCamera(lights[1]));
    // The tick takes effect in its own frame: the light is placed and updated at once, not from
    // the next frame on.
    EXPECT_THAT(updated(), ElementsAre(lights[1]));
    for (std::int32_t x : {10, 20, 30}) {
        // Without this the updates would pile up over the turns, and one update per frame could
        // not be told from several.
        game.clearCalls();
        moveCamera(x);
        drawWindow();
        EXPECT_TRUE(isAtTheCamera(lights[1])) << x;
        EXPECT_FALSE(isAtTheCamera(lights[0]));
        EXPECT_THAT(updated(), ElementsAre(lights[1])) << x;
    }
}

TEST_F(TheLightWindow, AStuckLightChangedInItsEditorStillGetsOneUpdate) {
    const auto lights = addLights(2);
    // Three reasons for an update meet in one frame here, the sticking, the new radius and the new
    // colour, and they must end in a single call.
    lightList[0].stickToCamera = true;
    lightList[0].editorOpen = true;
    imgui.setValue("Radius", 3.0f);
    imgui.setValue("Color of Light ##", std::array<float, 3>{1.0f, 0.0f, 0.0f});
    drawWindow();
    EXPECT_EQ(lights[0]->radius, 3.0f);
    EXPECT_THAT(updated(), ElementsAre(lights[0]));
}

TEST_F(TheLightWindow, AChangeInTheEditorGivesExactlyOneUpdate) {
    const auto lights = addLights(3);
    imgui.click("Edit", 3);
    drawWindow();
    EXPECT_TRUE(lightList[2].editorOpen);
    EXPECT_TRUE(lightList[2].orientationSynced);
    EXPECT_TRUE(updated().empty()); // opening the editor changes nothing

    imgui.setValue("Radius", 7.5f);
    imgui.setValue("Intensity", 20.0f);
    // A click flips the checkbox, so it starts unticked. Together with the radius and the
    // intensity it makes three changes in one frame for one update.
    imgui.click("Directional");
    drawWindow();
    EXPECT_EQ(lights[2]->radius, 7.5f);
    EXPECT_EQ(lights[2]->intensity, 20.0f);
    EXPECT_TRUE(lights[2]->directional);
    EXPECT_THAT(updated(), ElementsAre(lights[2]));

    game.clearCalls();
    // A frame without input must stay silent; a note of the change that outlived its frame would
    // update the light again.
    drawWindow();
    EXPECT_TRUE(updated().empty());
}

TEST_F(TheLightWindow, AChangeOfTheRowsColourSwatchGivesOneUpdate) {
    const auto lights = addLights(2);
    imgui.setValue("Color of Light ##", std::array<float, 3>{0.0f, 0.5f, 1.0f}, 2);
    drawWindow();
    // The float channels are scaled by 255 and cut off, not rounded: 0.5 gives 127.5 and is stored
    // as 127. The fourth byte stays 255, as the swatch sets only three channels.
    EXPECT_THAT(lights[1]->color, ElementsAre(0, 127, 255, 255));
    EXPECT_THAT(updated(), ElementsAre(lights[1]));
}

TEST_F(TheLightWindow, UntickingStickRereadsTheOrientationTheCameraLeft) {
    const auto lights = addLights(1);
    lightList[0].editorOpen = true;
    // With the editor open the same label is drawn twice. The row's checkbox comes first, so a
    // click without an occurrence means that one.
    imgui.click("Stick light to camera");
    drawWindow();
    ASSERT_TRUE(lightList[0].stickToCamera);

    REDEngine::CameraSystem& cameraSystem = game.cameraSystem();
    cameraSystem.orientation[0] = 0.0f;
    cameraSystem.orientation[1] = 0.0f;
    cameraSystem.orientation[2] = 1.0f; // half a turn about Z
    cameraSystem.orientation[3] = 0.0f;
    // The camera turned while the light was stuck, so this frame carries the half turn over to the
    // light. Only then is it unticked, and the editor's angles must come from this orientation,
    // not from the one before sticking.
    drawWindow();
    imgui.click("Stick light to camera"); // the row's checkbox
    drawWindow();
    ASSERT_FALSE(lightList[0].stickToCamera);

    const Tavo::GameSpecific::Camera& angles = lightList[0].orientationCamera;
    // The same four numbers as the camera's, in the same order. The expected angles come from the
    // camera's own conversion, so the test checks which orientation was read, not the formulas.
    const Tavo::Quaternion left{0.0f, 0.0f, 1.0f, 0.0f};
    // As the sync reads them, and then wrapped by the editor's sliders in the same frame.
    EXPECT_EQ(angles.yaw, Tavo::wrapAngle(angles.yawFromQuaternion(left)));
    EXPECT_EQ(angles.pitch, Tavo::wrapAngle(angles.pitchFromQuaternion(left)));
    // The sliders wrapped the angles during the last frame, so another one is drawn to see the
    // settled yaw passed to its slider.
    drawWindow();
    EXPECT_TRUE(transcriptHas("SliderFloat \"Yaw\" v=" + sandbox::transcript::number(angles.yaw) +
                              " min=0 max=6.2831855 \"%.3f\""));
}

// Collapsed windows

TEST_F(TheLightWindow, DrawsItsContentAndDoesItsUpkeepWhileCollapsed) {
    const auto lights = addLights(1);
    lightList[0].stickToCamera = true;
    moveCamera(5);
    // ImGui's Begin returns false for a collapsed window, and code commonly skips the content
    // then. Here the rows must run all the same, or a stuck light would stop following the camera.
    imgui.collapse("Solmara Reshade Addon. By Pella & Dorvik.");
    imgui.click("Toggle on/off");
    drawWindow();
    EXPECT_TRUE(lightList[0].switchedOff);
    EXPECT_TRUE(isAtTheCamera(lights[0]));
    EXPECT_TRUE(transcriptHas("Button \"Clear light list\""));
    // ImGui wants an End for each Begin, whatever Begin returned, so the frame of a collapsed
    // window still has to close it.
    EXPECT_EQ(imgui.transcript().back(), "End");
}

TEST_F(TheLightWindow, DrawsTheEditorInItsWindowWhileThatIsCollapsed) {
    const auto lights = addLights(1);
    lightList[0].editorOpen = true;
    imgui.collapse("Edit light 1##");
    imgui.setValue("Radius", 1.25f);
    drawWindow();
    // The value reaches the light only if the editor draws its widgets even though its window is
    // collapsed.
    EXPECT_EQ(lights[0]->radius, 1.25f);
    EXPECT_THAT(updated(), ElementsAre(lights[0]));
}

// The close boxes

TEST_F(TheLightWindow, ItsCloseBoxHidesTheWindow) {
    imgui.pressCloseBox("Solmara Reshade Addon. By Pella & Dorvik.");
    drawWindow();
    EXPECT_FALSE(SolmaraAddon::showLightWindow);
}

TEST_F(TheLightWindow, TheEditorWindowsCloseBoxClosesTheEditor) {
    addLights(2);
    imgui.click("Edit", 2);
    drawWindow();
    ASSERT_TRUE(lightList[1].editorOpen);
    imgui.pressCloseBox("Edit light 2##");
    drawWindow();
    EXPECT_FALSE(lightList[1].editorOpen);
    // Each window has its own flag: closing an editor clears editorOpen in its record and leaves
    // the list window shown.
    EXPECT_TRUE(SolmaraAddon::showLightWindow);
    // The frame that took the press had still begun the editor's window, so its absence can be
    // seen only in the next one.
    drawWindow();
    EXPECT_FALSE(transcriptHas("Begin \"Edit light 2##\" p_open=true flags=64"));
    // Opening and closing an editor changes only the record, so the game hears nothing of either.
    EXPECT_TRUE(game.calls().empty());
}

} // namespace
