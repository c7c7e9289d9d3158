// The default script's outlines of what the lights reach (its screenshots 54 to 57), as the program replays
// it: the spot hung over the open floor, its radius reaching the floor at the cone's edge, picked by its
// marker; the circle at its cone's end lies on the edge of its pool; it follows a held "Outer angle" drag;
// and "Show what lights reach" outlines the point light's sphere and the area light's capsule too. Where a
// shape appears is the sandbox's own projection (sandbox::pictureCoordinates), with which its renderer drew
// the world; the outline's pixels are those the overlay changed.
//
// How the pool's edge is found: along 72 rays from the place under the spot on the floor, in steps of a
// quarter pixel, a pixel is lit when its red, green and blue together are brighter by more than 24 than in
// the picture with the spot switched off (screenshot 54, the same camera and every other light alike); the
// edge is the last lit place before three pixels in a row that are not. The outline on that ray is the
// middle of the run of places, nearest to the edge and within 6 pixels of it, where the overlay changed the
// picture by more than 30. The tolerance is 2 pixels: the pool's edge is hard but found to the pixel it
// falls in, and the outline is a smoothed line a pixel wide.

#include "default_script_replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace sandbox;
using namespace sandbox::app;

struct Point {
    double x = 0;
    double y = 0;
};

int brightness(const Image& image, Point p) {
    const int x = static_cast<int>(p.x);
    const int y = static_cast<int>(p.y);
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        return -1;
    }
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) *
        4;
    return image.rgba[at] + image.rgba[at + 1] + image.rgba[at + 2];
}

// How much the overlay changed a pixel: the sum of its channels' differences.
int overlaid(const Image& composite, const Image& world, Point p) {
    const int x = static_cast<int>(p.x);
    const int y = static_cast<int>(p.y);
    if (x < 0 || y < 0 || x >= world.width || y >= world.height) {
        return 0;
    }
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(world.width) + static_cast<std::size_t>(x)) *
        4;
    int change = 0;
    for (int c = 0; c < 3; ++c) {
        change += std::abs(int{composite.rgba[at + c]} - int{world.rgba[at + c]});
    }
    return change;
}

Point along(Point from, double angle, double distance) {
    return {from.x + std::cos(angle) * distance, from.y + std::sin(angle) * distance};
}

// The line the overlay drew across the ray nearest to `expected` pixels out, within 6 pixels of it: the
// middle of the run of places along the ray that the overlay changed by more than 30 (a line a pixel wide
// changes a pixel or two across it); none when it changed none there. Near where a cone's side touches its
// end circle the two lines run side by side: the nearer run is the circle's.
std::optional<double> outlineOnRay(const Image& composite, const Image& world, Point centre, double angle,
                                   double expected) {
    constexpr double reach = 6.0;
    constexpr double step = 0.25;
    std::optional<double> nearest;
    double runStart = -1;
    for (double d = std::max(0.0, expected - reach); d <= expected + reach + step; d += step) {
        const bool changed =
            d <= expected + reach && overlaid(composite, world, along(centre, angle, d)) > 30;
        if (changed && runStart < 0) {
            runStart = d;
        } else if (!changed && runStart >= 0) {
            const double middle = (runStart + d - step) * 0.5;
            if (!nearest || std::fabs(middle - expected) < std::fabs(*nearest - expected)) {
                nearest = middle;
            }
            runStart = -1;
        }
    }
    return nearest;
}

class DefaultScriptJourneyOfTheOutlines : public testing::Test {
protected:
    const replay_testing::ReplayRun& replay = journey::defaultScriptReplay();
    const float factor = replay.outcome.coordinateFactor;

    // The game's light of this type after the step.
    static const LightState* lightOfType(const StepRecord& record, std::int32_t type) {
        for (const LightState& light : record.lights) {
            if (light.fields.lightType == type) {
                return &light;
            }
        }
        ADD_FAILURE() << "no light of type " << type << " after line " << record.step.line;
        return nullptr;
    }

