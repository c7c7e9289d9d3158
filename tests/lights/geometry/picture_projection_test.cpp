// Where the lights appear in the game picture, checked against the sandbox's own projection, with which its
// renderer draws the world: the marker's centre lies within a pixel of it, and a light it does not see gets
// an arrow on the picture's edge that points the way to turn.

#include "lights/geometry/picture_projection.h"
#include "sandbox/standins/world/view_pose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using namespace SolmaraAddon;
using sandbox::Lens;
using sandbox::Vec3;
using sandbox::ViewPose;

// A power of two, so scaling by it only shifts a float's exponent and adds no rounding: 12.5 units
// are 1638400 steps.
constexpr float factor = 1.0f / 131072.0f; // world units per fixed-point step
constexpr auto vertical = FieldOfViewAxis::vertical;
constexpr auto horizontal = FieldOfViewAxis::horizontal;
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Works out the picture's geometry apart from the tested code, so that the cases and the sandbox's
// lens do not inherit a mistake from it.
struct Picture {
    float fieldOfViewDegrees = 60.0f;
    FieldOfViewAxis axis = vertical;
    int width = 1600;
    int height = 900;

    // The tangents of half the field of view up and across the picture, from the test's own geometry.
    float tanHalfHeight() const {
        // The angle may span either extent, and the tangent, not the angle, scales with the
        // picture's shape. For 90 degrees across 1600 x 900, tan 45 is 1, and 1 * 900 / 1600 gives
        // 0.5625, a vertical field of view of about 58.7 degrees.
        const float tanHalf = std::tan(radians(fieldOfViewDegrees) * 0.5f);
        return axis == vertical ? tanHalf : tanHalf * static_cast<float>(height) / static_cast<float>(width);
    }
    float tanHalfWidth() const {
        return tanHalfHeight() * static_cast<float>(width) / static_cast<float>(height);
    }

    // The sandbox's lens for this picture: it takes a vertical field of view only.
    Lens lens() const { return Lens{2.0f * std::atan(tanHalfHeight()), width, height}; }
};

// Where the light stands, in the camera's own axes: either in world units, or for a light ahead, across
// and up as fractions of the picture's half width and half height (±1 on its edges) at a depth.
struct Placement {
    // With inPictureUnits set, right and up hold fractions and forward holds the depth;
    // worldPosition tells the two readings apart by the flag.
    float right = 0, forward = 0, up = 0;
    bool inPictureUnits = false;

    static Placement world(float right, float forward, float up) { return {right, forward, up, false}; }
    static Placement picture(float across, float depth, float upward) {
        return {across, depth, upward, true};
    }
};

struct OracleCase {
    const char* name;
    float yaw = 0.3f, pitch = 0.0f, roll = 0.0f; // the camera, radians
    Picture picture;
    Placement light;
    // The test holds this against the sandbox's own answer, so a case that is placed wrongly fails
    // by itself instead of testing the wrong branch.
    bool seen = true; // whether the sandbox draws the light inside the picture
};

