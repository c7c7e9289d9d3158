// The lights in the picture in a journey's session, through real Dear ImGui: a click on a window that lies
// over a marker stays the window's, also after a click on another marker focused the marker window; a click
// on a marker picks its light and reaches none of its row's buttons; a drag leaves the light under the mouse
// at its depth with one update in each frame that moved it and none after; and Esc puts its bytes back.
// Where a light appears is found with the sandbox's own projection, with which its renderer draws the world.
// Each session runs in a death test's child.

#ifndef _WIN32

#include "addon/addon_globals.h"
#include "journey_steps.h"
#include "lights/geometry/light_position.h"
#include "lights/history/light_history.h"
#include "lights/markers/light_selection.h"
#include "lights/model/light_list.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/imgui_child_check.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace journey;
using imgui_tests::childCheck;
using sandbox::GameCallKind;
using SolmaraAddon::lightList;

constexpr std::uint32_t keyF3 = 0x72;
const sandbox::Lens lens{1.0471976f, 1920, 2400}; // the journey's display, with the camera tools' 60 degrees

// Under the light window's empty part below its rows (the journey keeps the window at 20, 80:
// journey_world.cpp), and clear of every window.
const ImVec2 underTheLightWindow(400, 280);
const ImVec2 inTheOpen(1500, 1200);

// --- Where the lights are

REDEngine::entLightComponent& light(std::size_t index) {
    return *lightList[index].component;
}

sandbox::Vec3 worldOf(JourneyWorld& journey, const REDEngine::entLightComponent& component) {
    const SolmaraAddon::FixedPointPosition steps = SolmaraAddon::readLightPosition(component);
    const float factor = journey.world.coordinateFactor();
    return {static_cast<float>(steps[0]) * factor, static_cast<float>(steps[1]) * factor,
            static_cast<float>(steps[2]) * factor};
}

// Where the light appears, by the sandbox's projection: the middle of its pixel.
ImVec2 placeOf(JourneyWorld& journey, const REDEngine::entLightComponent& component) {
    const auto pixel = sandbox::project(journey.world.cameraPose(), lens, worldOf(journey, component));
    return pixel ? ImVec2(static_cast<float>(pixel->x) + 0.5f, static_cast<float>(pixel->y) + 0.5f)
                 : ImVec2(-1, -1);
}

bool appearsAt(JourneyWorld& journey, const REDEngine::entLightComponent& component, ImVec2 place) {
    const ImVec2 at = placeOf(journey, component);
    return std::abs(at.x - place.x) <= 1.0f && std::abs(at.y - place.y) <= 1.0f;
}

float depthOf(JourneyWorld& journey, const REDEngine::entLightComponent& component) {
    const sandbox::ViewPose pose = journey.world.cameraPose();
    return dot(worldOf(journey, component) - pose.position, pose.forward());
}

// The world position that appears at this place this far ahead, as the editor's "X, Y, Z" takes it.
std::vector<std::string> positionAt(JourneyWorld& journey, ImVec2 place, float depth) {
    const sandbox::ViewPose pose = journey.world.cameraPose();
    const float tanHalfHeight = std::tan(lens.verticalFieldOfView * 0.5f);
    const float tanHalfWidth =
        tanHalfHeight * static_cast<float>(lens.width) / static_cast<float>(lens.height);
    const float across = (2.0f * place.x / static_cast<float>(lens.width) - 1.0f) * tanHalfWidth * depth;
    const float upward = (1.0f - 2.0f * place.y / static_cast<float>(lens.height)) * tanHalfHeight * depth;
    const sandbox::Vec3 at =
        pose.position + pose.right() * across + pose.forward() * depth + pose.up() * upward;
    std::vector<std::string> values;
    for (const float value : {at.x, at.y, at.z}) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
        values.emplace_back(text);
    }
    return values;
}

// --- Steps of these sessions

// With the light's editor open: the light put where it appears at this place, 6 m ahead.
Step putLightAt(ImVec2 place) {
    return {"put the light where it appears at " + std::to_string(place.x) + ", " + std::to_string(place.y),
            [place](JourneyWorld& journey) {
                return static_cast<bool>(journey.world.set({"X, Y, Z", 1}, positionAt(journey, place, 6.0f)));
            }};
}

