// The journey's sessions: the whole add-on in the sandbox's world for hundreds of frames through real Dear
// ImGui, used through the world's verbs as a user uses it: started from its page or by the camera tools, its
// light window opened with the toggle key or "Open window", lights of each type made (their type chosen in
// the combo box), edited, copied, stuck to a moving camera, switched, removed and cleared, and a new shortcut
// captured. Each session runs in a death test's child, so an ImGui assertion fails the test; the child exits
// 0 only when every step did what it should and the game's records show the lights made, updated and
// destroyed. The default script's part of the journey is default_script_journey_test.cpp.

#ifndef _WIN32

#include "addon/addon_globals.h"
#include "addon/solmara_manager.h"
#include "camera/camera_tools_block.h"
#include "game/light_class.h"
#include "journey_steps.h"
#include "lights/model/light_list.h"
#include "lights/windows/light_list_window.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/host/stand_in_host.h"
#include "sandbox/standins/imgui_child_check.h"
#include "settings/settings_store.h"
#include "support/new_light.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

using namespace journey;
using imgui_tests::childCheck;
using REDEngine::entLightComponent;
using sandbox::GameCall;
using sandbox::GameCallKind;
using SolmaraAddon::lightList;
using SolmaraAddon::pendingComponent;
using SolmaraAddon::showLightWindow;
using SolmaraAddon::solmaraManager;
using SolmaraAddon::StartupState;

constexpr std::uint32_t keyF3 = 0x72;
constexpr std::uint32_t keyF6 = 0x75;

// --- What the steps look at

entLightComponent* lightAt(std::size_t index) {
    return index < lightList.size() ? lightList[index].component : nullptr;
}

std::vector<int> lightNumbers() {
    std::vector<int> numbers;
    for (const auto& record : lightList) {
        numbers.push_back(record.number);
    }
    return numbers;
}

// Where the game's records stood when a step marked them; the counts below look only at what came after.
std::size_t markedCalls = 0;

Step markTheGamesRecords() {
    return happen("mark the game's records",
                  [](JourneyWorld& journey) { markedCalls = journey.world.game().calls().size(); });
}

int callsOf(const JourneyWorld& journey, GameCallKind kind, const void* component = nullptr) {
    const std::vector<GameCall> calls = journey.world.game().calls();
    const auto from = calls.begin() + static_cast<std::ptrdiff_t>(std::min(markedCalls, calls.size()));
    return static_cast<int>(std::count_if(from, calls.end(), [&](const GameCall& call) {
        return call.kind == kind && (component == nullptr || call.component == component);
    }));
}

bool standsAtTheCamera(JourneyWorld& journey, const entLightComponent* light) {
    const auto& camera = journey.world.game().cameraSystem();
    return light != nullptr && std::memcmp(light->position, camera.position, sizeof camera.position) == 0 &&
           std::memcmp(light->orientation, camera.orientation, sizeof camera.orientation) == 0;
}

// A light just made by "Create": in the world, at the camera, its new-light settings written.
bool placedNewLight(JourneyWorld& journey, const entLightComponent* light) {
    return light != nullptr && light->world == journey.world.game().world().object(0) &&
           standsAtTheCamera(journey, light) && testing_support::hasNewLightDefaults(*light);
}

// The camera drives off east, a little lower, turning a little to the left every frame.
constexpr sandbox::Vec3 driveEachFrame{1.0f / 32.0f, 0.0f, -1.0f / 128.0f};
constexpr float turnEachFrame = 0.01f;

bool everyCallHonoured(const JourneyWorld& journey) {
    const std::vector<GameCall> calls = journey.world.game().calls();
    return childCheck(std::all_of(calls.begin(), calls.end(),
                                  [](const GameCall& call) {
                                      return call.accepted && call.kind != GameCallKind::unexpectedSlot;
                                  }),
                      "every call honoured");
}

// Every component the game constructed was updated at least once after it was made and destroyed exactly
// once, nothing was called on it after that, and the game honoured every call.
bool lightsMadeUpdatedAndDestroyed(const JourneyWorld& journey, int expectedLights) {
    const std::vector<GameCall> calls = journey.world.game().calls();
    std::vector<const void*> made;
    for (const GameCall& call : calls) {
        if (call.kind == GameCallKind::construct) {
            made.push_back(call.component);
        }
    }
    if (!everyCallHonoured(journey) ||
        !childCheck(static_cast<int>(made.size()) == expectedLights, "the expected number of lights made")) {
        return false;
    }
    for (const void* component : made) {
        const auto first = std::find_if(calls.begin(), calls.end(), [&](const GameCall& call) {
            return call.kind == GameCallKind::construct && call.component == component;
        });
        const auto destroyed = std::find_if(first, calls.end(), [&](const GameCall& call) {
            return call.kind == GameCallKind::destroy && call.component == component;
        });
        const bool updated = std::any_of(first, destroyed, [&](const GameCall& call) {
            return call.kind == GameCallKind::update && call.object == component;
        });
        const bool untouchedAfter =
            destroyed != calls.end() && std::none_of(destroyed + 1, calls.end(), [&](const GameCall& call) {
                return call.object == component || call.component == component;
            });
        if (!childCheck(updated, "each light updated while alive") ||
            !childCheck(untouchedAfter, "each light destroyed once and left alone after")) {
            return false;
        }
    }
    return childCheck(journey.world.game().liveComponents().empty(), "no light left in the game");
}

