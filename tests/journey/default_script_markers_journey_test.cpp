// The default script's lights in the picture (its screenshots 28 to 35), as the program replays it: each
// marker disc on its light's glow, the red light dragged by its marker under the mouse at its depth and the
// floor lit where it went, Shift bringing the area light nearer, Esc putting the red light back, a click on
// a marker picking its light, arrows at the edge for the lights outside the picture, and no marker once
// "Show lights in the picture" is unticked. Where a light appears is the sandbox's own projection, with
// which its renderer drew the world.

#include "default_script_replay.h"
#include "sandbox/standins/world/view_pose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

using namespace sandbox;
using namespace sandbox::app;

constexpr const char* lightWindow = "Solmara Reshade Addon. By Pella & Dorvik.";

struct Point {
    double x = 0;
    double y = 0;
};

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Colour {
    int r = 0, g = 0, b = 0;
};

Colour pixel(const Image& image, int x, int y) {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) *
        4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
}

bool near(Colour a, Colour b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The middle of the pixels within `radius` of `around` that pass the test; none when none does.
template <typename Test>
std::optional<Point> centreOf(const Image& image, Point around, int radius, Test test) {
    double sumX = 0, sumY = 0;
    int count = 0;
    for (int y = std::max(0, static_cast<int>(around.y) - radius);
         y <= std::min(image.height - 1, static_cast<int>(around.y) + radius); ++y) {
        for (int x = std::max(0, static_cast<int>(around.x) - radius);
             x <= std::min(image.width - 1, static_cast<int>(around.x) + radius); ++x) {
            if (distance({x + 0.5, y + 0.5}, around) <= radius && test(x, y)) {
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++count;
            }
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return Point{sumX / count, sumY / count};
}

int brightness(Colour c) {
    return c.r + c.g + c.b;
}

class DefaultScriptJourneyOfTheMarkers : public testing::Test {
protected:
    const replay_testing::ReplayRun& replay = journey::defaultScriptReplay();
    const float factor = replay.outcome.coordinateFactor;

    // "Light N" of the light window: the N-th light the game holds, as they were loaded from the set.
    static const LightState& light(const StepRecord& record, int number) {
        static const LightState none;
        if (number < 1 || static_cast<std::size_t>(number) > record.lights.size()) {
            ADD_FAILURE() << "no light " << number << " after line " << record.step.line;
            return none;
        }
        return record.lights[static_cast<std::size_t>(number) - 1];
    }

    Vec3 positionOf(const LightState& state) const {
        return {static_cast<float>(state.fields.position[0]) * factor,
                static_cast<float>(state.fields.position[1]) * factor,
                static_cast<float>(state.fields.position[2]) * factor};
    }

    static Colour colourOf(const LightState& state) {
        return {state.fields.color[0], state.fields.color[1], state.fields.color[2]};
    }

    // Where the light appears after this step, by the sandbox's projection: the middle of its pixel.
    std::optional<Point> placeOf(const StepRecord& record, int number) const {
        const auto at = project(record.camera, replay.outcome.lens, positionOf(light(record, number)));
        if (!at) {
            return std::nullopt;
        }
        return Point{at->x + 0.5, at->y + 0.5};
    }

    float depthOf(const StepRecord& record, int number) const {
        return dot(positionOf(light(record, number)) - record.camera.position, record.camera.forward());
    }

    const StepRecord& stepBefore(const StepRecord& record) const { return *(&record - 1); }

    // The first drag of a marker with this label that let go of it.
    const StepRecord& markerDrag(const std::string& label) const {
        for (const StepRecord& record : replay.outcome.steps) {
            if (record.step.kind == StepKind::dragMarker && record.step.text == label && !record.step.hold) {
                return record;
            }
        }
        ADD_FAILURE() << "the script drags no marker of " << label;
        return replay.outcome.steps.front();
    }

    static int updatesOf(const StepRecord& record) {
        return static_cast<int>(
            std::count_if(record.calls.begin(), record.calls.end(),
                          [](const GameCall& call) { return call.kind == GameCallKind::update; }));
    }

    static bool shows(const StepRecord& record, const std::string& window) {
        return std::find(record.windows.begin(), record.windows.end(), window) != record.windows.end();
    }
};

// The glow is the light's emitter as the renderer draws it in the world picture: the middle of its brightest
// pixels within 20 pixels of where the light appears (the area light's glow, a wide capsule, reaches a few
// pixels from the red one's). The disc is the marker's fill in the picture with the overlay: the
// middle of the pixels of the light's own colour there. The disc's middle lies within 2 pixels of the
// glow's (a pixel of rounding in each, the disc's edge smoothed by Dear ImGui).
TEST_F(DefaultScriptJourneyOfTheMarkers, EachDiscSitsOnTheBrightestPixelsOfItsLightsGlow) {
    ASSERT_TRUE(replay.outcome.completed) << replay.outcome.error;
    const StepRecord& shot = replay.shot("28-lights-in-the-picture");
    const Image& world = replay.world("28-lights-in-the-picture");
    const Image& composite = replay.composite("28-lights-in-the-picture");
    constexpr int glowReach = 20;
    for (const int number : {1, 3}) { // the red point light and the warm area light; the spot is off
        SCOPED_TRACE(number);
        const std::optional<Point> appears = placeOf(shot, number);
        ASSERT_TRUE(appears);
        int brightest = 0;
        static_cast<void>(centreOf(world, *appears, glowReach, [&](int x, int y) {
            brightest = std::max(brightest, brightness(pixel(world, x, y)));
            return false;
        }));
        const std::optional<Point> glow = centreOf(world, *appears, glowReach, [&](int x, int y) {
            return brightness(pixel(world, x, y)) >= brightest - 3;
        });
        ASSERT_TRUE(glow);
        EXPECT_LE(distance(*glow, *appears), 2.0) << "the renderer's glow is where the light is";

        const Colour own = colourOf(light(shot, number));
        const std::optional<Point> disc = centreOf(composite, *glow, 8, [&](int x, int y) {
            return near(pixel(composite, x, y), own, 10) && !near(pixel(world, x, y), own, 10);
        });
        ASSERT_TRUE(disc) << "no disc of the light's colour on its glow";
        EXPECT_LE(distance(*disc, *glow), 2.0);
    }
}

// The drag keeps the depth along the camera's axis (a plane facing the camera), which is what "the same
// distance" is taken as: within 0.5 percent.
TEST_F(DefaultScriptJourneyOfTheMarkers,
       TheRedLightDraggedByItsMarkerIsUnderTheMouseAtItsDepthAndLightsTheFloorThere) {
    const StepRecord& drag = markerDrag("Light 1");
    const StepRecord& before = stepBefore(drag);
    const std::optional<Point> from = placeOf(before, 1);
    const std::optional<Point> to = placeOf(drag, 1);
    ASSERT_TRUE(from && to);
    EXPECT_LE(distance(*to, {from->x + drag.step.x, from->y + drag.step.y}), 1.5);
    EXPECT_NEAR(depthOf(drag, 1), depthOf(before, 1), 0.005f * depthOf(before, 1));

    EXPECT_EQ(updatesOf(drag), drag.step.frames) << "one update in each frame the mouse moved it";
    EXPECT_EQ(updatesOf(*(&drag + 1)), 0) << "none once it was let go";
    EXPECT_TRUE(shows(*(&drag + 1), "Edit light 1##")) << "letting go opened its editor";

    // The floor under the light, where it went and where it was.
    const StepRecord& shot = replay.shot("29-red-light-dragged-by-its-marker");
    const Vec3 now = positionOf(light(shot, 1));
    const Vec3 was = positionOf(light(before, 1));
    const auto floorNow = project(shot.camera, replay.outcome.lens, {now.x, now.y, 0.0f});
    const auto floorWas = project(shot.camera, replay.outcome.lens, {was.x, was.y, 0.0f});
    ASSERT_TRUE(floorNow && floorWas);
    const Image& beforeDrag = replay.world("28-lights-in-the-picture");
    const Image& afterDrag = replay.world("29-red-light-dragged-by-its-marker");
    const Rgb litBefore = beforeDrag.meanAround(floorNow->x, floorNow->y, 4);
    const Rgb litAfter = afterDrag.meanAround(floorNow->x, floorNow->y, 4);
    EXPECT_GT(litAfter.r, litBefore.r + 40.0);
    EXPECT_GT(litAfter.r - litBefore.r, litAfter.g - litBefore.g + 30.0);
    EXPECT_LT(afterDrag.meanAround(floorWas->x, floorWas->y, 4).r,
              beforeDrag.meanAround(floorWas->x, floorWas->y, 4).r - 40.0);
}

TEST_F(DefaultScriptJourneyOfTheMarkers, WithShiftTheAreaLightCameNearerAlongItsLineOfSight) {
    const StepRecord& drag = markerDrag("Light 3");
    ASSERT_TRUE(drag.step.shift);
    const StepRecord& before = stepBefore(drag);
    const Vec3 eye = before.camera.position;
    const double ratio =
        length(positionOf(light(drag, 3)) - eye) / length(positionOf(light(before, 3)) - eye);
    EXPECT_NEAR(ratio, std::exp2(-drag.step.y / 200.0), 0.005); // 200 pixels down halve the distance
    const std::optional<Point> from = placeOf(before, 3);
    const std::optional<Point> to = placeOf(drag, 3);
    ASSERT_TRUE(from && to);
    EXPECT_LE(distance(*from, *to), 1.5) << "it stays where it is in the picture";
    EXPECT_EQ(updatesOf(drag), drag.step.frames);
}

// The red light dragged away and held there, pictured so; then Esc with the button still down, and let go.
TEST_F(DefaultScriptJourneyOfTheMarkers, EscWhileTheMarkerIsHeldPutTheRedLightBackWithoutOpeningItsEditor) {
    const auto steps = replay.outcome.steps.begin();
    const auto held = std::find_if(steps, replay.outcome.steps.end(), [](const StepRecord& record) {
        return record.step.kind == StepKind::dragMarker && record.step.hold;
    });
    ASSERT_NE(held, replay.outcome.steps.end()) << "the script holds no marker after its drag";
    const StepRecord& before = stepBefore(*held);
    const auto escape = std::find_if(held, replay.outcome.steps.end(), [](const StepRecord& record) {
        return record.step.kind == StepKind::press && record.step.keyCode == 0x1B;
    });
    const auto release = std::find_if(held, replay.outcome.steps.end(), [](const StepRecord& record) {
        return record.step.kind == StepKind::release;
    });
    ASSERT_TRUE(escape < release && release != replay.outcome.steps.end()) << "Esc comes before letting go";

    const StepRecord& away = replay.shot("31-red-light-held-away-by-its-marker");
    EXPECT_NE(std::memcmp(light(away, 1).fields.position, light(before, 1).fields.position, 12), 0)
        << "while it is held the light stands where the drag took it";
    EXPECT_EQ(updatesOf(*held), held->step.frames) << "a move in each frame of the drag";
    EXPECT_FALSE(shows(away, "Edit light 1##"));

    EXPECT_EQ(std::memcmp(light(*escape, 1).fields.position, light(before, 1).fields.position, 12), 0);
    EXPECT_EQ(updatesOf(*escape), 1) << "one move back";
    EXPECT_EQ(updatesOf(*release), 0);
    EXPECT_FALSE(shows(*release, "Edit light 1##")) << "a drag put back opens no editor";

    // The picture held away is not the one before the drag; the picture after Esc is.
    const Image& a = replay.world("30-area-light-brought-nearer");
    const Image& heldAway = replay.world("31-red-light-held-away-by-its-marker");
    const Image& b = replay.world("32-esc-put-the-red-light-back");
    ASSERT_EQ(a.rgba.size(), b.rgba.size());
    const auto closeTo = [](std::uint8_t x, std::uint8_t y) { return std::abs(int{x} - int{y}) <= 1; };
    EXPECT_TRUE(std::equal(a.rgba.begin(), a.rgba.end(), b.rgba.begin(), closeTo));
    ASSERT_EQ(a.rgba.size(), heldAway.rgba.size());
    EXPECT_FALSE(std::equal(a.rgba.begin(), a.rgba.end(), heldAway.rgba.begin(), closeTo));
}

TEST_F(DefaultScriptJourneyOfTheMarkers, AClickOnTheSpotsMarkerOpenedItsEditorAndChangedNoLight) {
    const StepRecord& picked = replay.shot("33-spot-picked-by-its-marker");
    EXPECT_TRUE(shows(picked, "Edit light 2##"));
    EXPECT_TRUE(shows(picked, lightWindow));
    const StepRecord& before = replay.shot("32-esc-put-the-red-light-back");
    ASSERT_EQ(picked.lights.size(), before.lights.size());
    for (std::size_t i = 0; i < picked.lights.size(); ++i) {
        EXPECT_EQ(
            std::memcmp(&picked.lights[i].fields, &before.lights[i].fields, sizeof picked.lights[i].fields),
            0)
            << "light " << i + 1;
    }
}

// Each light outside the picture has an arrow at the picture's edge in its colour: pixels of that colour
// within 30 pixels of the edge that the world picture does not have there. The spot is off: its arrow is
// drawn at half strength, so it is looked for only where it is not under the light window.
TEST_F(DefaultScriptJourneyOfTheMarkers, LightsOutsideThePictureHaveAnArrowAtItsEdgeInTheirColour) {
    const StepRecord& shot = replay.shot("34-arrows-at-the-edge");
    const Image& world = replay.world("34-arrows-at-the-edge");
    const Image& composite = replay.composite("34-arrows-at-the-edge");
    int outside = 0;
    for (const int number : {1, 3}) {
        SCOPED_TRACE(number);
        if (placeOf(shot, number)) {
            continue;
        }
        ++outside;
        const Colour own = colourOf(light(shot, number));
        int edgePixels = 0;
        for (int y = 0; y < composite.height; ++y) {
            for (int x = 0; x < composite.width; ++x) {
                const bool nearTheEdge =
                    std::min({x, y, composite.width - 1 - x, composite.height - 1 - y}) < 30;
                edgePixels +=
                    nearTheEdge && near(pixel(composite, x, y), own, 6) && !near(pixel(world, x, y), own, 6);
            }
        }
        EXPECT_GE(edgePixels, 40);
    }
    EXPECT_EQ(outside, 2) << "the camera turned both lights out of the picture";
}

TEST_F(DefaultScriptJourneyOfTheMarkers, UntickedShowLightsInThePictureLeavesNoMarkerOnTheLights) {
    const StepRecord& hidden = replay.shot("35-markers-hidden");
    const Image& world = replay.world("35-markers-hidden");
    const Image& composite = replay.composite("35-markers-hidden");
    const Image& shownWorld = replay.world("28-lights-in-the-picture");
    const Image& shown = replay.composite("28-lights-in-the-picture");
    for (const int number : {1, 2, 3}) {
        SCOPED_TRACE(number);
        const std::optional<Point> at = placeOf(hidden, number);
        ASSERT_TRUE(at);
        const auto differs = [](const Image& a, const Image& b) {
            return [&a, &b](int x, int y) { return !near(pixel(a, x, y), pixel(b, x, y), 3); };
        };
        EXPECT_FALSE(centreOf(composite, *at, 8, differs(composite, world))) << "the overlay drew there";
        const std::optional<Point> before = placeOf(replay.shot("28-lights-in-the-picture"), number);
        ASSERT_TRUE(before);
        EXPECT_TRUE(centreOf(shown, *before, 8, differs(shown, shownWorld)))
            << "while shown, the marker was there";
    }
}

} // namespace
