// What each light of the list looks like over the game picture.

#include "lights/markers/light_markers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

namespace {

using namespace SolmaraAddon;
using Kind = LightMarker::Kind;

constexpr std::int32_t point = 0, spot = 1, area = 2;
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// The camera at the origin looking along the world's Y with 90 degrees on a square picture of 1000 pixels:
// a light at (x, y, z) with y > 0 appears at (500 + 500 x / y, 500 - 500 z / y).
PictureView squareView() {
    REDEngine::CameraSystem camera{};
    camera.orientation[3] = 1.0f;
    const std::optional<PictureView> view =
        makePictureView(camera, 90.0f, FieldOfViewAxis::vertical, 1000, 1000);
    EXPECT_TRUE(view);
    return view.value_or(PictureView{});
}

// A quaternion turning by an angle about one world axis.
std::array<float, 4> turned(int axis, float radians) {
    std::array<float, 4> q{0.0f, 0.0f, 0.0f, std::cos(radians * 0.5f)};
    q[static_cast<std::size_t>(axis)] = std::sin(radians * 0.5f);
    return q;
}

constexpr float quarterTurn = 1.5707964f;
constexpr int aboutX = 0, aboutZ = 2;

class LightMarkers : public testing::Test {
protected:
    // A light of the list, numbered as it is added.
    LightRecord& add(FixedPointPosition position, std::int32_t type = point,
                     std::array<float, 4> orientation = {0.0f, 0.0f, 0.0f, 1.0f}) {
        REDEngine::entLightComponent& light = components.emplace_back();
        std::memcpy(light.position, position.data(), sizeof light.position);
        std::memcpy(light.orientation, orientation.data(), sizeof light.orientation);
        light.lightType = type;
        light.color[0] = 255;
        light.color[1] = 128;
        light.color[2] = 0;
        light.color[3] = 7; // never shown: markers are opaque
        LightRecord& record = lights.emplace_back();
        record.component = &light;
        record.number = static_cast<std::int32_t>(lights.size());
        return record;
    }

    std::vector<LightMarker> describe(float coordinateFactor = 0.5f) {
        std::vector<LightMarker> markers;
        describeLightMarkers(lights, squareView(), coordinateFactor, markers);
        return markers;
    }

    std::deque<REDEngine::entLightComponent> components{}; // stay where they are as lights are added
    std::vector<LightRecord> lights;
};

TEST_F(LightMarkers, AreDiscsInTheLightsColourWithTheirLabelAndDistanceWhereTheLightsAppear) {
    add({100, 400, -50});
    add({-200, 1000, 300}).switchedOff = true;

    const std::vector<LightMarker> markers = describe();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].component, lights[0].component);
    EXPECT_EQ(markers[0].label, "Light 1");
    EXPECT_EQ(markers[0].kind, Kind::disc);
    EXPECT_EQ(markers[0].color, 0xFF0080FFu); // R | G << 8 | B << 16, alpha 255 whatever the light holds
    EXPECT_FALSE(markers[0].hollow);
    EXPECT_FLOAT_EQ(markers[0].centre.x, 625.0f);
    EXPECT_FLOAT_EQ(markers[0].centre.y, 562.5f);
    EXPECT_FALSE(markers[0].directionLineEnd); // a point light shines every way
    ASSERT_TRUE(markers[0].distance);
    EXPECT_FLOAT_EQ(*markers[0].distance,
                    0.5f * std::sqrt(100.0f * 100.0f + 400.0f * 400.0f + 50.0f * 50.0f));

    EXPECT_EQ(markers[1].label, "Light 2");
    EXPECT_TRUE(markers[1].hollow); // switched off
    EXPECT_FLOAT_EQ(markers[1].centre.x, 400.0f);
    EXPECT_FLOAT_EQ(markers[1].centre.y, 350.0f);
}

TEST_F(LightMarkers, LeaveOutLightsStuckToTheCameraAtTheCameraOrWithoutAComponent) {
    add({0, 500, 0}).stickToCamera = true;
    add({0, 0, 0});
    add({0, 500, 0}).component = nullptr;
    add({10, 500, 0});
    const std::vector<LightMarker> markers = describe();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].number, 4);
}

// A light stuck to the camera at its place stands in the picture, beside the camera, and has its marker; one
// stuck in the lens has none.
TEST_F(LightMarkers, ShowALightThatFollowsTheCameraAtItsPlace) {
    LightRecord& inTheLens = add({0, 500, 0});
    inTheLens.stickToCamera = true;
    LightRecord& atItsPlace = add({100, 500, 0});
    atItsPlace.stickToCamera = true;
    atItsPlace.followAtItsPlace = true;
    add({0, 500, 0}).followAtItsPlace = true; // not stuck: a light like any other
    const std::vector<LightMarker> markers = describe();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].number, 2);
    EXPECT_EQ(markers[0].kind, LightMarker::Kind::disc);
    EXPECT_EQ(markers[1].number, 3);
}