// GoogleTest finds this by the argument's type and prints the name in failures instead of the raw
// bytes.
void PrintTo(const OracleCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

ViewPose cameraPose(const OracleCase& testCase) {
    // The camera stands away from the origin, so a projection that forgot to subtract its position
    // would miss.
    ViewPose pose = ViewPose::looking({12.5f, -40.25f, 3.0f}, testCase.yaw, testCase.pitch);
    // Rolled about its own forward axis, after the yaw and the pitch.
    pose.orientation = sandbox::normalized(
        Tavo::hamiltonProduct(pose.orientation, sandbox::aboutAxis({0, 1, 0}, testCase.roll)));
    return pose;
}

Vec3 worldPosition(const ViewPose& pose, const Picture& picture, const Placement& light) {
    Vec3 offset{light.right, light.forward, light.up};
    if (light.inPictureUnits) {
        // At a given depth the half width of the view is the depth times its tangent, so a
        // fraction is multiplied by both. AheadRightAndUp at depth 8 lies 0.5 * 8 * 1.0264 = 4.11
        // units to the right and 0.3 * 8 * 0.5774 = 1.39 up.
        offset = {light.right * light.forward * picture.tanHalfWidth(), light.forward,
                  light.up * light.forward * picture.tanHalfHeight()};
    }
    return pose.position + pose.right() * offset.x + pose.forward() * offset.y + pose.up() * offset.z;
}

FixedPointPosition toSteps(Vec3 world) {
    return {sandbox::toFixedPoint(world.x, factor), sandbox::toFixedPoint(world.y, factor),
            sandbox::toFixedPoint(world.z, factor)};
}

Vec3 toWorld(const FixedPointPosition& steps) {
    return {static_cast<float>(steps[0]) * factor, static_cast<float>(steps[1]) * factor,
            static_cast<float>(steps[2]) * factor};
}

// The angle between two picture directions, in degrees.
double angleBetween(double ax, double ay, double bx, double by) {
    // The sine and cosine parts scale alike, so neither direction needs length 1. The result lies
    // between 0 and 180, whichever direction comes first.
    return std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180.0 / std::numbers::pi;
}

class ProjectionAgainstTheSandbox : public testing::TestWithParam<OracleCase> {};

TEST_P(ProjectionAgainstTheSandbox, PutsTheMarkerOnTheSandboxsPixelOrAnArrowTheWayToTurn) {
    const OracleCase& testCase = GetParam();
    const Picture& picture = testCase.picture;

    // The game holds the pose in its own encoding: both projections start from what it holds.
    REDEngine::CameraSystem camera{};
    sandbox::writePose(camera, cameraPose(testCase), factor);
    const ViewPose pose = sandbox::readPose(camera, factor);
    const FixedPointPosition light = toSteps(worldPosition(pose, picture, testCase.light));
    // Turned back from whole steps, so that the sandbox projects the same rounded place that the
    // tested code is given.
    const Vec3 lightWorld = toWorld(light);

    const std::optional<PictureView> view =
        makePictureView(camera, picture.fieldOfViewDegrees, picture.axis, static_cast<float>(picture.width),
                        static_cast<float>(picture.height));
    ASSERT_TRUE(view);
    const PictureProjection projection = projectOntoPicture(*view, toCameraSpace(*view, light));
    const auto pixel = sandbox::project(pose, picture.lens(), lightWorld);
    // Asked before the tested result is looked at, so that a wrong case is told apart from a wrong
    // projection.
    ASSERT_EQ(pixel.has_value(), testCase.seen) << "the case does not place the light as it says";

    if (testCase.seen) {
        ASSERT_EQ(projection.kind, PictureProjection::Kind::inPicture);
        // The sandbox names the pixel; its centre is half a pixel further.
        EXPECT_NEAR(projection.place.x, static_cast<float>(pixel->x) + 0.5f, 1.0f);
        EXPECT_NEAR(projection.place.y, static_cast<float>(pixel->y) + 0.5f, 1.0f);
        return;
    }

    ASSERT_EQ(projection.kind, PictureProjection::Kind::offPicture);
    const float width = static_cast<float>(picture.width);
    const float height = static_cast<float>(picture.height);
    const PicturePoint place = projection.place;
    const PicturePoint way = projection.direction;
    EXPECT_NEAR(std::hypot(way.x, way.y), 1.0f, 1e-5f);
    // On the edge, pointing out of the picture there.
    const bool onLeft = place.x<0.01f, onRight = place.x> width - 0.01f;
    // Picture y grows downwards, so the top is 0. A hundredth of a pixel allows for float rounding
    // on the edge.
    const bool onTop = place.y<0.01f, onBottom = place.y> height - 0.01f;
    EXPECT_TRUE(onLeft || onRight || onTop || onBottom) << place.x << ", " << place.y;
    // Each of these reads "if on this edge, then pointing out through it". In a corner two of them
    // apply together.
    EXPECT_TRUE(!onLeft || way.x < 0.0f);
    EXPECT_TRUE(!onRight || way.x > 0.0f);
    EXPECT_TRUE(!onTop || way.y < 0.0f);
    EXPECT_TRUE(!onBottom || way.y > 0.0f);

    // The way to turn is where the light lies across and up from the sandbox camera's line of sight.
    const Vec3 offset = lightWorld - pose.position;
    const double across = dot(offset, pose.right());
    const double upward = dot(offset, pose.up());
    // Up in the camera is minus y in the picture, hence the sign.
    EXPECT_LT(angleBetween(way.x, way.y, across, -upward), 0.5);

    // And a light ahead lies that way from the middle of a wider picture of the sandbox, one wide enough to
    // show it well away from the middle.
    const float depth = dot(offset, pose.forward());
    // However wide the lens, a light level with the camera or behind it cannot be shown, so this
    // second check is only for lights ahead.
    if (depth > 0.01f) {
        const float aspect = width / height;
        // The factor 1.5 puts the light two thirds of the way to an edge. Dividing across by the
        // aspect expresses it in half heights, so that the larger of the two decides.
        // FarOutsideAheadDownAndRight lies 15.4 right and 5.77 down at depth 5: the larger is
        // 8.66, the tangent 2.6, and the light lands near (1333, 650).
        const float tanHalfHeight =
            1.5f *
            std::max(std::fabs(static_cast<float>(upward)), std::fabs(static_cast<float>(across)) / aspect) /
            depth;
        const Lens wider{2.0f * std::atan(tanHalfHeight), picture.width, picture.height};
        const auto widerPixel = sandbox::project(pose, wider, lightWorld);
        ASSERT_TRUE(widerPixel);
        // Measured from the pixel's centre to the picture's middle. The light is at least 300
        // pixels out in these pictures, so a whole pixel's rounding turns the direction by less
        // than 0.2 degrees, well under the limit.
        const double fromMiddleX = widerPixel->x + 0.5 - width * 0.5;
        const double fromMiddleY = widerPixel->y + 0.5 - height * 0.5;
        EXPECT_LT(angleBetween(way.x, way.y, fromMiddleX, fromMiddleY), 0.5);
    }
}

std::vector<OracleCase> oracleCases() {
    const Picture usual; // 60 degrees vertical, 1600 x 900
    // The angle spans the width here, so this picture shows less in height than one with 90
    // degrees vertical.
    const Picture horizontal90{90.0f, horizontal, 1600, 900};
    const Picture wide{50.0f, vertical, 2560, 1080};
    // Taller than wide with the angle across it: 70 degrees across becomes about 102 degrees up
    // and down.
    const Picture tall{70.0f, horizontal, 900, 1600};
    using P = Placement;
    // Each edge has a case at 0.98 and one at 1.05 of the half extent, on the right at x 1584 and
    // 1640 of 1600. Lights beside or behind the camera are given in world units, since fractions
    // of the picture mean nothing there. BesideOnTheLeft has depth 0, which no perspective
    // division can handle.
    return {
        {"AheadInTheMiddle", 0.3f, 0.0f, 0.0f, usual, P::picture(0.0f, 10.0f, 0.0f)},
        {"AheadRightAndUp", 0.3f, 0.0f, 0.0f, usual, P::picture(0.5f, 8.0f, 0.3f)},
        {"AheadNear", 0.3f, 0.0f, 0.0f, usual, P::picture(-0.4f, 0.2f, -0.6f)},
        {"AheadFar", 0.3f, 0.0f, 0.0f, usual, P::picture(0.25f, 900.0f, 0.1f)},
        {"JustInsideTheRightEdge", 0.3f, 0.0f, 0.0f, usual, P::picture(0.98f, 6.0f, 0.0f)},
        {"JustInsideTheLeftEdge", 0.3f, 0.0f, 0.0f, usual, P::picture(-0.98f, 6.0f, 0.2f)},
        {"JustInsideTheTopEdge", 0.3f, 0.0f, 0.0f, usual, P::picture(0.1f, 6.0f, 0.98f)},
        {"JustInsideTheBottomEdge", 0.3f, 0.0f, 0.0f, usual, P::picture(-0.3f, 6.0f, -0.98f)},
        {"JustOutsideTheRightEdge", 0.3f, 0.0f, 0.0f, usual, P::picture(1.05f, 6.0f, 0.0f), false},
        {"JustOutsideTheLeftEdge", 0.3f, 0.0f, 0.0f, usual, P::picture(-1.05f, 6.0f, 0.2f), false},
        {"JustOutsideTheTopEdge", 0.3f, 0.0f, 0.0f, usual, P::picture(0.1f, 6.0f, 1.05f), false},
        {"JustOutsideTheBottomEdge", 0.3f, 0.0f, 0.0f, usual, P::picture(-0.3f, 6.0f, -1.05f), false},
        {"FarOutsideAheadDownAndRight", 0.3f, 0.0f, 0.0f, usual, P::picture(3.0f, 5.0f, -2.0f), false},
        {"BehindAndRight", 0.3f, 0.0f, 0.0f, usual, P::world(2.0f, -5.0f, 0.5f), false},
        {"BehindBelowAndLeft", 0.3f, 0.0f, 0.0f, usual, P::world(-1.0f, -3.0f, -2.0f), false},
        {"BesideOnTheLeft", 0.3f, 0.0f, 0.0f, usual, P::world(-4.0f, 0.0f, 0.0f), false},
        {"RolledAndPitchedAhead", 2.0f, -0.35f, 0.52f, usual, P::picture(0.4f, 6.0f, 0.6f)},
        {"RolledAndPitchedNearTheTopEdge", 2.0f, -0.35f, 0.52f, usual, P::picture(-0.5f, 4.0f, 0.97f)},
        {"RolledAndPitchedOutsideOnTheRight", 2.0f, -0.35f, 0.52f, usual, P::picture(1.2f, 4.0f, 0.3f),
         false},
        {"RolledAndPitchedBehind", 2.0f, -0.35f, 0.52f, usual, P::world(1.0f, -2.0f, 3.0f), false},
        {"PitchedSteeplyDownAhead", -1.0f, -1.2f, 0.0f, usual, P::picture(0.6f, 3.0f, -0.7f)},
        {"HorizontalFieldOfViewAhead", 0.3f, 0.0f, 0.0f, horizontal90, P::picture(0.7f, 5.0f, -0.6f)},
        {"HorizontalFieldOfViewAboveTheTop", 0.3f, 0.0f, 0.0f, horizontal90, P::picture(0.0f, 5.0f, 1.03f),
         false},
        {"WidePictureNearTheRightEdge", 0.3f, 0.0f, 0.0f, wide, P::picture(0.95f, 7.0f, -0.2f)},
        {"WidePictureOutsideOnTheRight", 0.3f, 0.0f, 0.0f, wide, P::picture(1.1f, 7.0f, -0.2f), false},
        {"TallPictureNearTheTop", 0.3f, 0.0f, 0.0f, tall, P::picture(0.3f, 7.0f, 0.95f)},
        {"TallPictureBelowTheBottom", 0.3f, 0.0f, 0.0f, tall, P::picture(0.3f, 7.0f, -1.1f), false},
    };
}

INSTANTIATE_TEST_SUITE_P(Poses, ProjectionAgainstTheSandbox, testing::ValuesIn(oracleCases()),
                         [](const testing::TestParamInfo<OracleCase>& testCase) {
                             // The name becomes part of the test's name, so it has to be unique
                             // and made of letters, digits and underscores.
                             return testCase.param.name;
                         });

// The values are copied in as they are, without normalising, so that NaN, zero and extreme
// quaternions reach the tested code untouched.
REDEngine::CameraSystem cameraAt(FixedPointPosition position, std::array<float, 4> orientation) {
    REDEngine::CameraSystem camera{};
    std::memcpy(camera.position, position.data(), sizeof camera.position);
    std::memcpy(camera.orientation, orientation.data(), sizeof camera.orientation);
    return camera;
}

constexpr std::array<float, 4> identity = {0.0f, 0.0f, 0.0f, 1.0f}; // looking along the world's Y

PictureProjection projected(const REDEngine::CameraSystem& camera, const FixedPointPosition& light) {
    const std::optional<PictureView> view = makePictureView(camera, 60.0f, vertical, 1600.0f, 900.0f);
    if (!view) {
        // ADD_FAILURE records the failure and goes on; an ASSERT would not compile in a function
        // that returns a value. The caller then gets a default projection.
        ADD_FAILURE() << "no view";
        return {};
    }
    return projectOntoPicture(*view, toCameraSpace(*view, light));
}

// Exactly behind, the light is neither across nor up from the line of sight, so no direction
// follows from its offset. The code has to settle on one, and this pins it to the middle of the
// right edge.
TEST(PictureProjection, ALightStraightBehindGetsAnArrowOnTheRightEdgeTurningRight) {
    const PictureProjection projection = projected(cameraAt({0, 0, 0}, identity), {0, -5000, 0});
    ASSERT_EQ(projection.kind, PictureProjection::Kind::offPicture);
    EXPECT_FLOAT_EQ(projection.place.x, 1600.0f);
    EXPECT_FLOAT_EQ(projection.place.y, 450.0f);
    EXPECT_FLOAT_EQ(projection.direction.x, 1.0f);
    EXPECT_FLOAT_EQ(projection.direction.y, 0.0f);
}

// The offset is zero in all three axes, so there is neither a pixel nor a direction, unlike
// straight behind, where turning still helps.
TEST(PictureProjection, ALightAtTheCameraItselfHasNoPlaceAndNoWayToTurn) {
    EXPECT_EQ(projected(cameraAt({70, -3, 9}, identity), {70, -3, 9}).kind, PictureProjection::Kind::none);
}

TEST(PictureProjection, TheWholeFixedPointRangeApartProjectsWithoutOverflow) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    // The two lie 4294967295 steps apart along Y, twice what a 32-bit difference can hold. Were it
    // to wrap round, the light would no longer lie straight ahead in the middle of the picture.
    const PictureProjection ahead =
        projected(cameraAt({lowest, lowest, lowest}, identity), {lowest, highest, lowest});
    ASSERT_EQ(ahead.kind, PictureProjection::Kind::inPicture);
    EXPECT_FLOAT_EQ(ahead.place.x, 800.0f);
    EXPECT_FLOAT_EQ(ahead.place.y, 450.0f);
    // The same distance the other way, with x and z also far off, so that the light lies behind
    // and to one side.
    const PictureProjection behind =
        projected(cameraAt({highest, highest, highest}, identity), {0, lowest, 0});
    EXPECT_EQ(behind.kind, PictureProjection::Kind::offPicture);
}

