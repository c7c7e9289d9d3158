// The whole add-on in its stand-ins for hundreds of frames through real Dear ImGui: started from its page or
// by the camera tools, its light window opened with the toggle key or "Open window", lights of each type
// made, edited, copied, stuck to a moving camera, switched, removed and cleared, and a new shortcut captured.
// Each session runs in a death test's child, so an ImGui assertion fails the test; the child exits 0 only
// when every step did what it should and the game's records show the lights made, updated and destroyed.

#ifndef _WIN32

#include "addon/addon_globals.h"
#include "addon/solmara_manager.h"
#include "addon_world.h"
#include "lights/light_class.h"
#include "lights/light_list.h"
#include "lights/light_list_window.h"
#include "sandbox/standins/imgui_child_check.h"
#include "session_steps.h"
#include "settings/settings_store.h"
#include "support/new_light.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

using namespace integration;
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
                  [](AddonWorld& world) { markedCalls = world.game.calls().size(); });
}

int callsOf(const AddonWorld& world, GameCallKind kind, const void* component = nullptr) {
    const std::vector<GameCall> calls = world.game.calls();
    const auto from = calls.begin() + static_cast<std::ptrdiff_t>(std::min(markedCalls, calls.size()));
    return static_cast<int>(std::count_if(from, calls.end(), [&](const GameCall& call) {
        return call.kind == kind && (component == nullptr || call.component == component);
    }));
}

bool standsAtTheCamera(AddonWorld& world, const entLightComponent* light) {
    const auto& camera = world.game.cameraSystem();
    return light != nullptr && std::memcmp(light->position, camera.position, sizeof camera.position) == 0 &&
           std::memcmp(light->orientation, camera.orientation, sizeof camera.orientation) == 0;
}

// A light just made by "Create": in the world, at the camera, its new-light settings written.
bool placedNewLight(AddonWorld& world, const entLightComponent* light) {
    return light != nullptr && light->world == world.game.world().object(0) &&
           standsAtTheCamera(world, light) && testing_support::hasNewLightDefaults(*light);
}

// The camera drives off east and turns a little further every frame.
void moveCamera(AddonWorld& world, int frame) {
    auto& camera = world.game.cameraSystem();
    camera.position[0] += 4096;
    camera.position[2] -= 1024;
    camera.orientation[0] = 0.01f * static_cast<float>(frame % 50);
}

bool everyCallHonoured(const AddonWorld& world) {
    const std::vector<GameCall> calls = world.game.calls();
    return childCheck(std::all_of(calls.begin(), calls.end(),
                                  [](const GameCall& call) {
                                      return call.accepted && call.kind != GameCallKind::unexpectedSlot;
                                  }),
                      "every call honoured");
}

// Every component the game constructed was updated at least once after it was made and destroyed exactly
// once, nothing was called on it after that, and the game honoured every call.
bool lightsMadeUpdatedAndDestroyed(const AddonWorld& world, int expectedLights) {
    const std::vector<GameCall> calls = world.game.calls();
    std::vector<const void*> made;
    for (const GameCall& call : calls) {
        if (call.kind == GameCallKind::construct) {
            made.push_back(call.component);
        }
    }
    if (!everyCallHonoured(world) ||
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
    return childCheck(world.game.liveComponents().empty(), "no light left in the game");
}

// --- The sessions

class WholeAddonSessionDeathTest : public addon_testing::AddonGlobalsTest {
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
                              const std::function<bool(AddonWorld&)>& atTheEnd) {
        EXPECT_EXIT(sandbox::exitAfter([&] {
                        AddonWorld world;
                        return childCheck(world.attached(), "the add-on attached through the host") &&
                               runSteps(world, steps) && atTheEnd(world);
                    }),
                    testing::ExitedWithCode(0), "");
    }

    testing_support::ScratchDirectory scratch; // the settings file is written here
};

