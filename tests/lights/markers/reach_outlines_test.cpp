// Which lights' reach is outlined, and what bad values in a light make of its outline: only the picked
// light's until "Show what lights reach" asks for every light's; a light whose radius, angles or orientation
// cannot be used has no outline, nothing divides by zero on the way, and the other lights' outlines and
// every light's bytes stay as they were.

#include "lights/geometry/picture_projection.h"
#include "lights/markers/light_selection.h"
#include "lights/markers/reach_outlines.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using namespace SolmaraAddon;

// One stored step is 2^-17 m, so a metre is 131072 steps. A power of two keeps the test positions
// exact in both directions: 1.5 m is 196608 steps, 6 m is 786432.
constexpr float factor = 1.0f / 131072.0f;
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// Turns metres into the whole steps that a component's position holds, rounding to the nearest
// one, so a quotient just below a whole number is not cut down to the step before.
std::int32_t steps(float metres) {
    return static_cast<std::int32_t>(std::lround(metres / factor));
}

// A camera at the origin looking along the world's Y, and lights ahead of it.
class ReachOutlinesOfTheList : public testing::Test {
protected:
    // The zero-initialised camera stands at the origin, and the quaternion (x, y, z, w) with only
    // w set leaves it unturned. The pick lives outside the fixture, so it is cleared here and
    // again in TearDown; otherwise a light picked in one test would still count in the next.
    void SetUp() override {
        REDEngine::CameraSystem camera{};
        const float straight[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        std::memcpy(camera.orientation, straight, sizeof straight);
        view = *makePictureView(camera, 60.0f, FieldOfViewAxis::vertical, 1600.0f, 900.0f);
        forgetPickedLights();
    }
    void TearDown() override { forgetPickedLights(); }

    // A spot 6 m ahead shining down, a point light and an area light beside it.
    static REDEngine::entLightComponent light(std::int32_t type, float across) {
        REDEngine::entLightComponent component{};
        component.position[0] = steps(across);
        component.position[1] = steps(6.0f);
        component.position[2] = steps(1.0f);
        // A turn of -90 degrees about X, written as a quaternion: the half angle is -45 degrees,
        // so x is about -0.707 and w about 0.707. It carries the forward axis Y onto -Z.
        const float down[4] = {std::sin(-0.7853982f), 0.0f, 0.0f, std::cos(-0.7853982f)}; // Y turned to -Z
        std::memcpy(component.orientation, down, sizeof down);
        component.color[0] = 10;
        component.color[1] = 20;
        component.color[2] = 30;
        component.color[3] = 255;
        component.radius = 2.0f;
        component.lightType = type;
        component.innerAngle = 20.0f;
        component.outerAngle = 40.0f;
        component.areaRectangleSideA = 1.0f;
        component.areaRectangleSideB = 0.5f;
        component.sourceRadius = 0.1f;
        return component;
    }

    // The records point into the caller's vector, so that vector must outlive them and must not
    // grow. In return, a later change to a component is seen through its record without building
    // the list again. Ids start at 1: components[0] is light 1.
    std::vector<LightRecord> listOf(std::vector<REDEngine::entLightComponent>& components) {
        std::vector<LightRecord> records;
        for (std::size_t i = 0; i < components.size(); ++i) {
            LightRecord& record = records.emplace_back();
            record.component = &components[i];
            record.id = i + 1;
            record.number = static_cast<std::int32_t>(i + 1);
        }
        return records;
    }

    // Every call writes into the same outlines member with the fixture's view and factor. Whatever
    // a test wants to compare across two calls has to be copied out first, which pointsOf does.
    void describe(const std::vector<LightRecord>& records, bool everyLight,
                  ConeAngleReading reading = ConeAngleReading::fullOpening) {
        describeReachOutlines(records, view, factor, reading, everyLight, outlines);
    }

    std::vector<LightId> outlined() const {
        std::vector<LightId> ids;
        for (const ReachOutlines::Light& light : outlines.lights) {
            ids.push_back(light.id);
        }
        return ids;
    }

    // The picture points of one light's outline, in order.
    std::vector<std::array<float, 2>> pointsOf(LightId id) const {
        // Walks two levels of indices: a light names a range of runs, and each run a range of
        // points. The result is flat, so where one run ends and whether it is closed is not part
        // of a comparison. An id without an outline gives an empty list.
        std::vector<std::array<float, 2>> points;
        for (const ReachOutlines::Light& light : outlines.lights) {
            if (light.id != id) {
                continue;
            }
            for (std::size_t r = light.firstRun; r < light.firstRun + light.runCount; ++r) {
                const PicturePolylines::Run& run = outlines.lines.runs[r];
                for (std::size_t i = run.first; i < run.first + run.count; ++i) {
                    points.push_back({outlines.lines.points[i].x, outlines.lines.points[i].y});
                }
            }
        }
        return points;
    }

    PictureView view;
    ReachOutlines outlines;
};

TEST_F(ReachOutlinesOfTheList, AreThePickedLightsUntilEveryLightsIsAskedFor) {
    std::vector<REDEngine::entLightComponent> components = {light(1, -1.5f), light(0, 0.0f), light(2, 1.5f)};
    std::vector<LightRecord> records = listOf(components);
    describe(records, false);
    EXPECT_TRUE(outlines.lights.empty()) << "nothing picked, nothing outlined";

    pickLight(records[1]);
    describe(records, false);
    EXPECT_EQ(outlined(), (std::vector<LightId>{2}));
    // The colour is packed with color[0] in the lowest byte: 10, 20 and 30 are 0x0A, 0x14 and
    // 0x1E, under a top byte of 0xFF.
    EXPECT_EQ(outlines.lights[0].color, 0xFF1E140Au) << "in the light's colour";

    describe(records, true);
    EXPECT_EQ(outlined(), (std::vector<LightId>{1, 2, 3})) << "every light, in list order";
    // Being switched off does not remove a light from the outlines; it is still the first entry,
    // now carrying the flag.
    records[0].switchedOff = true;
    describe(records, true);
    EXPECT_TRUE(outlines.lights[0].switchedOff);

    describe(records, true, ConeAngleReading::halfOpening);
    const std::vector<std::array<float, 2>> halfOpenings = pointsOf(1);
    describe(records, true, ConeAngleReading::fullOpening);
    EXPECT_NE(pointsOf(1), halfOpenings) << "the reading of the angles shapes the cone";

    // Called directly because describe always passes the fixture's own factor. Every light is
    // asked for, so the empty result can only come from the factor of 0.
    describeReachOutlines(records, view, 0.0f, ConeAngleReading::fullOpening, true, outlines);
    EXPECT_TRUE(outlines.lights.empty()) << "without the coordinate factor the radius means nothing";
}

// One case: a sound light of the given type that spoil then damages in place.
struct BadLight {
    const char* name;
    std::int32_t type;
    std::function<void(REDEngine::entLightComponent&)> spoil;
    bool outlined; // whether the spoilt light still has an outline
};

// GoogleTest finds this by its name and argument type; without it, a failing case would be printed
// as raw bytes.
void PrintTo(const BadLight& testCase, std::ostream* out) {
    *out << testCase.name;
}

class BadValuesInALight : public ReachOutlinesOfTheList, public testing::WithParamInterface<BadLight> {};

TEST_P(BadValuesInALight, LeaveItWithoutAnOutlineDivideByNoZeroAndChangeNothingElse) {
    const BadLight& testCase = GetParam();
    std::vector<REDEngine::entLightComponent> components = {light(1, -1.5f), light(testCase.type, 1.0f)};
    std::vector<LightRecord> records = listOf(components);
    describe(records, true);
    const std::vector<std::array<float, 2>> goodBefore = pointsOf(1);
    // Without points here, the later comparison would hold trivially between two empty lists.
    ASSERT_FALSE(goodBefore.empty());

    testCase.spoil(components[1]);
    // Copied after the spoiling, so the bad value itself must survive too. Bytes are compared
    // because a NaN never equals itself as a float.
    std::array<unsigned char, sizeof(REDEngine::entLightComponent)> bytes[2];
    std::memcpy(bytes[0].data(), &components[0], sizeof components[0]);
    std::memcpy(bytes[1].data(), &components[1], sizeof components[1]);
    // Floating-point flags stay set until cleared, so this keeps earlier arithmetic from being
    // blamed. They are not cleared again below, and the second check therefore covers all three
    // descriptions.
    std::feclearexcept(FE_ALL_EXCEPT);
    describe(records, true);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO)) << "something was divided by zero";
    // fullOpening has to come last: goodBefore was taken with that reading, and the checks below
    // look at what the last pass left in outlines.
    for (const ConeAngleReading reading : {ConeAngleReading::halfOpening, ConeAngleReading::fullOpening}) {
        describe(records, true, reading);
    }
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO)) << "something was divided by zero";

    EXPECT_EQ(outlined(), testCase.outlined ? (std::vector<LightId>{1, 2}) : (std::vector<LightId>{1}));
    EXPECT_EQ(pointsOf(1), goodBefore) << "the other light's outline changed";
    for (const PicturePoint& point : outlines.lines.points) {
        ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
    }
    EXPECT_EQ(std::memcmp(bytes[0].data(), &components[0], sizeof components[0]), 0);
    EXPECT_EQ(std::memcmp(bytes[1].data(), &components[1], sizeof components[1]), 0) << "only read";
}