// Bad input from the game, the camera tools or the host: no view at all, so no light gets a marker.
struct BadInput {
    const char* name;
    // The defaults are all sound, so a refused case has to change only the one value it is about.
    std::array<float, 4> orientation = identity;
    float fieldOfView = 60.0f;
    float width = 1600.0f;
    float height = 900.0f;
    bool formsAView = false;
};

void PrintTo(const BadInput& testCase, std::ostream* out) {
    *out << testCase.name;
}

class PictureViewInput : public testing::TestWithParam<BadInput> {};

TEST_P(PictureViewInput, FormsAViewOnlyOfSoundInputAndThenPlacesALightAheadInThePicture) {
    const BadInput& input = GetParam();
    const REDEngine::CameraSystem camera = cameraAt({100, 200, -300}, input.orientation);
    const std::optional<PictureView> view =
        makePictureView(camera, input.fieldOfView, vertical, input.width, input.height);
    // A refused view ends the test here; the rest needs a view to project with.
    ASSERT_EQ(view.has_value(), input.formsAView);
    if (!view) {
        return;
    }
    // A light ahead along whatever way the camera looks lands inside the picture at finite pixels.
    const std::optional<std::array<double, 3>> forward = forwardAxis(input.orientation);
    ASSERT_TRUE(forward);
    // A thousand steps along the forward axis, rounded to whole steps. The narrowest field of view
    // is paired with the unturned camera, where this is exactly 1000 along Y, so rounding cannot
    // push the light out of that thin view.
    const FixedPointPosition light = {100 + static_cast<std::int32_t>(std::lround((*forward)[0] * 1000.0)),
                                      200 + static_cast<std::int32_t>(std::lround((*forward)[1] * 1000.0)),
                                      -300 + static_cast<std::int32_t>(std::lround((*forward)[2] * 1000.0))};
    const PictureProjection projection = projectOntoPicture(*view, toCameraSpace(*view, light));
    ASSERT_EQ(projection.kind, PictureProjection::Kind::inPicture);
    EXPECT_TRUE(std::isfinite(projection.place.x) && std::isfinite(projection.place.y));
    // The tolerance is a hundredth of the extent, so it also fits the picture of one pixel.
    EXPECT_NEAR(projection.place.x, input.width * 0.5f, 0.01f * input.width);
    EXPECT_NEAR(projection.place.y, input.height * 0.5f, 0.01f * input.height);
}