TEST_F(WholeAddonSessionDeathTest, StartedFromItsPageItMakesEditsAndClearsLightsOfEveryType) {
    const std::vector<Step> steps = {
        expect("nothing started",
               [](AddonWorld&) { return solmaraManager.state == StartupState::NotStarted; }),
        idle(10),
        click("Initialize Solmara"),
        waitForStartup(),
        expect("the add-on ready with its light class",
               [](AddonWorld& world) {
                   return solmaraManager.state == StartupState::Ready &&
                          SolmaraAddon::lightClass.load() == world.game.lightClass();
               }),

        // The window: the toggle key both ways, then the page's button.
        pressKey(keyF3),
        expect("F3 shows the light window", [](AddonWorld&) { return showLightWindow; }),
        idle(5),
        pressKey(keyF3),
        expect("F3 hides it again", [](AddonWorld&) { return !showLightWindow; }),
        click("Open window"),
        expect("\"Open window\" shows it", [](AddonWorld&) { return showLightWindow; }),

        // A point light, as the game makes it.
        markTheGamesRecords(),
        click("Create light"),
        expect("a pending light, constructed and not yet updated",
               [](AddonWorld& world) {
                   return pendingComponent != nullptr && world.game.isLive(pendingComponent) &&
                          callsOf(world, GameCallKind::construct) == 1 &&
                          callsOf(world, GameCallKind::update) == 0 && lightList.empty();
               }),
        click("Create"),
        expect("light 1, a point light at the camera, updated once",
               [](AddonWorld& world) {
                   const entLightComponent* light = lightAt(0);
                   return lightNumbers() == std::vector{1} && pendingComponent == nullptr &&
                          placedNewLight(world, light) && light->lightType == 0 &&
                          callsOf(world, GameCallKind::update) == 1;
               }),

        // A spot light, its type chosen in the combo and its outer angle dragged in the popup.
        click("Create light"),
        enter("\"Spot\" in \"Type\"", [](AddonWorld&) { pendingComponent->lightType = 1; }),
        drag("Outer angle", 10),
        expect(
            "the spot section's drag wrote into the pending light",
            [](AddonWorld&) { return pendingComponent != nullptr && pendingComponent->outerAngle == 40.0f; }),
        click("Use in particles"),
        click("Create"),

        // An area light, two sided.
        click("Create light"),
        enter("\"Area\" in \"Type\"", [](AddonWorld&) { pendingComponent->lightType = 2; }),
        click("Two sided"),
        click("Create"),
        expect("lights 1, 2 and 3 of the three types",
               [](AddonWorld& world) {
                   return lightNumbers() == std::vector{1, 2, 3} && lightAt(0)->lightType == 0 &&
                          lightAt(1)->lightType == 1 && !lightAt(1)->useInParticles &&
                          lightAt(2)->lightType == 2 && lightAt(2)->twoSided &&
                          placedNewLight(world, lightAt(2)) && callsOf(world, GameCallKind::construct) == 3;
               }),

        // The area light's editor: every edit reaches the game with one update each.
        click("Edit", 3),
        expect("its editor is open", [](AddonWorld&) { return lightList[2].editorOpen; }),
        markTheGamesRecords(),
        drag("Intensity", 40),
        click("Spotlight capsule"),
        drag("Inner angle", 15),
        drag("X, Y, Z", 50), // the middle field: Y
        click("Pitch"),      // a slider takes the value under the mouse
        clickCloseBox("Edit light 3##"),
        expect("the edits in the game, one update each",
               [](AddonWorld& world) {
                   const entLightComponent* light = lightAt(2);
                   const auto& camera = world.game.cameraSystem();
                   return !lightList[2].editorOpen && light->intensity == 140.0f && light->spotlightCapsule &&
                          light->innerAngle == 35.0f && light->position[0] == camera.position[0] &&
                          light->position[1] == camera.position[1] + 65536 && // 0.5 world units
                          light->position[2] == camera.position[2] &&
                          std::memcmp(light->orientation, camera.orientation, sizeof camera.orientation) !=
                              0 &&
                          callsOf(world, GameCallKind::update) == 5 &&
                          callsOf(world, GameCallKind::update, light) == 5;
               }),

        // Switched off, copied, stuck to the moving camera and let go again.
        click("Toggle on/off", 1),
        expect("light 1 off, its intensity kept",
               [](AddonWorld& world) {
                   return lightList[0].switchedOff && lightList[0].savedIntensity == 100.0f &&
                          lightAt(0)->intensity == 0.0f && callsOf(world, GameCallKind::setIntensity) == 1;
               }),
        click("Copy", 2),
        expect("light 4 copies the spot light's aspects, at the camera",
               [](AddonWorld& world) {
                   const auto* copy = reinterpret_cast<const unsigned char*>(lightAt(3));
                   const auto* source = reinterpret_cast<const unsigned char*>(lightAt(1));
                   return lightNumbers() == std::vector{1, 2, 3, 4} && copy != nullptr &&
                          std::memcmp(copy + REDEngine::lightAspectsBegin,
                                      source + REDEngine::lightAspectsBegin,
                                      REDEngine::lightAspectsEnd - REDEngine::lightAspectsBegin) == 0 &&
                          standsAtTheCamera(world, lightAt(3));
               }),
        click("Stick light to camera", 1),
        everyFrame("the stuck light follows the camera", 60, moveCamera,
                   [](AddonWorld& world) { return standsAtTheCamera(world, lightAt(0)); }),
        click("Stick light to camera", 1),
        happen("the camera moves on", [](AddonWorld& world) { moveCamera(world, 7); }),
        idle(20),
        expect("the light let go stays behind",
               [](AddonWorld& world) {
                   return !lightList[0].stickToCamera && !standsAtTheCamera(world, lightAt(0));
               }),

        // Hidden and shown with the key; the lights stay.
        pressKey(keyF3),
        idle(10),
        pressKey(keyF3),
        expect("the window back with its four lights",
               [](AddonWorld&) { return showLightWindow && lightList.size() == 4; }),

        // Removed one by one, then all at once after the question.
        click("X", 2),
        expect("light 2 destroyed, the others in order",
               [](AddonWorld& world) {
                   return lightNumbers() == std::vector{1, 3, 4} && world.game.liveComponents().size() == 3;
               }),
        click("Clear light list"),
        click("No"),
        expect("\"No\" keeps the list", [](AddonWorld&) { return lightList.size() == 3; }),
        click("Clear light list"),
        click("Yes"),
        expect("\"Yes\" destroys every light",
               [](AddonWorld& world) { return lightList.empty() && world.game.liveComponents().empty(); }),

        // A new shortcut captured on the page and stored.
        click("##Key shortcut"),
        expect("capturing", [](AddonWorld&) { return solmaraManager.capturing; }),
        holdKey(keyF6),
        click("OK"),
        expect("F6 is the shortcut, stored",
               [](AddonWorld&) {
                   return !solmaraManager.capturing && solmaraManager.toggleBinding.get().keyCode == keyF6 &&
                          solmaraManager.toggleBinding.get().text == "F6" &&
                          std::filesystem::exists(SolmaraAddon::settingsFileName);
               }),
        pressKey(keyF3),
        expect("F3 no longer hides the window", [](AddonWorld&) { return showLightWindow; }),
        pressKey(keyF6),
        expect("F6 does", [](AddonWorld&) { return !showLightWindow; }),
        pressKey(keyF6),
        clickCloseBox(lightWindowTitle),
        expect("the close box hides the window", [](AddonWorld&) { return !showLightWindow; }),
        idle(60),
    };
    expectSession(steps, [](AddonWorld& world) {
        return childCheck(world.session.framesDrawn() > 300, "several hundred frames") &&
               lightsMadeUpdatedAndDestroyed(world, 4);
    });
}