// --- The sessions

class SessionJourneyDeathTest : public addon_testing::AddonGlobalsTest {
protected:
    void SetUp() override {
        AddonGlobalsTest::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    void TearDown() override {
        AddonGlobalsTest::TearDown();
        sandbox::StandInGame::instance().reset();
    }

    // The whole session runs in the child: the world, the steps and the final checks.
    static void expectSession(const std::vector<Step>& steps,
                              const std::function<bool(JourneyWorld&)>& atTheEnd,
                              float cameraToolsFieldOfView = 60.0f) {
        EXPECT_EXIT(sandbox::exitAfter([&] {
                        JourneyWorld journey(cameraToolsFieldOfView);
                        return childCheck(journey.attached(), "the add-on attached through the host") &&
                               runSteps(journey, steps) && atTheEnd(journey);
                    }),
                    testing::ExitedWithCode(0), "");
    }

    testing_support::ScratchDirectory scratch; // the settings file is written here
};

TEST_F(SessionJourneyDeathTest, StartedFromItsPageItMakesEditsAndClearsLightsOfEveryType) {
    const std::vector<Step> steps = {
        expect("nothing started",
               [](JourneyWorld&) { return solmaraManager.state == StartupState::NotStarted; }),
        wait(10),
        click("Initialize Solmara"),
        waitForStartup(),
        expect("the add-on ready with its light class",
               [](JourneyWorld& journey) {
                   return solmaraManager.state == StartupState::Ready &&
                          SolmaraAddon::lightClass.load() == journey.world.game().lightClass();
               }),

        // The window: the toggle key both ways, then the page's button.
        press(keyF3),
        expect("F3 shows the light window", [](JourneyWorld&) { return showLightWindow; }),
        wait(5),
        press(keyF3),
        expect("F3 hides it again", [](JourneyWorld&) { return !showLightWindow; }),
        click("Open window"),
        expect("\"Open window\" shows it", [](JourneyWorld&) { return showLightWindow; }),

        // A point light, as the game makes it.
        markTheGamesRecords(),
        click("Create light"),
        expect("a pending light, constructed and not yet updated",
               [](JourneyWorld& journey) {
                   return pendingComponent != nullptr && journey.world.game().isLive(pendingComponent) &&
                          callsOf(journey, GameCallKind::construct) == 1 &&
                          callsOf(journey, GameCallKind::update) == 0 && lightList.empty();
               }),
        click("Create"),
        expect("light 1, a point light at the camera, updated once",
               [](JourneyWorld& journey) {
                   const entLightComponent* light = lightAt(0);
                   return lightNumbers() == std::vector{1} && pendingComponent == nullptr &&
                          placedNewLight(journey, light) && light->lightType == 0 &&
                          callsOf(journey, GameCallKind::update) == 1;
               }),

        // A spot light, its type chosen in the combo and its outer angle dragged in the popup.
        click("Create light"),
        set("Type", {"Spot"}),
        drag("Outer angle", 10),
        expect("the spot section's drag wrote into the pending light",
               [](JourneyWorld&) {
                   return pendingComponent != nullptr && pendingComponent->outerAngle == 40.0f;
               }),
        click("Use in particles"),
        click("Create"),

        // An area light, two sided.
        click("Create light"),
        set("Type", {"Area"}),
        click("Two sided"),
        click("Create"),
        expect("lights 1, 2 and 3 of the three types",
               [](JourneyWorld& journey) {
                   return lightNumbers() == std::vector{1, 2, 3} && lightAt(0)->lightType == 0 &&
                          lightAt(1)->lightType == 1 && !lightAt(1)->useInParticles &&
                          lightAt(2)->lightType == 2 && lightAt(2)->twoSided &&
                          placedNewLight(journey, lightAt(2)) &&
                          callsOf(journey, GameCallKind::construct) == 3;
               }),

        // The area light's editor: every edit reaches the game with one update each.
        click("Edit", 3),
        expect("its editor is open", [](JourneyWorld&) { return lightList[2].editorOpen; }),
        markTheGamesRecords(),
        drag("Intensity", 40),
        click("Spotlight capsule"),
        drag("Inner angle", 15),
        drag("X, Y, Z", 50), // the middle field: Y
        click("Pitch"),      // a slider takes the value under the mouse
        close("Edit light 3##"),
        expect("the edits in the game, one update each",
               [](JourneyWorld& journey) {
                   const entLightComponent* light = lightAt(2);
                   const auto& camera = journey.world.game().cameraSystem();
                   return !lightList[2].editorOpen && light->intensity == 140.0f && light->spotlightCapsule &&
                          light->innerAngle == 35.0f && light->position[0] == camera.position[0] &&
                          light->position[1] == camera.position[1] + 65536 && // 0.5 world units
                          light->position[2] == camera.position[2] &&
                          std::memcmp(light->orientation, camera.orientation, sizeof camera.orientation) !=
                              0 &&
                          callsOf(journey, GameCallKind::update) == 5 &&
                          callsOf(journey, GameCallKind::update, light) == 5;
               }),

        // Switched off, copied, stuck to the moving camera and let go again.
        click("Toggle on/off", 1),
        expect("light 1 off, its intensity kept",
               [](JourneyWorld& journey) {
                   return lightList[0].switchedOff && lightList[0].savedIntensity == 100.0f &&
                          lightAt(0)->intensity == 0.0f && callsOf(journey, GameCallKind::setIntensity) == 1;
               }),
        click("Copy", 2),
        expect("light 4 copies the spot light's aspects, at the camera",
               [](JourneyWorld& journey) {
                   const auto* copy = reinterpret_cast<const unsigned char*>(lightAt(3));
                   const auto* source = reinterpret_cast<const unsigned char*>(lightAt(1));
                   return lightNumbers() == std::vector{1, 2, 3, 4} && copy != nullptr &&
                          std::memcmp(copy + REDEngine::lightAspectsBegin,
                                      source + REDEngine::lightAspectsBegin,
                                      REDEngine::lightAspectsEnd - REDEngine::lightAspectsBegin) == 0 &&
                          standsAtTheCamera(journey, lightAt(3));
               }),
        click("Stick light to camera", 1),
        moveCamera("the stuck light follows the camera", 60, driveEachFrame, turnEachFrame,
                   [](JourneyWorld& journey) { return standsAtTheCamera(journey, lightAt(0)); }),
        click("Stick light to camera", 1),
        moveCamera("the camera moves on", 7, driveEachFrame, turnEachFrame),
        wait(20),
        expect("the light let go stays behind",
               [](JourneyWorld& journey) {
                   return !lightList[0].stickToCamera && !standsAtTheCamera(journey, lightAt(0));
               }),

        // Hidden and shown with the key; the lights stay.
        press(keyF3),
        wait(10),
        press(keyF3),
        expect("the window back with its four lights",
               [](JourneyWorld&) { return showLightWindow && lightList.size() == 4; }),

        // Removed one by one, then all at once after the question.
        click("X", 2),
        expect("light 2 destroyed, the others in order",
               [](JourneyWorld& journey) {
                   return lightNumbers() == std::vector{1, 3, 4} &&
                          journey.world.game().liveComponents().size() == 3;
               }),
        click("Clear light list"),
        click("No"),
        expect("\"No\" keeps the list", [](JourneyWorld&) { return lightList.size() == 3; }),
        click("Clear light list"),
        click("Yes"),
        expect("\"Yes\" destroys every light",
               [](JourneyWorld& journey) {
                   return lightList.empty() && journey.world.game().liveComponents().empty();
               }),

        // A new shortcut captured on the page and stored.
        click("##Key shortcut"),
        expect("capturing", [](JourneyWorld&) { return solmaraManager.capturing; }),
        hold(keyF6),
        click("OK"),
        expect("F6 is the shortcut, stored",
               [](JourneyWorld&) {
                   return !solmaraManager.capturing && solmaraManager.toggleBinding.get().keyCode == keyF6 &&
                          solmaraManager.toggleBinding.get().text == "F6" &&
                          std::filesystem::exists(SolmaraAddon::settingsFileName);
               }),
        press(keyF3),
        expect("F3 no longer hides the window", [](JourneyWorld&) { return showLightWindow; }),
        press(keyF6),
        expect("F6 does", [](JourneyWorld&) { return !showLightWindow; }),
        press(keyF6),
        close(lightWindowTitle),
        expect("the close box hides the window", [](JourneyWorld&) { return !showLightWindow; }),
        wait(60),
    };
    expectSession(steps, [](JourneyWorld& journey) {
        return childCheck(journey.world.framesDrawn() > 300, "several hundred frames") &&
               lightsMadeUpdatedAndDestroyed(journey, 4);
    });
}

TEST_F(SessionJourneyDeathTest, StartedByTheCameraToolsItsStuckLightFollowsTheCameraWithTheWindowClosed) {
    const std::vector<Step> steps = {
        expect("the camera tools connect and hold the camera-data block",
               [](JourneyWorld& journey) { return journey.world.connectCameraTools(); }),
        waitForStartup(),
        expect("the add-on ready, F3 its shortcut",
               [](JourneyWorld&) {
                   return solmaraManager.state == StartupState::Ready &&
                          solmaraManager.toggleBinding.get().text == "F3";
               }),
        wait(1),
        expect("the camera tools publish the game camera with their field of view",
               [](JourneyWorld& journey) {
                   float fieldOfView = 0.0f;
                   std::memcpy(&fieldOfView,
                               static_cast<const unsigned char*>(journey.world.cameraTools().block()) +
                                   SolmaraAddon::cameraToolsBlock::fieldOfView,
                               sizeof fieldOfView);
                   return fieldOfView == 90.0f;
               }),
        click("Camera tools info"),
        click("FoV (degrees)"), // drawn only in the opened section; read-only, so the click changes nothing
        click("Roll (radians)"),
        wait(130), // the connection's notification comes and goes

        press(keyF3),
        expect("F3 shows the light window", [](JourneyWorld&) { return showLightWindow; }),
        markTheGamesRecords(),
        click("Create light"),
        click("Cancel"),
        expect("\"Cancel\" adds nothing and keeps the light pending",
               [](JourneyWorld& journey) {
                   return lightList.empty() && pendingComponent != nullptr &&
                          journey.world.game().isLive(pendingComponent);
               }),
        click("Create light"),
        expect("a fresh light replaces the pending one, which the game keeps",
               [](JourneyWorld& journey) {
                   return callsOf(journey, GameCallKind::construct) == 2 &&
                          journey.world.game().liveComponents().size() == 2 &&
                          pendingComponent == journey.world.game().liveComponents().back() &&
                          callsOf(journey, GameCallKind::destroy) == 0;
               }),
        click("Create"),
        expect("light 1 at the camera",
               [](JourneyWorld& journey) {
                   return lightNumbers() == std::vector{1} && placedNewLight(journey, lightAt(0));
               }),

        // Stuck from its editor, then every window closed.
        click("Edit", 1),
        click("Stick light to camera", 2), // the row's is the first, the editor's the second
        expect("stuck from the editor", [](JourneyWorld&) { return lightList[0].stickToCamera; }),
        close("Edit light 1##"),
        close(lightWindowTitle),
        expect("the window hidden",
               [](JourneyWorld&) { return !showLightWindow && !lightList[0].editorOpen; }),
        markTheGamesRecords(),
        moveCamera("the stuck light follows the camera with the window hidden", 90, driveEachFrame,
                   turnEachFrame,
                   [](JourneyWorld& journey) { return standsAtTheCamera(journey, lightAt(0)); }),
        expect(
            "one update a frame from the present event alone",
            [](JourneyWorld& journey) { return callsOf(journey, GameCallKind::update, lightAt(0)) == 90; }),
        wait(60),
        happen("the host lets go of the add-on", [](JourneyWorld& journey) { journey.world.stop(); }),
    };
    expectSession(
        steps,
        [](JourneyWorld& journey) {
            return childCheck(journey.world.framesDrawn() > 300, "several hundred frames") &&
                   childCheck(!journey.world.host().addonRegistered() &&
                                  journey.world.host().registeredEvents().empty(),
                              "the host holds nothing of the add-on") &&
                   childCheck(journey.world.game().liveComponents().size() == 2,
                              "the lights stay in the game") &&
                   everyCallHonoured(journey);
        },
        90.0f);
}

// Numbers are labels: after a removal a new light can bear a number another light bears, and then both
// editors share the window "Edit light 3##". Each editor's widgets must still be its own.
TEST_F(SessionJourneyDeathTest, TwoLightsBearingTheSameNumberAreEditedApartInTheirSharedEditorWindow) {
    const std::vector<Step> steps = {
        click("Initialize Solmara"),
        waitForStartup(),
        click("Open window"),
        click("Create light"),
        click("Create"),
        click("Create light"),
        click("Create"),
        click("Create light"),
        click("Create"),
        click("X", 1),
        click("Create light"),
        click("Create"),
        expect("two lights numbered 3",
               [](JourneyWorld&) {
                   return lightNumbers() == std::vector{2, 3, 3};
               }),
        click("Edit", 2),
        click("Edit", 3),
        drag("Intensity", 40, 2), // the second light numbered 3
        expect(
            "only the dragged light's intensity changed",
            [](JourneyWorld&) { return lightAt(1)->intensity == 100.0f && lightAt(2)->intensity == 140.0f; }),
        click("Directional", 1),
        expect("only the clicked light's toggle changed",
               [](JourneyWorld&) { return lightAt(1)->directional && !lightAt(2)->directional; }),
    };
    expectSession(steps, [](JourneyWorld& journey) { return everyCallHonoured(journey); });
}

} // namespace

#endif
