// The lights in the picture through the scripted ImGui table and the stand-in game: each light's marker
// drawn over the picture with its button, the window taking the mouse only where a marker is, a pressed
// marker picking its light, a drag moving it under the mouse once per frame that moved it and recorded as
// one step, Esc putting it back, the tooltip, and nothing at all where the picture cannot be formed.

#include "lights/light_window_fixture.h"

#include "lights/drawn_shapes.h"

#include "camera/camera_tools_block.h"
#include "lights/geometry/light_position.h"
#include "lights/history/control_steps.h"
#include "lights/history/light_history.h"
#include "lights/history/light_steps.h"
#include "lights/markers/light_markers_overlay.h"
#include "lights/markers/light_selection.h"
#include "lights/model/follow_at_its_place.h"
#include "lights/model/light_name.h"
#include "sandbox/standins/host/stand_in_runtime.h"
#include "sandbox/standins/imgui/imgui_transcript_text.h"
#include "sandbox/standins/world/view_pose.h"
#include "settings/published_picture_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using testing::Contains;
using testing::Not;

constexpr const char* file = "light_markers.txt";
constexpr float nowhere = -std::numeric_limits<float>::max(); // Dear ImGui's mouse outside the window
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr std::uint32_t escapeKey = 0x1B;
constexpr int pictureSize = 1000;

const std::string markerWindowBegin = "Begin \"##Lights in the picture\"";

class LightsInThePicture : public lights_testing::LightWindowInTheGame {
protected:
    void SetUp() override {
        LightWindowInTheGame::SetUp();
        REDEngine::CameraSystem& cameraSystem = game.cameraSystem();
        std::memset(cameraSystem.position, 0, sizeof cameraSystem.position);
        const float straight[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        std::memcpy(cameraSystem.orientation, straight, sizeof straight);
        pictureSettings.set(PictureSettings{true, 90.0f, FieldOfViewAxis::vertical});
        imgui.io().DisplaySize = {static_cast<float>(pictureSize), static_cast<float>(pictureSize)};
        moveMouse(nowhere, nowhere);
    }

    // A light of the list at this fixed-point position, in this colour.
    LightRecord& addLightAt(FixedPointPosition position, std::array<std::uint8_t, 3> rgb = {255, 0, 0}) {
        REDEngine::entLightComponent* component = addLight();
        writeLightPosition(*component, position);
        std::copy(rgb.begin(), rgb.end(), component->color);
        component->color[3] = 255;
        return lightList.back();
    }

    // The three lights of light_markers.txt.
    void addThreeLights() {
        addLightAt({100000, 400000, -50000});
        LightRecord& spot = addLightAt({0, 800000, 0}, {0, 128, 255});
        spot.component->lightType = 1;
        const float turnedLeft[4] = {0.0f, 0.0f, std::sin(0.7853982f), std::cos(0.7853982f)};
        std::memcpy(spot.component->orientation, turnedLeft, sizeof turnedLeft);
        spot.switchedOff = true;
        addLightAt({0, -400000, 300000}, {0, 255, 0});
        nameTheLights();
        game.clearCalls();
    }

    void moveMouse(float x, float y) { imgui.io().MousePos = {x, y}; }

    // One overlay frame as the add-on draws it: the markers, then the light window.
    void overlayFrame() {
        frame([this] {
            drawLightMarkers(toolsConnected ? toolsBlock.data() : nullptr, host.runtime());
            drawLightListWindow();
        });
        host.endFrame();
    }

    // The frame's calls up to the end of the marker window.
    std::vector<std::string> markerCalls() const {
        std::vector<std::string> calls = transcript();
        const auto end = std::find(calls.begin(), calls.end(), "End");
        calls.erase(end == calls.end() ? end : end + 1, calls.end());
        return calls;
    }

    bool drewMarkerWindow() const {
        const std::vector<std::string>& lines = imgui.transcript();
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.starts_with(markerWindowBegin); });
    }

    // The sandbox's own view of the stand-in camera, to check where a light appears and how deep it is.
    sandbox::ViewPose pose() const { return sandbox::readPose(game.cameraSystem(), game.coordinateFactor()); }
    sandbox::Lens lens() const { return sandbox::Lens{1.5707964f, pictureSize, pictureSize}; }
    sandbox::Vec3 worldOf(const FixedPointPosition& position) const {
        const float factor = game.coordinateFactor();
        return {static_cast<float>(position[0]) * factor, static_cast<float>(position[1]) * factor,
                static_cast<float>(position[2]) * factor};
    }
    float depthOf(const FixedPointPosition& position) const {
        return dot(worldOf(position) - pose().position, pose().forward());
    }
    float distanceOf(const FixedPointPosition& position) const {
        return sandbox::length(worldOf(position) - pose().position);
    }

    sandbox::StandInRuntime host;
    std::array<std::uint8_t, cameraToolsBlock::size> toolsBlock{}; // the camera tools' block, once connected
    bool toolsConnected = false;
};