// The sound cases sit close to the limits: the squares of 1e-30 vanish in float and those of 3e38
// overflow it, yet both are turns. The refused ones each break a single value. At 180 degrees the
// half angle is 90, whose tangent has no finite value, while 179.999 still has one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureViewInput,
    testing::Values(
        BadInput{"Sound", identity, 60.0f, 1600.0f, 900.0f, true},
        BadInput{
            "AQuaternionOfAnyLengthIsNormalised", {0.0f, 0.0f, 3.0f, 3.0f}, 60.0f, 1600.0f, 900.0f, true},
        BadInput{"ATinyQuaternionIsNormalised", {1e-30f, 0.0f, 0.0f, 1e-30f}, 60.0f, 1600.0f, 900.0f, true},
        BadInput{
            "ASubnormalQuaternionIsNormalised", {0.0f, 0.0f, 1e-45f, 0.0f}, 60.0f, 1600.0f, 900.0f, true},
        BadInput{"AHugeQuaternionIsNormalised", {0.0f, 3e38f, 0.0f, 3e38f}, 60.0f, 1600.0f, 900.0f, true},
        BadInput{"ANarrowFieldOfView", identity, 0.001f, 1600.0f, 900.0f, true},
        BadInput{"AFieldOfViewJustBelow180", identity, 179.999f, 1600.0f, 900.0f, true},
        BadInput{"APictureOfOnePixel", identity, 60.0f, 1.0f, 1.0f, true},
        BadInput{"QuaternionXIsNan", {nan, 0.0f, 0.0f, 1.0f}},
        BadInput{"QuaternionYIsInfinite", {0.0f, infinity, 0.0f, 1.0f}},
        BadInput{"QuaternionZIsMinusInfinity", {0.0f, 0.0f, -infinity, 1.0f}},
        BadInput{"QuaternionWIsNan", {0.0f, 0.0f, 0.0f, nan}},
        BadInput{"AZeroQuaternion", {0.0f, 0.0f, 0.0f, 0.0f}},
        BadInput{"ANegativeZeroQuaternion", {-0.0f, -0.0f, -0.0f, -0.0f}},
        BadInput{"AFieldOfViewOfZero", identity, 0.0f}, BadInput{"AFieldOfViewOf180", identity, 180.0f},
        BadInput{"AFieldOfViewOfNan", identity, nan}, BadInput{"ANegativeFieldOfView", identity, -30.0f},
        BadInput{"AFieldOfViewAbove180", identity, 270.0f},
        BadInput{"AnInfiniteFieldOfView", identity, infinity},
        BadInput{"ADisplayWidthOfZero", identity, 60.0f, 0.0f, 900.0f},
        BadInput{"ADisplayHeightOfZero", identity, 60.0f, 1600.0f, 0.0f},
        BadInput{"ADisplayWidthOfNan", identity, 60.0f, nan, 900.0f},
        BadInput{"ADisplayHeightOfNan", identity, 60.0f, 1600.0f, nan},
        BadInput{"ANegativeDisplayWidth", identity, 60.0f, -1600.0f, 900.0f},
        BadInput{"AnInfiniteDisplayHeight", identity, 60.0f, 1600.0f, infinity}),
    [](const testing::TestParamInfo<BadInput>& testCase) { return testCase.param.name; });