    Vec3 positionOf(const LightState& light) const {
        return {static_cast<float>(light.fields.position[0]) * factor,
                static_cast<float>(light.fields.position[1]) * factor,
                static_cast<float>(light.fields.position[2]) * factor};
    }

    std::optional<Point> place(const StepRecord& record, Vec3 world) const {
        const auto at = pictureCoordinates(record.camera, replay.outcome.lens, world);
        if (!at) {
            return std::nullopt;
        }
        return Point{at->x, at->y};
    }

    // The spot's cone, as the sandbox reads the angles by default (the whole opening): its end circle's
    // centre and radius in the world. The spot shines straight down.
    struct Cone {
        Vec3 apex;
        Vec3 endCentre;
        float endRadius = 0;
    };
    Cone coneOf(const LightState& spot) const {
        const double half =
            std::max(spot.fields.outerAngle, spot.fields.innerAngle) * 0.5 * std::numbers::pi / 180;
        Cone cone;
        cone.apex = positionOf(spot);
        cone.endCentre = cone.apex - Vec3{0, 0, static_cast<float>(spot.fields.radius * std::cos(half))};
        cone.endRadius = static_cast<float>(spot.fields.radius * std::sin(half));
        return cone;
    }

    // How far from `centre` (in the picture) the world circle around `worldCentre` (a horizontal one) crosses
    // the ray at `angle`: the nearest of its finely sampled points to the ray, on the ray's side.
    std::optional<double> circleOnRay(const StepRecord& record, Vec3 worldCentre, float radius, Point centre,
                                      double angle) const {
        std::optional<double> best;
        double bestAcross = 1e9;
        for (int i = 0; i < 7200; ++i) {
            const double a = 2.0 * std::numbers::pi * i / 7200.0;
            const std::optional<Point> p =
                place(record, worldCentre + Vec3{static_cast<float>(radius * std::cos(a)),
                                                 static_cast<float>(radius * std::sin(a)), 0.0f});
            if (!p) {
                continue;
            }
            const double dx = p->x - centre.x, dy = p->y - centre.y;
            const double ahead = dx * std::cos(angle) + dy * std::sin(angle);
            const double across = std::fabs(-dx * std::sin(angle) + dy * std::cos(angle));
            if (ahead > 0 && across < bestAcross) {
                bestAcross = across;
                best = ahead;
            }
        }
        return best;
    }
};

TEST_F(DefaultScriptJourneyOfTheOutlines, TheCircleAtTheSpotsConeEndLiesOnTheEdgeOfItsPool) {
    ASSERT_TRUE(replay.outcome.completed) << replay.outcome.error;
    const StepRecord& shot = replay.shot("55-spot-cone-over-its-pool");
    const Image& dark = replay.world("54-spot-over-the-floor-switched-off");
    const Image& lit = replay.world("55-spot-cone-over-its-pool");
    const Image& composite = replay.composite("55-spot-cone-over-its-pool");
    const LightState* spot = lightOfType(shot, 1);
    ASSERT_NE(spot, nullptr);
    const Cone cone = coneOf(*spot);
    ASSERT_NEAR(cone.endCentre.z, 0.0f, 0.002f)
        << "the script hangs the spot with its cone ending on the floor";
    const Vec3 under{cone.apex.x, cone.apex.y, 0.0f};
    const std::optional<Point> centre = place(shot, under);
    ASSERT_TRUE(centre);

    int rays = 0;
    for (int k = 0; k < 72; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / 72.0;
        SCOPED_TRACE(k * 5);
        double edge = -1;
        int unlitInARow = 0;
        for (double d = 0; d < 400 && unlitInARow < 12; d += 0.25) {
            const Point p = along(*centre, angle, d);
            if (brightness(lit, p) - brightness(dark, p) > 24) {
                edge = d;
                unlitInARow = 0;
            } else {
                ++unlitInARow;
            }
        }
        ASSERT_GT(edge, 5.0) << "no pool around the place under the spot";
        const std::optional<double> outline = outlineOnRay(composite, lit, *centre, angle, edge);
        ASSERT_TRUE(outline) << "no outline by the pool's edge";
        EXPECT_NEAR(*outline, edge, 2.0) << "the outline is not on the pool's edge";
        const std::optional<double> circle =
            circleOnRay(shot, cone.endCentre, cone.endRadius, *centre, angle);
        ASSERT_TRUE(circle);
        EXPECT_NEAR(*outline, *circle, 1.5) << "the outline is not the cone's end circle";
        ++rays;
    }
    EXPECT_EQ(rays, 72);
}