TEST_F(LightsInThePicture, DrawEachLightsMarkerInOneWindowOverThePictureWithAButtonWhereTheMouseIs) {
    addThreeLights();
    overlayFrame();
    EXPECT_TRANSCRIPT(markerCalls(), file, "three lights");
    EXPECT_TRUE(game.calls().empty());
    overlayFrame(); // and the same again: nothing of a frame stays in the next
    EXPECT_TRANSCRIPT(markerCalls(), file, "three lights");

    moveMouse(630.0f, 570.0f);
    overlayFrame();
    EXPECT_TRANSCRIPT(markerCalls(), file, "three lights, the mouse over light 1");
    EXPECT_TRUE(game.calls().empty());
}

// Elsewhere the picture is the game's: the window lets the mouse through unless it is over a marker's grip
// or holds a marker.
// The polygons show the discs, rings, lines, arrows and labels that Dear ImGui's own circles showed.
TEST_F(LightsInThePicture, ShowWhatDearImGuisCirclesShowed) {
    addThreeLights();
    overlayFrame();
    std::vector<std::string> before;
    for (const char* light : {"light 1 in circles", "light 2 in circles", "light 3 in circles"}) {
        const std::vector<std::string> shapes =
            lights_testing::shapesOf(lights_testing::expectedCalls(file, light));
        before.insert(before.end(), shapes.begin(), shapes.end());
    }
    ASSERT_EQ(before.size(), 14u);
    EXPECT_EQ(lights_testing::shapesOf(markerCalls()), before);
}

// The markers are described again only when what they show changed: each change below shows in the very
// next frame, as a frame that describes them afresh shows it, and nothing stays of the frame before.
TEST_F(LightsInThePicture, ShowEveryChangeOfTheViewOrOfALightInTheNextFrame) {
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"the camera moved", [this] { game.cameraSystem().position[0] += 50000; }},
        {"the camera turned",
         [this] {
             const float turned[4] = {0.0f, 0.0f, std::sin(0.1f), std::cos(0.1f)};
             std::memcpy(game.cameraSystem().orientation, turned, sizeof turned);
         }},
        {"the field of view",
         [this] {
             pictureSettings.set(PictureSettings{true, 60.0f, FieldOfViewAxis::vertical});
         }},
        {"the picture's size",
         [this] {
             imgui.io().DisplaySize = {800.0f, 600.0f};
         }},
        {"a light's place", [this] { lightList[0].component->position[0] += 20000; }},
        {"a light's colour", [this] { lightList[0].component->color[1] = 200; }},
        {"a light's turn", [this] { lightList[1].component->orientation[3] = -1.0f; }},
        {"a light's type", [this] { lightList[0].component->lightType = 1; }},
        {"a light's name", [this] { static_cast<void>(setLightName(lightList[0], "Key")); }},
        {"a light switched on", [this] { lightList[1].switchedOff = false; }},
        {"a light stuck", [this] { lightList[0].stickToCamera = true; }},
        {"a light's number", [this] { lightList[2].number = 7; }},
        {"a light gone", [this] { lightList.erase(lightList.begin()); }},
        {"the lights in another order", [this] { std::swap(lightList[0], lightList[2]); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        resetLightMarkersForTesting();
        lightList.clear();
        addThreeLights();
        game.cameraSystem().position[0] = 0;
        pictureSettings.set(PictureSettings{true, 90.0f, FieldOfViewAxis::vertical});
        imgui.io().DisplaySize = {static_cast<float>(pictureSize), static_cast<float>(pictureSize)};
        camera.coordinateFactor = game.coordinateFactor();
        overlayFrame();
        const std::vector<std::string> unchanged = lights_testing::shapesOf(markerCalls());
        change();
        overlayFrame();
        const std::vector<std::string> shown = lights_testing::shapesOf(markerCalls());
        resetLightMarkersForTesting(); // described afresh
        overlayFrame();
        EXPECT_EQ(shown, lights_testing::shapesOf(markerCalls()));
        EXPECT_NE(shown, unchanged);
    }
}