TEST(PictureProjection, TheFieldOfViewSpansTheChosenExtentOfThePicture) {
    // 90 degrees: a light 45 degrees off the line of sight lies on the edge of the extent it spans.
    const REDEngine::CameraSystem camera = cameraAt({0, 0, 0}, identity);
    const std::optional<PictureView> spanningHeight =
        makePictureView(camera, 90.0f, vertical, 1600.0f, 900.0f);
    const std::optional<PictureView> spanningWidth =
        makePictureView(camera, 90.0f, horizontal, 1600.0f, 900.0f);
    ASSERT_TRUE(spanningHeight && spanningWidth);
    // The tangent is 1 over the half height, so 999 up at 1000 ahead lies 0.999 of the way to the
    // top: 450 * (1 - 0.999) = 0.45. At 1000 up it would lie on the edge itself.
    const PictureProjection top =
        projectOntoPicture(*spanningHeight, toCameraSpace(*spanningHeight, {0, 1000, 999}));
    ASSERT_EQ(top.kind, PictureProjection::Kind::inPicture);
    EXPECT_NEAR(top.place.y, 0.45f, 0.01f);
    // The same across the width: 800 * (1 + 0.999) = 1599.2.
    const PictureProjection right =
        projectOntoPicture(*spanningWidth, toCameraSpace(*spanningWidth, {999, 1000, 0}));
    ASSERT_EQ(right.kind, PictureProjection::Kind::inPicture);
    EXPECT_NEAR(right.place.x, 1599.2f, 0.01f);
}