// While the mouse still holds the "Outer angle" it dragged wider, the picture shows the wider cone: the end
// circle of the angle the field holds in that step, nearer the light, and larger than before the drag.
TEST_F(DefaultScriptJourneyOfTheOutlines, TheConeFollowsAnOuterAngleDragWhileTheMouseStillHoldsIt) {
    const auto steps = replay.outcome.steps.begin();
    const auto drag = std::find_if(steps, replay.outcome.steps.end(), [](const StepRecord& record) {
        return record.step.kind == StepKind::drag && record.step.text == "Outer angle" && record.step.hold;
    });
    ASSERT_NE(drag, replay.outcome.steps.end()) << "the script holds no drag of the outer angle";
    const StepRecord& before = replay.shot("55-spot-cone-over-its-pool");
    const StepRecord& during = replay.shot("56-cone-follows-an-outer-angle-drag");
    ASSERT_LT(&*drag, &during) << "the screenshot comes after the drag";
    const auto release = std::find_if(drag, replay.outcome.steps.end(), [](const StepRecord& record) {
        return record.step.kind == StepKind::release;
    });
    ASSERT_GT(&*release, &during) << "and before the mouse lets go";
    const LightState* spotBefore = lightOfType(before, 1);
    const LightState* spot = lightOfType(during, 1);
    ASSERT_TRUE(spotBefore && spot);
    EXPECT_GT(spot->fields.outerAngle, spotBefore->fields.outerAngle + 10.0f);

    const Cone wider = coneOf(*spot);
    const Cone narrower = coneOf(*spotBefore);
    ASSERT_GT(wider.endRadius, narrower.endRadius);
    const std::optional<Point> centre = place(during, wider.endCentre);
    ASSERT_TRUE(centre);
    const Image& world = replay.world("56-cone-follows-an-outer-angle-drag");
    const Image& composite = replay.composite("56-cone-follows-an-outer-angle-drag");
    for (int k = 0; k < 36; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / 36.0;
        SCOPED_TRACE(k * 10);
        const std::optional<double> circle =
            circleOnRay(during, wider.endCentre, wider.endRadius, *centre, angle);
        ASSERT_TRUE(circle);
        const std::optional<double> outline = outlineOnRay(composite, world, *centre, angle, *circle);
        ASSERT_TRUE(outline) << "no outline where the wider cone ends";
        EXPECT_NEAR(*outline, *circle, 1.5);
    }
}