// What lies wholly outside the picture is left out before Dear ImGui: the label of a light at the right edge,
// while its disc is drawn.
TEST_F(LightsInThePicture, LeaveOutWhatLiesWhollyOutsideThePicture) {
    addLightAt({395000, 400000, 0}); // at x = 993.75
    overlayFrame();
    const std::vector<std::string> shapes = lights_testing::shapesOf(markerCalls());
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0], "disc 993.75,500 r=7.5 #000000b4");
    EXPECT_EQ(shapes[1], "disc 993.75,500 r=6 #ff0000ff");

    lightList[0].component->position[0] = 385000; // at x = 981.25: the label begins inside
    overlayFrame();
    EXPECT_EQ(lights_testing::shapesOf(markerCalls()).size(), 4u);
}

TEST_F(LightsInThePicture, TakeTheMouseOnlyOverAMarkerOrWhileOneIsHeld) {
    addThreeLights();
    const struct {
        const char* where;
        float x, y;
        bool takes;
    } places[] = {
        {"nowhere", nowhere, nowhere, false},
        {"not a number", nan, 300.0f, false},
        {"far from every marker", 200.0f, 800.0f, false},
        {"on light 1", 625.0f, 562.5f, true},
        {"at its grip's corner", 636.0f, 573.5f, true},
        {"just past it", 636.5f, 562.5f, false},
        {"on the arrow of light 3", 500.0f, 14.0f, true},
        {"on its tip", 500.0f, 5.0f, true},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        moveMouse(place.x, place.y);
        overlayFrame();
        const std::string section = place.takes ? "window with the mouse" : "window without the mouse";
        const std::vector<std::string> opening = lights_testing::expectedCalls(file, section);
        const std::vector<std::string> calls = markerCalls();
        ASSERT_GE(calls.size(), opening.size());
        EXPECT_EQ(lights_testing::asText({calls.begin(), calls.begin() + std::ssize(opening)}),
                  lights_testing::asText(opening));
    }

    // Held, the marker keeps the mouse wherever it goes.
    moveMouse(625.0f, 562.5f);
    imgui.hold("Light 1##marker");
    overlayFrame();
    moveMouse(50.0f, 950.0f);
    imgui.hold("Light 1##marker");
    overlayFrame();
    EXPECT_THAT(transcript(), Contains(markerWindowBegin + " flags=733631"));
}