struct FieldOfViewChoice {
    const char* name;
    std::optional<float> inTheBlock; // nothing: the camera tools are not connected
    float chosen;
};

void PrintTo(const FieldOfViewChoice& testCase, std::ostream* out) {
    *out << testCase.name;
}

class PictureFieldOfView : public testing::TestWithParam<FieldOfViewChoice> {};

TEST_P(PictureFieldOfView, IsTheCameraToolsOwnWhileUsableElseTheSetting) {
    // Differs from every value the cases put in the block, so the result shows which source was
    // chosen.
    constexpr float setting = 72.5f;
    std::vector<std::uint8_t> block(8192, 0);
    // A null pointer is how the tested function is told that the tools are not connected.
    const std::uint8_t* connected = nullptr;
    if (GetParam().inTheBlock) {
        // The field of view is read from byte 4 of the block. The rest stays zero, as does this
        // value when the tools have only just connected.
        std::memcpy(block.data() + 4, &*GetParam().inTheBlock, sizeof(float));
        connected = block.data();
    }
    EXPECT_EQ(pictureFieldOfView(connected, setting), GetParam().chosen);
}

// Both limits, 1 and 179, are accepted as they are. What lies beyond them, or is no finite number,
// falls back to the setting. This is narrower than what makePictureView takes, which forms a view
// at 0.001 and at 179.999.
INSTANTIATE_TEST_SUITE_P(Blocks, PictureFieldOfView,
                         testing::Values(FieldOfViewChoice{"NotConnected", std::nullopt, 72.5f},
                                         FieldOfViewChoice{"ConnectedWith75", 75.0f, 75.0f},
                                         FieldOfViewChoice{"ConnectedWithOneDegree", 1.0f, 1.0f},
                                         FieldOfViewChoice{"ConnectedWith179", 179.0f, 179.0f},
                                         FieldOfViewChoice{"JustConnectedAndStillZero", 0.0f, 72.5f},
                                         FieldOfViewChoice{"BelowOneDegree", 0.5f, 72.5f},
                                         FieldOfViewChoice{"Above179", 179.5f, 72.5f},
                                         FieldOfViewChoice{"OneEighty", 180.0f, 72.5f},
                                         FieldOfViewChoice{"Negative", -60.0f, 72.5f},
                                         FieldOfViewChoice{"Nan", nan, 72.5f},
                                         FieldOfViewChoice{"Infinite", infinity, 72.5f}),
                         [](const testing::TestParamInfo<FieldOfViewChoice>& testCase) {
                             return testCase.param.name;
                         });