Step clickAt(const char* what, ImVec2 place) {
    return {std::string("click ") + what,
            [place](JourneyWorld& journey) { return static_cast<bool>(journey.world.clickAt(place)); }};
}

Step dragMarker(const char* label, ImVec2 by, int frames, bool escape = false) {
    return {std::string("drag the marker of ") + label + (escape ? ", then Esc" : ""),
            [=](JourneyWorld& journey) {
                sandbox::World::MarkerDrag drag;
                drag.by = by;
                drag.frames = frames;
                drag.escape = escape;
                const auto dragged = journey.world.dragMarker(label, 1, drag);
                if (!dragged) {
                    std::fprintf(stderr, "%s\n", dragged.error().c_str());
                }
                return static_cast<bool>(dragged);
            }};
}

// The game's records since a step marked them.
std::size_t markedCalls = 0;

Step markTheGamesRecords() {
    return happen("mark the game's records",
                  [](JourneyWorld& journey) { markedCalls = journey.world.game().calls().size(); });
}

int updatesSinceTheMark(JourneyWorld& journey) {
    const std::vector<sandbox::GameCall> calls = journey.world.game().calls();
    return static_cast<int>(std::count_if(
        calls.begin() + static_cast<std::ptrdiff_t>(std::min(markedCalls, calls.size())), calls.end(),
        [](const sandbox::GameCall& call) { return call.kind == GameCallKind::update; }));
}

// Every light's position bytes and the history's length, as a step kept them.
std::vector<SolmaraAddon::FixedPointPosition> keptPositions;
std::size_t keptSteps = 0;
ImVec2 keptPlace;       // where light 1 appeared
float keptDepth = 0.0f; // and how far ahead it was

Step keepTheLights() {
    return happen("keep where the lights are", [](JourneyWorld& journey) {
        keptPositions.clear();
        for (const SolmaraAddon::LightRecord& record : lightList) {
            keptPositions.push_back(SolmaraAddon::readLightPosition(*record.component));
        }
        keptSteps = SolmaraAddon::lightHistory.undoCount();
        keptPlace = placeOf(journey, light(0));
        keptDepth = depthOf(journey, light(0));
    });
}

bool lightsAsKept(JourneyWorld& journey) {
    bool same = lightList.size() == keptPositions.size();
    for (std::size_t i = 0; same && i < lightList.size(); ++i) {
        same = SolmaraAddon::readLightPosition(*lightList[i].component) == keptPositions[i];
    }
    return childCheck(same, "no light moved") && childCheck(updatesSinceTheMark(journey) == 0, "no update") &&
           childCheck(SolmaraAddon::lightHistory.undoCount() == keptSteps, "no step recorded");
}