TEST_F(LightsInThePicture, APressedMarkerPicksItsLightAndLettingGoOpensItsEditorAndNothingElse) {
    addThreeLights();
    moveMouse(500.0f, 500.0f);
    imgui.hold("Light 2##marker");
    overlayFrame();
    // Picked in this very frame: the row that follows shows it.
    EXPECT_EQ(pickedLights(), std::vector<LightId>{lightList[1].id});
    EXPECT_THAT(transcript(), testing::IsSupersetOf({"PushStyleColor 0 col=#ffdc40ff", "PopStyleColor"}));
    const std::vector<std::string> calls = transcript();
    const auto highlight = std::find(calls.begin(), calls.end(), "PushStyleColor 0 col=#ffdc40ff");
    ASSERT_NE(highlight, calls.end());
    EXPECT_EQ(*(highlight + 1), "TextUnformatted \"Light 2\"");
    EXPECT_THAT(transcript(), Contains("SetMouseCursor 2")); // held to be moved: the four arrows
    EXPECT_FALSE(lightList[1].editorOpen) << "a window that appears would take the mouse from the marker";

    overlayFrame(); // let go
    EXPECT_TRUE(lightList[1].editorOpen);
    overlayFrame();
    EXPECT_THAT(
        lights_testing::shapesOf(transcript()),
        Contains(lights_testing::shapesOf(lights_testing::expectedCalls(file, "picked ring in circles"))[0]));

    // The light is only picked: not moved, switched, stuck, copied or removed, and no step of the history.
    EXPECT_EQ(lightList.size(), 3u);
    EXPECT_TRUE(lightList[1].switchedOff);
    EXPECT_FALSE(lightList[1].stickToCamera);
    EXPECT_EQ(readLightPosition(*lightList[1].component), (FixedPointPosition{0, 800000, 0}));
    EXPECT_TRUE(game.calls().empty());
    EXPECT_EQ(lightHistory.undoCount(), 0u);
    EXPECT_FALSE(lightList[0].editorOpen || lightList[2].editorOpen);
}

// The light in the picture where the drag puts it and at its depth in every frame the mouse moved it
// (checked with the sandbox's own projection), updated once in each such frame and never otherwise. With
// Shift, or with the wheel, it goes along the line of sight and stays where it is in the picture, the mouse
// holding it from where it then is. Letting go records one step, which undoes to the position of before.
TEST_F(LightsInThePicture, ADragMovesTheLightOnceInEachFrameThatMovedItAndIsOneStep) {
    addThreeLights();
    const FixedPointPosition start = readLightPosition(*lightList[0].component);
    const struct {
        PicturePoint mouse;
        bool shift;
        float wheel;
        bool moves;
        PicturePoint place;  // where the light then appears
        float distanceRatio; // to the frame before; 0: across the picture, at the depth it had
    } frames[] = {
        {{625, 562.5f}, false, 0, false, {625, 562.5f}, 0}, // pressed: picked, not moved
        {{700, 500}, false, 0, true, {700, 500}, 0},
        {{700, 500}, false, 0, false, {700, 500}, 0},
        {{300, 300}, false, 0, true, {300, 300}, 0},
        {{300, 300}, true, 0, false, {300, 300}, 1},  // Shift pressed: nothing jumps
        {{300, 100}, true, 0, true, {300, 300}, 2},   // 200 pixels up with Shift: twice as far
        {{300, 100}, false, 0, false, {300, 300}, 1}, // Shift let go
        {{300, 100}, false, 8, true, {300, 300}, 2},  // eight notches away: twice as far again
        {{450, 700}, false, 0, true, {450, 900}, 0},  // held 200 pixels above it since Shift
    };
    FixedPointPosition previous = start;
    float depth = depthOf(start);
    for (const auto& step : frames) {
        SCOPED_TRACE(testing::Message() << step.mouse.x << ", " << step.mouse.y
                                        << (step.shift ? " shift" : "") << " wheel " << step.wheel);
        moveMouse(step.mouse.x, step.mouse.y);
        imgui.io().KeyShift = step.shift;
        imgui.io().MouseWheel = step.wheel;
        imgui.hold("Light 1##marker");
        game.clearCalls();
        overlayFrame();
        const FixedPointPosition now = readLightPosition(*lightList[0].component);
        EXPECT_EQ(updated().size(), step.moves ? 1u : 0u);
        EXPECT_EQ(now != previous, step.moves);
        const auto pixel = sandbox::project(pose(), lens(), worldOf(now));
        ASSERT_TRUE(pixel);
        EXPECT_NEAR(static_cast<float>(pixel->x) + 0.5f, step.place.x, 1.0f);
        EXPECT_NEAR(static_cast<float>(pixel->y) + 0.5f, step.place.y, 1.0f);
        if (step.distanceRatio != 0) {
            EXPECT_NEAR(distanceOf(now) / distanceOf(previous), step.distanceRatio,
                        0.005f * step.distanceRatio);
            depth = depthOf(now);
        } else {
            EXPECT_NEAR(depthOf(now), depth, 0.005f * depth);
        }
        previous = now;
    }
    EXPECT_EQ(lightHistory.undoCount(), 0u) << "nothing is recorded while the marker is held";

    imgui.io().KeyShift = false;
    imgui.io().MouseWheel = 0;
    game.clearCalls();
    overlayFrame(); // let go
    overlayFrame();
    EXPECT_TRUE(updated().empty());
    EXPECT_EQ(readLightPosition(*lightList[0].component), previous);
    ASSERT_EQ(lightHistory.undoCount(), 1u);
    EXPECT_EQ(lightHistory.nextUndo(), "move Light 1");
    EXPECT_TRUE(lightList[0].editorOpen);
    static_cast<void>(lightHistory.undo());
    EXPECT_EQ(readLightPosition(*lightList[0].component), start);
}