TEST_F(WholeAddonSessionDeathTest, StartedByTheCameraToolsItsStuckLightFollowsTheCameraWithTheWindowClosed) {
    const std::vector<Step> steps = {
        happen("the camera tools connect", [](AddonWorld& world) { world.cameraTools.connect(); }),
        expect("they hold the camera-data block",
               [](AddonWorld& world) { return world.cameraTools.block() != nullptr; }),
        waitForStartup(),
        expect("the add-on ready, F3 its shortcut",
               [](AddonWorld&) {
                   return solmaraManager.state == StartupState::Ready &&
                          solmaraManager.toggleBinding.get().text == "F3";
               }),
        happen("the camera tools write their camera",
               [](AddonWorld& world) {
                   sandbox::CameraToolsState camera;
                   camera.enabled = true;
                   camera.fieldOfView = 90.0f;
                   camera.position = {1.0f, -2.0f, 3.0f};
                   camera.quaternion = {0.0f, 0.0f, 0.70710677f, 0.70710677f};
                   camera.pitch = 0.25f;
                   world.cameraTools.write(camera);
               }),
        click("Camera tools info"),
        click("FoV (degrees)"), // drawn only in the opened section; read-only, so the click changes nothing
        click("Roll (radians)"),
        idle(130), // the connection's notification comes and goes

        pressKey(keyF3),
        expect("F3 shows the light window", [](AddonWorld&) { return showLightWindow; }),
        markTheGamesRecords(),
        click("Create light"),
        click("Cancel"),
        expect("\"Cancel\" adds nothing and keeps the light pending",
               [](AddonWorld& world) {
                   return lightList.empty() && pendingComponent != nullptr &&
                          world.game.isLive(pendingComponent);
               }),
        click("Create light"),
        expect("a fresh light replaces the pending one, which the game keeps",
               [](AddonWorld& world) {
                   return callsOf(world, GameCallKind::construct) == 2 &&
                          world.game.liveComponents().size() == 2 &&
                          pendingComponent == world.game.liveComponents().back() &&
                          callsOf(world, GameCallKind::destroy) == 0;
               }),
        click("Create"),
        expect("light 1 at the camera",
               [](AddonWorld& world) {
                   return lightNumbers() == std::vector{1} && placedNewLight(world, lightAt(0));
               }),

        // Stuck from its editor, then every window closed.
        click("Edit", 1),
        click("Stick light to camera", 2), // the row's is the first, the editor's the second
        expect("stuck from the editor", [](AddonWorld&) { return lightList[0].stickToCamera; }),
        clickCloseBox("Edit light 1##"),
        clickCloseBox(lightWindowTitle),
        expect("the window hidden", [](AddonWorld&) { return !showLightWindow && !lightList[0].editorOpen; }),
        markTheGamesRecords(),
        everyFrame("the stuck light follows the camera with the window hidden", 90, moveCamera,
                   [](AddonWorld& world) { return standsAtTheCamera(world, lightAt(0)); }),
        expect("one update a frame from the present event alone",
               [](AddonWorld& world) { return callsOf(world, GameCallKind::update, lightAt(0)) == 90; }),
        idle(60),
        happen("the host lets go of the add-on", [](AddonWorld& world) { world.detach(); }),
    };
    expectSession(steps, [](AddonWorld& world) {
        return childCheck(world.session.framesDrawn() > 300, "several hundred frames") &&
               childCheck(!world.host.addonRegistered() && world.host.registeredEvents().empty(),
                          "the host holds nothing of the add-on") &&
               childCheck(world.game.liveComponents().size() == 2, "the lights stay in the game") &&
               everyCallHonoured(world);
    });
}

// Numbers are labels: after a removal a new light can bear a number another light bears, and then both
// editors share the window "Edit light 3##". Each editor's widgets must still be its own.
TEST_F(WholeAddonSessionDeathTest, TwoLightsBearingTheSameNumberAreEditedApartInTheirSharedEditorWindow) {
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
               [](AddonWorld&) {
                   return lightNumbers() == std::vector{2, 3, 3};
               }),
        click("Edit", 2),
        click("Edit", 3),
        drag("Intensity", 40, 2), // the second light numbered 3
        expect(
            "only the dragged light's intensity changed",
            [](AddonWorld&) { return lightAt(1)->intensity == 100.0f && lightAt(2)->intensity == 140.0f; }),
        click("Directional", 1),
        expect("only the clicked light's toggle changed",
               [](AddonWorld&) { return lightAt(1)->directional && !lightAt(2)->directional; }),
    };
    expectSession(steps, [](AddonWorld& world) { return everyCallHonoured(world); });
}

} // namespace

#endif