class SessionJourneyOfTheMarkersDeathTest : public addon_testing::AddonGlobalsTest {
protected:
    void SetUp() override {
        AddonGlobalsTest::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    void TearDown() override {
        AddonGlobalsTest::TearDown();
        sandbox::StandInGame::instance().reset();
    }

    static void expectSession(const std::vector<Step>& steps) {
        EXPECT_EXIT(sandbox::exitAfter([&] {
                        JourneyWorld journey;
                        return childCheck(journey.attached(), "the add-on attached through the host") &&
                               runSteps(journey, steps);
                    }),
                    testing::ExitedWithCode(0), "");
    }

    testing_support::ScratchDirectory scratch; // the settings file is written here
};

// The lights made, the light window shown: the opening of both sessions.
std::vector<Step> startedWithLights(int count) {
    std::vector<Step> steps = {
        happen("the camera tools connect",
               [](JourneyWorld& journey) { static_cast<void>(journey.world.connectCameraTools()); }),
        waitForStartup(),
        press(keyF3),
    };
    for (int i = 0; i < count; ++i) {
        steps.push_back(click("Create light"));
        steps.push_back(click("Create"));
    }
    return steps;
}

// Light 1 stands in the open, light 2 where the light window lies over its marker.
TEST_F(SessionJourneyOfTheMarkersDeathTest,
       AWindowOverAMarkerKeepsItsClickAndTheMarkerItselfPicksItsLightAlone) {
    std::vector<Step> steps = startedWithLights(2);
    const std::vector<Step> rest = {
        click("Edit"),
        putLightAt(inTheOpen),
        close("Edit light 1##"),
        click("Edit", 2),
        putLightAt(underTheLightWindow),
        close("Edit light 2##"),
        wait(2),
        expect("light 1 in the open, light 2 under the light window",
               [](JourneyWorld& journey) {
                   return childCheck(appearsAt(journey, light(0), inTheOpen), "light 1 where it was put") &&
                          childCheck(appearsAt(journey, light(1), underTheLightWindow),
                                     "light 2 where it was put");
               }),
        keepTheLights(),
        markTheGamesRecords(),

        clickAt("light 1's marker", inTheOpen),
        expect("light 1 picked, its editor open, and no button of its row reached",
               [](JourneyWorld& journey) {
                   const SolmaraAddon::LightRecord& record = lightList[0];
                   return childCheck(SolmaraAddon::pickedLights() ==
                                         std::vector<SolmaraAddon::LightId>{record.id},
                                     "light 1 picked") &&
                          childCheck(record.editorOpen, "its editor open") &&
                          childCheck(lightList.size() == 2 &&
                                         journey.world.game().liveComponents().size() == 2,
                                     "nothing removed or copied") &&
                          childCheck(!record.switchedOff && !record.stickToCamera,
                                     "neither switched nor stuck") &&
                          lightsAsKept(journey);
               }),
        // The marker window has had the focus (the pressed marker's) and the editor has it now: still the
        // marker window lies behind the light window.
        clickAt("where the light window lies over light 2's marker", underTheLightWindow),
        expect("the light window kept the click: light 1 still the one picked",
               [](JourneyWorld& journey) {
                   return childCheck(SolmaraAddon::pickedLights() ==
                                         std::vector<SolmaraAddon::LightId>{lightList[0].id},
                                     "light 2 not picked") &&
                          childCheck(!lightList[1].editorOpen, "no editor of light 2") &&
                          lightsAsKept(journey);
               }),
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    expectSession(steps);
}

TEST_F(SessionJourneyOfTheMarkersDeathTest,
       ADragLeavesTheLightUnderTheMouseAtItsDepthAndEscPutsItsBytesBack) {
    constexpr int frames = 12;
    const ImVec2 by(-380, 260);
    std::vector<Step> steps = startedWithLights(1);
    const std::vector<Step> rest = {
        click("Edit"),
        putLightAt(inTheOpen),
        close("Edit light 1##"),
        wait(2),
        keepTheLights(),
        markTheGamesRecords(),
        dragMarker("Light 1", by, frames),
        expect("under the mouse at its depth, one update for each frame the mouse moved it",
               [=](JourneyWorld& journey) {
                   const float depth = depthOf(journey, light(0));
                   return childCheck(
                              appearsAt(journey, light(0), ImVec2(keptPlace.x + by.x, keptPlace.y + by.y)),
                              "where the mouse let go") &&
                          childCheck(std::abs(depth - keptDepth) <= 0.005f * keptDepth, "at its depth") &&
                          childCheck(updatesSinceTheMark(journey) == frames,
                                     "one update a frame that moved it") &&
                          childCheck(SolmaraAddon::lightHistory.nextUndo() == "move Light 1", "one step");
               }),
        markTheGamesRecords(),
        wait(10),
        expect(
            "no update once let go",
            [](JourneyWorld& journey) { return childCheck(updatesSinceTheMark(journey) == 0, "no update"); }),

        close("Edit light 1##"),
        wait(2),
        keepTheLights(),
        markTheGamesRecords(),
        dragMarker("Light 1", ImVec2(200, -150), 6, true),
        expect("Esc put the position's bytes back and recorded nothing",
               [](JourneyWorld& journey) {
                   return childCheck(SolmaraAddon::readLightPosition(light(0)) == keptPositions[0],
                                     "the bytes of before") &&
                          childCheck(SolmaraAddon::lightHistory.undoCount() == keptSteps, "no new step") &&
                          childCheck(updatesSinceTheMark(journey) == 7, "six moves and the one back") &&
                          childCheck(!lightList.front().editorOpen, "no editor opened");
               }),
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    expectSession(steps);
}

} // namespace

#endif