// A light that follows the camera at its place has its marker, and a drag of it moves its place beside the
// camera: the camera carries it on from where it was dropped. Letting go is one step, which undoes to its
// place of before; Esc during a drag puts that place back.
TEST_F(LightsInThePicture, ADragOfALightFollowingAtItsPlaceMovesItsPlaceBesideTheCameraAsOneStep) {
    addThreeLights();
    LightRecord& record = lightList[0];
    REDEngine::CameraSystem& cameraSystem = game.cameraSystem();
    tickStickChoice(record, StickChoice::followAtItsPlace, true, &cameraSystem);
    tickStickChoice(record, StickChoice::stickToCamera, true, &cameraSystem);
    ASSERT_TRUE(record.cameraRelativePose);
    const CameraRelativePose before = *record.cameraRelativePose;
    lightHistory.forget();
    const auto appearsAt = [&](PicturePoint place) {
        const auto pixel = sandbox::project(pose(), lens(), worldOf(readLightPosition(*record.component)));
        return pixel && std::abs(static_cast<float>(pixel->x) + 0.5f - place.x) <= 1.0f &&
               std::abs(static_cast<float>(pixel->y) + 0.5f - place.y) <= 1.0f;
    };
    // The camera walks; the light walks with it, its marker where it was in the picture.
    const auto walk = [&](std::int32_t steps) {
        cameraSystem.position[0] += steps;
        ASSERT_TRUE(followCamera(record, &cameraSystem));
        overlayFrame();
    };
    walk(50000);
    ASSERT_TRUE(appearsAt({625, 562.5f}));

    for (const PicturePoint mouse :
         {PicturePoint{625, 562.5f}, PicturePoint{700, 500}, PicturePoint{720, 480}}) {
        moveMouse(mouse.x, mouse.y);
        imgui.hold("Light 1##marker");
        overlayFrame();
        EXPECT_TRUE(appearsAt(mouse));
    }
    overlayFrame(); // let go
    ASSERT_EQ(lightHistory.undoCount(), 1u);
    EXPECT_EQ(lightHistory.nextUndo(), "move Light 1");
    walk(-120000);
    EXPECT_TRUE(appearsAt({720, 480})) << "carried on from where it was dropped";

    static_cast<void>(lightHistory.undo());
    ASSERT_TRUE(record.cameraRelativePose);
    EXPECT_TRUE(*record.cameraRelativePose == before);
    walk(30000);
    EXPECT_TRUE(appearsAt({625, 562.5f})) << "back at its place beside the camera";

    // Esc puts its place back too, and nothing is recorded.
    for (const PicturePoint mouse : {PicturePoint{625, 562.5f}, PicturePoint{800, 620}}) {
        moveMouse(mouse.x, mouse.y);
        imgui.hold("Light 1##marker");
        overlayFrame();
    }
    host.setPressed(escapeKey, true);
    imgui.hold("Light 1##marker");
    overlayFrame();
    overlayFrame();
    EXPECT_TRUE(*record.cameraRelativePose == before);
    walk(10000);
    EXPECT_TRUE(appearsAt({625, 562.5f}));
    EXPECT_EQ(lightHistory.undoCount(), 0u);
}