// A quaternion of length zero gives no direction and cannot be normalised without dividing by
// zero.
void zeroTurn(REDEngine::entLightComponent& light) {
    std::memset(light.orientation, 0, sizeof light.orientation);
}

// Types 0, 1 and 2 are the point, spot and area light. The last argument turns each case's name
// into the test's suffix, so names must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadValuesInALight,
    testing::Values(
        BadLight{"ANanRadius", 1, [](auto& l) { l.radius = nan; }, false},
        BadLight{"ANegativeRadius", 1, [](auto& l) { l.radius = -2.0f; }, false},
        BadLight{"ANegativeRadiusOfAPointLight", 0, [](auto& l) { l.radius = -2.0f; }, false},
        BadLight{"ANanRadiusOfAnAreaLight", 2, [](auto& l) { l.radius = nan; }, false},
        BadLight{"AZeroRadius", 0, [](auto& l) { l.radius = 0.0f; }, false},
        BadLight{"AnInfiniteRadius", 1, [](auto& l) { l.radius = infinity; }, false},
        // Far beyond the world: the end circle lies out of sight, the sides run out of the picture.
        BadLight{"AHugeRadius", 1, [](auto& l) { l.radius = 1.0e20f; }, true},
        BadLight{"TheLargestRadius", 1, [](auto& l) { l.radius = std::numeric_limits<float>::max(); }, true},
        BadLight{"AnOuterAngleOf0LightsNothing", 1,
                 [](auto& l) {
                     l.innerAngle = 0.0f;
                     l.outerAngle = 0.0f;
                 },
                 false},
        BadLight{"ANegativeAngleIs0", 1,
                 [](auto& l) {
                     // Taken as 0, these angles must end like the case above, with no outline.
                     l.innerAngle = -10.0f;
                     l.outerAngle = -20.0f;
                 },
                 false},
        // 179 degrees is the widest the editor offers: a cone that opens almost flat, drawn.
        BadLight{"AnglesOf179", 1,
                 [](auto& l) {
                     l.innerAngle = 179.0f;
                     l.outerAngle = 179.0f;
                 },
                 true},
        BadLight{"AnglesBeyond179CountAs179", 1, [](auto& l) { l.outerAngle = 1.0e30f; }, true},
        BadLight{"ANanOuterAngle", 1, [](auto& l) { l.outerAngle = nan; }, false},
        BadLight{"ANanInnerAngle", 1, [](auto& l) { l.innerAngle = nan; }, false},
        BadLight{"AnInfiniteAngle", 1, [](auto& l) { l.outerAngle = infinity; }, false},
        BadLight{"ANanAngleOfASpotCapsuleLeavesItsShape", 2,
                 [](auto& l) {
                     // The light stays an area light with usable sides, so the NaN angle must not
                     // cost it the outline of its shape.
                     l.spotlightCapsule = true;
                     l.outerAngle = nan;
                 },
                 true},
        BadLight{"AZeroQuaternion", 1, zeroTurn, false},
        BadLight{"AZeroQuaternionOfAnAreaLight", 2, zeroTurn, false},
        // A point light shines every way: its orientation is not needed.
        BadLight{"AZeroQuaternionOfAPointLight", 0, zeroTurn, true},
        BadLight{"ANanInTheQuaternion", 1, [](auto& l) { l.orientation[2] = nan; }, false},
        BadLight{"AnAreaLightWithoutSides", 2, [](auto& l) { l.areaRectangleSideB = 0.0f; }, false},
        BadLight{"ACapsuleWithoutARadius", 2,
                 [](auto& l) {
                     // Shape 1 selects the capsule. The rectangle's sides keep their good values,
                     // which must not stand in for the missing radius.
                     l.shape = 1;
                     l.sourceRadius = 0.0f;
                 },
                 false},
        BadLight{"ACapsuleOfANanLength", 2,
                 [](auto& l) {
                     // The source radius is still 0.1 here, so the length alone is what rules the
                     // outline out.
                     l.shape = 1;
                     l.capsuleLength = nan;
                 },
                 false},
        BadLight{"AnUnknownType", 7, [](auto&) {}, false},
        BadLight{"APositionAtTheCamera", 0, [](auto& l) { std::memset(l.position, 0, sizeof l.position); },
                 false}),
    [](const testing::TestParamInfo<BadLight>& testCase) { return std::string(testCase.param.name); });

} // namespace