TEST_F(LightMarkers, ShowALightBehindOrOutsideThePictureAsAnArrowOnTheEdgeTurningItsWay) {
    add({0, -400, 300});  // behind and above
    add({3000, 1000, 0}); // ahead, far to the right
    add({-500, 0, -500}); // beside, down to the left
    const std::vector<LightMarker> markers = describe();
    ASSERT_EQ(markers.size(), 3u);
    const struct {
        float x, y, wayX, wayY;
    } expected[] = {{500.0f, 0.0f, 0.0f, -1.0f},
                    {1000.0f, 500.0f, 1.0f, 0.0f},
                    {0.0f, 1000.0f, -std::sqrt(0.5f), std::sqrt(0.5f)}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(markers[i].label);
        EXPECT_EQ(markers[i].kind, Kind::edgeArrow);
        EXPECT_NEAR(markers[i].centre.x, expected[i].x, 1e-3f);
        EXPECT_NEAR(markers[i].centre.y, expected[i].y, 1e-3f);
        EXPECT_NEAR(markers[i].arrow.x, expected[i].wayX, 1e-6f);
        EXPECT_NEAR(markers[i].arrow.y, expected[i].wayY, 1e-6f);
        EXPECT_FALSE(markers[i].directionLineEnd);
        EXPECT_TRUE(markers[i].distance); // the tooltip names how far off it is
    }
}

TEST_F(LightMarkers, GiveSpotAndAreaLightsALineTheWayTheyShine) {
    const struct Case {
        const char* name;
        std::int32_t type;
        std::array<float, 4> orientation;
        FixedPointPosition position;
        std::optional<PicturePoint> lineEnd;
    } cases[] = {
        // Made at the camera, a spot shines the way it looked: straight away, a line of no length.
        {"SpotLookingAway", spot, {0.0f, 0.0f, 0.0f, 1.0f}, {0, 800, 0}, PicturePoint{500.0f, 500.0f}},
        {"SpotTurnedLeft", spot, turned(aboutZ, quarterTurn), {0, 800, 0}, PicturePoint{476.0f, 500.0f}},
        {"AreaFacingUp", area, turned(aboutX, quarterTurn), {0, 800, 0}, PicturePoint{500.0f, 476.0f}},
        // Off the middle, a light shining away from the camera points towards the middle of the picture.
        {"SpotOnTheRightLookingAway",
         spot,
         {0.0f, 0.0f, 0.0f, 1.0f},
         {400, 800, 0},
         PicturePoint{738.0f, 500.0f}},
        {"SpotWithANanOrientation", spot, {nan, 0.0f, 0.0f, 1.0f}, {0, 800, 0}, std::nullopt},
        {"AreaWithAZeroOrientation", area, {0.0f, 0.0f, 0.0f, 0.0f}, {0, 800, 0}, std::nullopt},
        {"PointTurnedLeft", point, turned(aboutZ, quarterTurn), {0, 800, 0}, std::nullopt},
        {"UnknownType", 7, turned(aboutZ, quarterTurn), {0, 800, 0}, std::nullopt},
    };
    for (const Case& testCase : cases) {
        add(testCase.position, testCase.type, testCase.orientation);
    }
    const std::vector<LightMarker> markers = describe();
    ASSERT_EQ(markers.size(), std::size(cases));
    for (std::size_t i = 0; i < markers.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(markers[i].kind, Kind::disc); // a bad orientation leaves the disc where the light is
        ASSERT_EQ(markers[i].directionLineEnd.has_value(), cases[i].lineEnd.has_value());
        if (cases[i].lineEnd) {
            EXPECT_NEAR(markers[i].directionLineEnd->x, cases[i].lineEnd->x, 1e-3f);
            EXPECT_NEAR(markers[i].directionLineEnd->y, cases[i].lineEnd->y, 1e-3f);
        }
    }
}

// The label is what the row shows: the name where the light has one. The marker knows its light by its
// identity and its place in the list, which the lights it leaves out do not shift.
TEST_F(LightMarkers, AreLabelledWithTheLightsNameAndKnowWhichLightOfTheListTheyStandFor) {
    add({0, 500, 0}).stickToCamera = true;
    add({10, 500, 0}).name = "Key light";
    add({20, 500, 0});
    for (std::size_t i = 0; i < lights.size(); ++i) {
        lights[i].id = 40 + i;
    }
    const std::vector<LightMarker> markers = describe();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].label, "Key light");
    EXPECT_EQ(markers[0].number, 2);
    EXPECT_EQ(markers[0].id, 41u);
    EXPECT_EQ(markers[0].place, 1u);
    EXPECT_EQ(markers[1].label, "Light 3");
    EXPECT_EQ(markers[1].id, 42u);
    EXPECT_EQ(markers[1].place, 2u);
}

TEST_F(LightMarkers, HaveNoDistanceWithoutAUsableCoordinateFactor) {
    add({0, 500, 0});
    for (const float factor : {0.0f, -1.0f, nan, std::numeric_limits<float>::infinity()}) {
        const std::vector<LightMarker> markers = describe(factor);
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_FALSE(markers[0].distance) << factor;
    }
}

TEST_F(LightMarkers, ReplaceWhatTheListHeldBefore) {
    add({0, 500, 0});
    std::vector<LightMarker> markers(3);
    describeLightMarkers(lights, squareView(), 0.5f, markers);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].label, "Light 1");
}

} // namespace