TEST_F(LightsInThePicture, EscDuringADragPutsThePositionsBytesBackAndRecordsNothing) {
    addThreeLights();
    REDEngine::entLightComponent& light = *lightList[0].component;
    std::array<unsigned char, sizeof light.position> before;
    std::memcpy(before.data(), light.position, sizeof light.position);

    for (const PicturePoint mouse :
         {PicturePoint{625, 562.5f}, PicturePoint{800, 620}, PicturePoint{810, 640}}) {
        moveMouse(mouse.x, mouse.y);
        imgui.hold("Light 1##marker");
        overlayFrame();
    }
    ASSERT_NE(std::memcmp(before.data(), light.position, sizeof light.position), 0);

    game.clearCalls();
    host.setPressed(escapeKey, true);
    imgui.hold("Light 1##marker");
    overlayFrame();
    EXPECT_EQ(std::memcmp(before.data(), light.position, sizeof light.position), 0);
    EXPECT_EQ(updated(), std::vector<const void*>{&light});

    // Still held, the mouse no longer moves it; let go, nothing is recorded and no editor opens.
    game.clearCalls();
    moveMouse(300, 300);
    imgui.hold("Light 1##marker");
    overlayFrame();
    overlayFrame();
    EXPECT_EQ(std::memcmp(before.data(), light.position, sizeof light.position), 0);
    EXPECT_TRUE(updated().empty());
    EXPECT_EQ(lightHistory.undoCount(), 0u);
    EXPECT_FALSE(lightList[0].editorOpen);
}

TEST_F(LightsInThePicture, OverAMarkerATooltipNamesTheLightAndItsDistance) {
    addThreeLights();
    lightList[0].name = "Key light";
    const float metres = distanceOf(readLightPosition(*lightList[0].component));
    char expected[96];
    std::snprintf(expected, sizeof expected, "SetTooltip \"Key light\\n%.1f m from the camera\"", metres);

    moveMouse(625, 562.5f);
    imgui.hover("Key light##marker");
    overlayFrame();
    EXPECT_THAT(transcript(), Contains(std::string(expected) + " fmt=\"%s\\n%.1f m from the camera\""));
    EXPECT_THAT(transcript(), Contains("AddText 637,555 col=#ffffffff \"Key light\""));
    EXPECT_THAT(transcript(), Contains("SetMouseCursor 7"));

    // Without the game camera's coordinate factor there is no distance to give.
    camera.coordinateFactor = 0.0f;
    imgui.hover("Key light##marker");
    overlayFrame();
    EXPECT_THAT(transcript(), Contains("SetTooltip \"Key light\" fmt=\"%s\""));
}

// Each of these leaves no picture to place the markers in: no window is drawn, no light is touched, and a
// marker held is let go without a step.
struct SpoiltPicture {
    const char* name;
    void (*spoil)(sandbox::StandInGame& game, host::imgui::ImGuiIO& io);
};

void PrintTo(const SpoiltPicture& testCase, std::ostream* out) {
    *out << testCase.name;
}

class LightsInASpoiltPicture : public LightsInThePicture,
                               public testing::WithParamInterface<SpoiltPicture> {};