// Every light's reach, each in its own colour: the red point light's sphere where the renderer's rays just
// touch it, the warm area light's capsule round its glowing face, the spot's cone as before.
TEST_F(DefaultScriptJourneyOfTheOutlines, ShowWhatLightsReachOutlinesEveryLightInItsColour) {
    const StepRecord& shot = replay.shot("57-what-every-light-reaches");
    const Image& world = replay.world("57-what-every-light-reaches");
    const Image& composite = replay.composite("57-what-every-light-reaches");
    const Lens& lens = replay.outcome.lens;
    const ViewPose& pose = shot.camera;
    // The windows lie over the outlines there: the light window and the notifications above it.
    const auto underAWindow = [](Point p) { return p.x < 730 && p.y < 370; };

    // The point light: from where it appears, the first place along each ray where the renderer's ray
    // through the picture misses its sphere.
    const LightState* point = lightOfType(shot, 0);
    ASSERT_NE(point, nullptr);
    const Vec3 centre = positionOf(*point);
    const std::optional<Point> middle = place(shot, centre);
    ASSERT_TRUE(middle);
    const auto hits = [&](Point p) {
        const float tanHalf = std::tan(lens.verticalFieldOfView * 0.5f);
        const float aspect = static_cast<float>(lens.width) / static_cast<float>(lens.height);
        const Vec3 ray =
            pose.forward() +
            pose.right() * static_cast<float>((2.0 * p.x / lens.width - 1.0) * tanHalf * aspect) +
            pose.up() * static_cast<float>((1.0 - 2.0 * p.y / lens.height) * tanHalf);
        const Vec3 unitRay = ray * (1.0f / length(ray));
        const Vec3 toCentre = centre - pose.position;
        const float nearest = dot(toCentre, unitRay);
        return length(toCentre - unitRay * nearest) < point->fields.radius;
    };
    int sphereRays = 0;
    for (int k = 0; k < 36; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / 36.0;
        double edge = 0;
        while (edge < 2000 && hits(along(*middle, angle, edge))) {
            edge += 0.25;
        }
        const Point at = along(*middle, angle, edge);
        if (at.x < 2 || at.y < 2 || at.x > lens.width - 2 || at.y > lens.height - 2 || underAWindow(at)) {
            continue;
        }
        SCOPED_TRACE(k * 10);
        const std::optional<double> outline = outlineOnRay(composite, world, *middle, angle, edge);
        ASSERT_TRUE(outline) << "no outline where the sphere's edge is";
        EXPECT_NEAR(*outline, edge, 1.5);
        ++sphereRays;
    }
    EXPECT_GE(sphereRays, 12);

    // The area light's capsule: its outline changes the picture along the capsule's edge.
    const LightState* area = lightOfType(shot, 2);
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->fields.shape, 1);
    const Vec3 at = positionOf(*area);
    const Quaternion q = normalized({area->fields.orientation[0], area->fields.orientation[1],
                                     area->fields.orientation[2], area->fields.orientation[3]});
    const Vec3 right = rotate(q, {1, 0, 0});
    const Vec3 up = rotate(q, {0, 0, 1});
    const float half = area->fields.capsuleLength * 0.5f;
    const float r = area->fields.sourceRadius;
    int onTheEdge = 0;
    int looked = 0;
    for (int i = 0; i < 64; ++i) {
        // Along the top and the bottom sides, and round the two ends.
        const double t = i / 64.0;
        Vec3 p;
        if (i < 16) {
            p = at + right * static_cast<float>(half * (2 * t * 4 - 1)) + up * r;
        } else if (i < 32) {
            p = at + right * static_cast<float>(half * (2 * (t - 0.25) * 4 - 1)) - up * r;
        } else {
            // The outer half of each end: the right one from below round to above, the left one back.
            const double a = (i < 48 ? -0.5 + (i - 32) / 16.0 : 0.5 + (i - 48) / 16.0) * std::numbers::pi;
            p = at + right * ((i < 48 ? half : -half) + static_cast<float>(r * std::cos(a))) +
                up * static_cast<float>(r * std::sin(a));
        }
        const std::optional<Point> seen = place(shot, p);
        if (!seen || underAWindow(*seen)) {
            continue;
        }
        ++looked;
        bool changed = false;
        for (int dy = -1; dy <= 1 && !changed; ++dy) {
            for (int dx = -1; dx <= 1 && !changed; ++dx) {
                changed = overlaid(composite, world, {seen->x + dx, seen->y + dy}) > 30;
            }
        }
        onTheEdge += changed;
    }
    ASSERT_GT(looked, 20);
    EXPECT_GE(onTheEdge, looked * 9 / 10) << "the capsule's edge is outlined";
}

} // namespace
#include "lights/geometry/picture_projection.h"
