// What the lights reach, drawn over the picture through the scripted ImGui table and the stand-in game, in
// the overlay frame's order (the markers, the light window, then the outlines): nothing drawn and nothing
// asked of the host until a light is picked or "Show what lights reach" is ticked; then the outlines on the
// draw list behind every window, after the light window; none while the lights are not shown in the
// picture; and an "Outer angle" held and dragged in the editor shows in the outline of the very frame that
// changes it.

#include "lights/light_window_fixture.h"

#include "lights/geometry/light_position.h"
#include "lights/markers/light_markers_overlay.h"
#include "lights/markers/light_selection.h"
#include "lights/markers/reach_outlines.h"
#include "lights/markers/reach_overlay.h"
#include "settings/published_picture_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using testing::Contains;
using testing::Not;

constexpr float pictureWidth = 1600.0f;
constexpr float pictureHeight = 900.0f;

class WhatTheLightsReach : public lights_testing::LightWindowInTheGame {
protected:
    void SetUp() override {
        LightWindowInTheGame::SetUp();
        REDEngine::CameraSystem& cameraSystem = game.cameraSystem();
        std::memset(cameraSystem.position, 0, sizeof cameraSystem.position);
        const float straight[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        std::memcpy(cameraSystem.orientation, straight, sizeof straight);
        pictureSettings.set(PictureSettings{});
        imgui.io().DisplaySize = {pictureWidth, pictureHeight};
        imgui.io().MousePos = {-1.0e30f, -1.0e30f};
        forgetPickedLights();
        resetWhatLightsReachForTesting();
    }
    void TearDown() override {
        forgetPickedLights();
        pictureSettings.set(PictureSettings{});
        resetLightMarkersForTesting();
        resetWhatLightsReachForTesting();
        LightWindowInTheGame::TearDown();
    }

    // A light of the list, in metres before the camera, shining down.
    LightRecord& addLightAt(float across, float ahead, float up, std::int32_t type) {
        REDEngine::entLightComponent* component = addLight();
        const float factor = game.coordinateFactor();
        writeLightPosition(*component, {static_cast<std::int32_t>(across / factor),
                                        static_cast<std::int32_t>(ahead / factor),
                                        static_cast<std::int32_t>(up / factor)});
        const float down[4] = {std::sin(-0.7853982f), 0.0f, 0.0f, std::cos(-0.7853982f)};
        std::memcpy(component->orientation, down, sizeof down);
        component->lightType = type;
        component->radius = 3.0f;
        component->color[0] = 255;
        component->color[1] = 128;
        component->color[2] = 0;
        return lightList.back();
    }

    // One overlay frame, in the order the add-on's overlay handler draws it.
    void overlayFrame() {
        frame([] {
            drawLightMarkers(nullptr, nullptr);
            drawLightListWindow();
            drawWhatLightsReach(nullptr);
        });
    }

    // The outlines the light list would have now, as the frame should have drawn them.
    ReachOutlines expectedOutlines(bool everyLight) {
        const host::imgui::ImVec2 picture = imgui.io().DisplaySize;
        const PictureView view = *lightMarkersView(nullptr, picture.x, picture.y);
        ReachOutlines outlines;
        describeReachOutlines(lightList, view, game.coordinateFactor(), pictureSettings.get().coneAngles,
                              everyLight, outlines);
        return outlines;
    }

    // Whether the frame drew exactly these outlines, point for point, on the list behind every window.
    ::testing::AssertionResult drew(const ReachOutlines& outlines) const {
        std::vector<sandbox::ScriptedPolyline> drawn = imgui.polylines();
        std::erase_if(drawn, [](const sandbox::ScriptedPolyline& polyline) { return !polyline.background; });
        if (drawn.size() != outlines.lines.runs.size()) {
            return ::testing::AssertionFailure()
                   << drawn.size() << " polylines drawn, " << outlines.lines.runs.size() << " expected";
        }
        for (std::size_t r = 0; r < drawn.size(); ++r) {
            const PicturePolylines::Run& run = outlines.lines.runs[r];
            if (drawn[r].points.size() != run.count ||
                (drawn[r].flags == gui::drawFlags::closed) != run.closed) {
                return ::testing::AssertionFailure() << "polyline " << r << " is not the run it should be";
            }
            for (std::size_t i = 0; i < run.count; ++i) {
                const PicturePoint& point = outlines.lines.points[run.first + i];
                if (drawn[r].points[i].x != point.x || drawn[r].points[i].y != point.y) {
                    return ::testing::AssertionFailure() << "polyline " << r << " point " << i << " differs";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    bool askedForTheBackground() const {
        const std::vector<std::string>& calls = imgui.transcript();
        return std::find(calls.begin(), calls.end(), "GetBackgroundDrawList") != calls.end();
    }
};

TEST_F(WhatTheLightsReach, AreOutlinedForThePickedLightThenEveryLightAndNoneWhileTheLightsAreHidden) {
    addLightAt(-1.0f, 6.0f, 1.0f, 1);
    addLightAt(1.5f, 7.0f, 0.5f, 0);
    const LightRecord& spot = lightList.front();
    overlayFrame();
    EXPECT_FALSE(askedForTheBackground()) << "nothing picked: the host is asked for nothing";
    EXPECT_TRUE(drew(ReachOutlines{}));

    pickLight(spot);
    overlayFrame();
    EXPECT_TRUE(drew(expectedOutlines(false)));
    EXPECT_EQ(expectedOutlines(false).lights.size(), 1u);
    const std::vector<std::string>& calls = imgui.transcript();
    const auto windowEnd = std::find(calls.begin(), calls.end(), "End");
    const auto lightWindowEnd = std::find(windowEnd + 1, calls.end(), "End");
    const auto background = std::find(calls.begin(), calls.end(), "GetBackgroundDrawList");
    EXPECT_LT(lightWindowEnd, background) << "drawn after the light window, behind every window";
    EXPECT_THAT(calls, Contains(testing::StartsWith("AddPolyline ")));
    EXPECT_THAT(calls, Contains(testing::HasSubstr("col=#ff8000e6")));       // the light's colour
    EXPECT_THAT(calls, Contains(testing::HasSubstr("col=#ff80006e")));       // the inner cone fainter
    EXPECT_THAT(calls, Contains(testing::HasSubstr("flags=1 thickness=1"))); // the end circle, closed

    pictureSettings.set(PictureSettings{true, 60.0f, FieldOfViewAxis::vertical, true});
    overlayFrame();
    EXPECT_TRUE(drew(expectedOutlines(true)));
    EXPECT_EQ(expectedOutlines(true).lights.size(), 2u);

    pictureSettings.set(PictureSettings{false, 60.0f, FieldOfViewAxis::vertical, true});
    overlayFrame();
    EXPECT_FALSE(askedForTheBackground());
    EXPECT_TRUE(imgui.polylines().empty()) << "no marker either";
    EXPECT_TRUE(game.calls().empty()) << "outlines only read the lights";
}

// Held and dragged, the editor's "Outer angle" changes the spot's field in the frame it is drawn, and the
// outline drawn after the window in that frame has the new cone: the frame the value changes, not the next.
TEST_F(WhatTheLightsReach, FollowAnOuterAngleDraggedInTheEditorInTheFrameItChanges) {
    LightRecord& spot = addLightAt(0.0f, 6.0f, 1.5f, 1);
    spot.component->outerAngle = 40.0f;
    pickLight(spot);
    spot.editorOpen = true;
    overlayFrame();
    const ReachOutlines before = expectedOutlines(false);
    ASSERT_TRUE(drew(before));

    for (const float outer : {55.0f, 70.0f, 90.0f}) {
        SCOPED_TRACE(outer);
        imgui.hold("Outer angle");
        imgui.setValue("Outer angle", outer);
        overlayFrame();
        ASSERT_EQ(spot.component->outerAngle, outer);
        const ReachOutlines now = expectedOutlines(false);
        EXPECT_TRUE(drew(now));
        EXPECT_NE(now.lines.points.size() == before.lines.points.size() &&
                      std::equal(now.lines.points.begin(), now.lines.points.end(),
                                 before.lines.points.begin(),
                                 [](const PicturePoint& a, const PicturePoint& b) {
                                     return a.x == b.x && a.y == b.y;
                                 }),
                  true)
            << "the outline did not change with the angle";
    }
    overlayFrame(); // let go: the edit becomes one step, the outline stays
    EXPECT_TRUE(drew(expectedOutlines(false)));
}

// Described again only when what they show changed, the outlines are in every frame what the lights and the
// view make now: after each change of any of it, the frame draws what a fresh description gives.
TEST_F(WhatTheLightsReach, AreWhatTheLightsAndTheViewMakeNowAfterEachChange) {
    addLightAt(-1.0f, 6.0f, 1.0f, 1);
    addLightAt(1.5f, 7.0f, 0.5f, 2);
    addLightAt(0.5f, 9.0f, 0.5f, 0);
    pickLight(lightList[0]);
    overlayFrame();
    ASSERT_TRUE(drew(expectedOutlines(false)));
    const float factor = game.coordinateFactor();
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"the camera moved",
         [&] { game.cameraSystem().position[0] += static_cast<std::int32_t>(0.2f / factor); }},
        {"the camera turned",
         [&] {
             const float turned[4] = {0.0f, 0.0f, 0.05f, 0.99875f};
             std::memcpy(game.cameraSystem().orientation, turned, sizeof turned);
         }},
        {"the picture's size",
         [&] {
             imgui.io().DisplaySize = {1280.0f, 720.0f};
         }},
        {"the radius", [&] { lightList[0].component->radius = 2.0f; }},
        {"the outer angle", [&] { lightList[0].component->outerAngle = 70.0f; }},
        {"the inner angle", [&] { lightList[0].component->innerAngle = 5.0f; }},
        {"the colour", [&] { lightList[0].component->color[1] = 10; }},
        {"the light moved", [&] { lightList[0].component->position[2] += 1000; }},
        {"the light turned", [&] { lightList[0].component->orientation[1] = 0.1f; }},
        {"switched off", [&] { lightList[0].switchedOff = true; }},
        {"another light picked", [&] { pickLight(lightList[1]); }},
        {"the area light's side", [&] { lightList[1].component->areaRectangleSideA = 2.5f; }},
        {"its shape", [&] { lightList[1].component->shape = 1; }},
        {"every light",
         [&] {
             pictureSettings.set(PictureSettings{true, 60.0f, FieldOfViewAxis::vertical, true});
         }},
        {"the point light's radius", [&] { lightList[2].component->radius = 1.0f; }},
        {"half openings",
         [&] {
             pictureSettings.set(PictureSettings{true, 60.0f, FieldOfViewAxis::vertical, true,
                                                 ConeAngleReading::halfOpening});
         }},
        {"the field of view",
         [&] {
             pictureSettings.set(PictureSettings{true, 45.0f, FieldOfViewAxis::vertical, true,
                                                 ConeAngleReading::halfOpening});
         }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        const ReachOutlines before = expectedOutlines(pictureSettings.get().showReach);
        change.make();
        overlayFrame();
        const ReachOutlines now = expectedOutlines(pictureSettings.get().showReach);
        EXPECT_TRUE(drew(now));
        EXPECT_FALSE(now.lines.points.size() == before.lines.points.size() &&
                     std::equal(now.lines.points.begin(), now.lines.points.end(), before.lines.points.begin(),
                                [](const PicturePoint& a, const PicturePoint& b) {
                                    return a.x == b.x && a.y == b.y;
                                }) &&
                     now.lights.size() == before.lights.size() &&
                     std::equal(now.lights.begin(), now.lights.end(), before.lights.begin(),
                                [](const ReachOutlines::Light& a, const ReachOutlines::Light& b) {
                                    return a.id == b.id && a.color == b.color &&
                                           a.switchedOff == b.switchedOff;
                                }))
            << "the case changes nothing the outlines show";
    }
}

} // namespace