TEST_P(LightsInASpoiltPicture, DrawNothingAndTouchNoLight) {
    addThreeLights();
    moveMouse(625, 562.5f);
    imgui.hold("Light 1##marker");
    overlayFrame(); // held
    ASSERT_TRUE(drewMarkerWindow());
    std::vector<FixedPointPosition> positions;
    for (const LightRecord& record : lightList) {
        positions.push_back(readLightPosition(*record.component));
    }

    GetParam().spoil(game, imgui.io());
    game.clearCalls();
    moveMouse(700, 600);
    overlayFrame();
    EXPECT_FALSE(drewMarkerWindow());
    EXPECT_TRUE(game.calls().empty());
    for (std::size_t i = 0; i < lightList.size(); ++i) {
        EXPECT_EQ(readLightPosition(*lightList[i].component), positions[i]);
    }
    EXPECT_EQ(lightHistory.undoCount(), 0u);
    EXPECT_TRUE(lightList[0].editorOpen) << "let go";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LightsInASpoiltPicture,
    testing::Values(
        SpoiltPicture{"MarkersNotShown",
                      [](sandbox::StandInGame&, host::imgui::ImGuiIO&) {
                          pictureSettings.set(PictureSettings{false, 90.0f, FieldOfViewAxis::vertical});
                      }},
        SpoiltPicture{"NoCameraSystem",
                      [](sandbox::StandInGame& game, host::imgui::ImGuiIO&) {
                          ASSERT_TRUE(game.setGlobalPointer("AOB_SOLMARA_OFFSET_CAMERASYSTEM", nullptr));
                      }},
        SpoiltPicture{"APictureOfNoWidth",
                      [](sandbox::StandInGame&, host::imgui::ImGuiIO& io) { io.DisplaySize.x = 0.0f; }},
        SpoiltPicture{"APictureOfNegativeHeight",
                      [](sandbox::StandInGame&, host::imgui::ImGuiIO& io) { io.DisplaySize.y = -3.0f; }},
        SpoiltPicture{"APictureOfNanSize",
                      [](sandbox::StandInGame&, host::imgui::ImGuiIO& io) { io.DisplaySize.y = nan; }},
        SpoiltPicture{"AnInfinitePicture",
                      [](sandbox::StandInGame&, host::imgui::ImGuiIO& io) {
                          io.DisplaySize.x = std::numeric_limits<float>::infinity();
                      }},
        SpoiltPicture{"AZeroCameraQuaternion",
                      [](sandbox::StandInGame& game, host::imgui::ImGuiIO&) {
                          std::memset(game.cameraSystem().orientation, 0,
                                      sizeof game.cameraSystem().orientation);
                      }},
        SpoiltPicture{"ANanInTheCameraQuaternion",
                      [](sandbox::StandInGame& game, host::imgui::ImGuiIO&) {
                          game.cameraSystem().orientation[1] = nan;
                      }},
        SpoiltPicture{"AnInfiniteCameraQuaternion",
                      [](sandbox::StandInGame& game, host::imgui::ImGuiIO&) {
                          game.cameraSystem().orientation[3] = std::numeric_limits<float>::infinity();
                      }}),
    [](const testing::TestParamInfo<SpoiltPicture>& testCase) { return testCase.param.name; });

// The camera tools' field of view places the markers while it is usable; a block just connected (0), 180
// degrees or NaN leave the setting in force.
TEST_F(LightsInThePicture, AreFramedWithTheCameraToolsFieldOfViewWhileItIsUsable) {
    addLightAt({100000, 400000, 0});
    toolsConnected = true;
    const struct {
        float degrees;
        float x; // where the light appears: 500 + 500 * 0.25 / tan(half the field of view in use)
    } cases[] = {{0.0f, 625.0f}, {180.0f, 625.0f}, {nan, 625.0f}, {53.130102f, 750.0f}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.degrees);
        std::memcpy(toolsBlock.data() + cameraToolsBlock::fieldOfView, &testCase.degrees, sizeof(float));
        overlayFrame();
        const std::string disc = "disc " + sandbox::transcript::number(testCase.x) + ",500 r=6 #ff0000ff";
        EXPECT_THAT(lights_testing::shapesOf(transcript()), Contains(disc));
    }
}

TEST_F(LightsInThePicture, AHeldLightThatLeavesTheListIsLetGoWithoutAStep) {
    addThreeLights();
    moveMouse(625, 562.5f);
    imgui.hold("Light 1##marker");
    overlayFrame();
    moveMouse(700, 600);
    imgui.hold("Light 1##marker");
    overlayFrame();
    const LightRecord removed = lightList[0];
    SolmaraAddon::removeLightAsAStep(removed); // one step: "remove Light 1"
    overlayFrame();
    overlayFrame();
    EXPECT_EQ(lightList.size(), 2u);
    EXPECT_EQ(lightHistory.undoCount(), 1u);
    EXPECT_EQ(lightHistory.nextUndo(), "remove Light 1");
}

} // namespace