struct Rounding {
    double steps;
    // Empty when the steps round to a place outside the 32-bit range.
    std::optional<std::int32_t> position;
};

TEST(FixedPointPositions, RoundToTheNearestStepAndRefuseWhatLiesOutsideTheRange) {
    // The limits apply to the rounded value: 2147483647.4 rounds down to the largest position,
    // while 2147483647.5 would become 2147483648, one too many. At the other end -2147483648.4
    // still fits and -2147483648.5 does not. Values such as 1e300 and NaN must be refused before a
    // conversion to an integer, which would be undefined for them.
    const Rounding cases[] = {
        {0.4, 0},
        {1.5, 2},
        {-1.5, -2},
        {2147483647.4, 2147483647},
        {2147483647.5, std::nullopt},
        {-2147483648.4, std::numeric_limits<std::int32_t>::min()},
        {-2147483648.5, std::nullopt},
        {1e300, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {-std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const Rounding& testCase : cases) {
        // The value goes in the middle axis with zeros on both sides, so it alone decides whether
        // the whole position is refused.
        const std::optional<FixedPointPosition> position = toFixedPointPosition({0.0, testCase.steps, 0.0});
        ASSERT_EQ(position.has_value(), testCase.position.has_value()) << testCase.steps;
        if (position) {
            EXPECT_EQ((*position)[1], *testCase.position) << testCase.steps;
        }
    }
}

} // namespace
