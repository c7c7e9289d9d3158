// Moving a light by its marker: it stays under the mouse at its depth, Shift moves it along the line of
// sight, and Esc puts its position back. Where it ends up is checked with the sandbox's own projection.

#include "lights/geometry/light_position.h"
#include "lights/markers/marker_drag.h"
#include "sandbox/standins/world/view_pose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using namespace SolmaraAddon;
using sandbox::Lens;
using sandbox::Vec3;
using sandbox::ViewPose;

// Checks that a light dragged by its marker ends where the mouse and the motion say it should.
// Scene sets up a game camera, derives from it both the PictureView given to the drag functions
// and a separate sandbox pose and lens, and the tests measure results only through the latter, so
// a mistake in the view's geometry cannot confirm itself. A drag starts with beginMarkerDrag and
// is then fed one mouse place per frame together with the light's current position; an empty
// result means the light stays where it is. The MarkerDrag carries state between those calls, so
// their order matters.
constexpr float factor = 1.0f / 131072.0f;
// The middle of the picture is (800, 450), the place several cases use because a light there has
// no sideways or upward offset from the line the camera looks along.
constexpr int width = 1600, height = 900;

// Angles are in radians except the field of view, which is in degrees. A test case that gives {}
// gets these defaults, and one that gives only the first values keeps the defaults for the rest.
struct Camera {
    float yaw = 0.3f, pitch = 0.0f, roll = 0.0f;
    float fieldOfViewDegrees = 60.0f;
    FieldOfViewAxis axis = FieldOfViewAxis::vertical;
};

// The game camera with the sandbox's pose for it, as the game holds it, and the view of it.
struct Scene {
    REDEngine::CameraSystem camera{};
    ViewPose pose;
    PictureView view;
    Lens lens;

    // The order matters: the camera must hold the pose before the pose is read back and the view
    // is made from it. A camera that gives no view makes value() throw, which fails the test at
    // once.
    explicit Scene(const Camera& setup) {
        ViewPose wanted = ViewPose::looking({-3.0f, 7.5f, 1.75f}, setup.yaw, setup.pitch);
        // Multiplied on the right, the roll turns about the camera's own forward axis, so the
        // picture tilts but the camera still looks the way yaw and pitch say.
        wanted.orientation = sandbox::normalized(
            Tavo::hamiltonProduct(wanted.orientation, sandbox::aboutAxis({0, 1, 0}, setup.roll)));
        sandbox::writePose(camera, wanted, factor);
        // Reading the pose back instead of keeping the wanted one gives it the rounding of the
        // stored fixed-point position, so the checks and the view start from the same camera.
        pose = sandbox::readPose(camera, factor);
        view = makePictureView(camera, setup.fieldOfViewDegrees, setup.axis, width, height).value();
        // Degrees times pi / 360 is half the angle in radians: 60 degrees gives tan 30 degrees,
        // about 0.577.
        float tanHalfHeight = std::tan(setup.fieldOfViewDegrees * 3.14159265f / 360.0f);
        // The lens wants a vertical angle, so a horizontal one is converted through the picture's
        // shape: 90 degrees across gives 1 * 900 / 1600 = 0.5625, a vertical angle of about 58.7
        // degrees.
        if (setup.axis == FieldOfViewAxis::horizontal) {
            tanHalfHeight *= static_cast<float>(height) / static_cast<float>(width);
        }
        lens = Lens{2.0f * std::atan(tanHalfHeight), width, height};
    }

    // A light at this place of the picture and this depth, by the sandbox's geometry.
    FixedPointPosition lightAt(PicturePoint place, float depth) const {
        const float tanHalfHeight = std::tan(lens.verticalFieldOfView * 0.5f);
        const float tanHalfWidth = tanHalfHeight * static_cast<float>(width) / static_cast<float>(height);
        // Maps 0..width to -1..1 and scales by half the picture's width at this depth. With the
        // default camera, x = 1200 at depth 10 gives 0.5 * 1.026 * 10, about 5.13 units to the
        // right.
        const float across = (2.0f * place.x / width - 1.0f) * tanHalfWidth * depth;
        // The signs are swapped compared with the line above because y grows downwards in the
        // picture while up is positive in the world.
        const float upward = (1.0f - 2.0f * place.y / height) * tanHalfHeight * depth;
        const Vec3 world =
            pose.position + pose.right() * across + pose.forward() * depth + pose.up() * upward;
        // One world unit is 131072 fixed-point steps, so rounding moves the light by far less than
        // the tolerances of the checks.
        return {sandbox::toFixedPoint(world.x, factor), sandbox::toFixedPoint(world.y, factor),
                sandbox::toFixedPoint(world.z, factor)};
    }

    Vec3 offsetOf(const FixedPointPosition& light) const {
        const Vec3 world{static_cast<float>(light[0]) * factor, static_cast<float>(light[1]) * factor,
                         static_cast<float>(light[2]) * factor};
        return world - pose.position;
    }
    // Depth is measured along the camera's forward direction, which a move across the picture must
    // keep; distanceOf is the straight length, which such a move may change.
    float depthOf(const FixedPointPosition& light) const { return dot(offsetOf(light), pose.forward()); }
    float distanceOf(const FixedPointPosition& light) const { return sandbox::length(offsetOf(light)); }

    std::optional<sandbox::PixelPosition> pixelOf(const FixedPointPosition& light) const {
        return sandbox::project(pose, lens, pose.position + offsetOf(light));
    }
};

// A failed ASSERT leaves only this function, so the calling test goes on with its remaining
// checks.
void expectUnder(const Scene& scene, const FixedPointPosition& light, PicturePoint place) {
    const auto pixel = scene.pixelOf(light);
    ASSERT_TRUE(pixel) << "not in the picture";
    // The half goes from a pixel's index to its centre. The tolerance of one pixel leaves room for
    // the projection giving whole pixels and for fixed-point rounding.
    EXPECT_NEAR(static_cast<float>(pixel->x) + 0.5f, place.x, 1.0f);
    EXPECT_NEAR(static_cast<float>(pixel->y) + 0.5f, place.y, 1.0f);
}

struct PlaneDrag {
    const char* name;
    Camera camera;
    PicturePoint light; // where the light appears when grabbed
    float depth;        // world units
    PicturePoint grab;  // where on its marker the mouse holds it, from its centre
    PicturePoint to;    // where the mouse ends
};

// GoogleTest finds this by its name and parameter type, and failure messages then show the case's
// name instead of its raw bytes.
void PrintTo(const PlaneDrag& testCase, std::ostream* out) {
    *out << testCase.name;
}

class DraggingAMarker : public testing::TestWithParam<PlaneDrag> {};

TEST_P(DraggingAMarker, KeepsTheGrabbedPointUnderTheMouseAtTheLightsDepth) {
    const PlaneDrag& testCase = GetParam();
    const Scene scene(testCase.camera);
    const FixedPointPosition start = scene.lightAt(testCase.light, testCase.depth);
    const PicturePoint grabbedAt = {testCase.light.x + testCase.grab.x, testCase.light.y + testCase.grab.y};

    std::optional<MarkerDrag> drag =
        beginMarkerDrag(scene.view, start, grabbedAt, DragMotion::acrossThePicture);
    ASSERT_TRUE(drag);
    const std::optional<FixedPointPosition> moved =
        dragMarker(*drag, scene.view, start, testCase.to, DragMotion::acrossThePicture);
    ASSERT_TRUE(moved);

    // The offset between mouse and centre must survive the move. HeldBesideItsCentre grabs a light
    // at (300, 200) by (305, 196), so with the mouse at (1300, 700) its centre belongs at (1295,
    // 704).
    expectUnder(scene, *moved, {testCase.to.x - testCase.grab.x, testCase.to.y - testCase.grab.y});
    EXPECT_NEAR(scene.depthOf(*moved), scene.depthOf(start), 0.005f * scene.depthOf(start));

    // However many frames the mouse takes to get there, the light ends in the same place.
    std::optional<MarkerDrag> slower =
        beginMarkerDrag(scene.view, start, grabbedAt, DragMotion::acrossThePicture);
    ASSERT_TRUE(slower);
    FixedPointPosition current = start;
    for (int frame = 1; frame <= 7; ++frame) {
        // In the seventh frame this is exactly 1, so the last mouse place equals testCase.to
        // without rounding and the exact comparison below is fair.
        const float along = static_cast<float>(frame) / 7.0f;
        const PicturePoint mouse = {grabbedAt.x + (testCase.to.x - grabbedAt.x) * along,
                                    grabbedAt.y + (testCase.to.y - grabbedAt.y) * along};
        if (const auto step = dragMarker(*slower, scene.view, current, mouse, DragMotion::acrossThePicture)) {
            current = *step;
        }
    }
    // Exact equality, not nearness: the rounding of the six steps on the way must not add up in
    // the final position.
    EXPECT_EQ(current, *moved);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Drags, DraggingAMarker,
    testing::Values(
        PlaneDrag{"AFewPixelsFromTheMiddle", {}, {800, 450}, 10.0f, {0, 0}, {812, 441}},
        PlaneDrag{"FromTheMiddleToACorner", {}, {800, 450}, 10.0f, {0, 0}, {40, 860}},
        PlaneDrag{"HeldBesideItsCentre", {}, {300, 200}, 6.0f, {5, -4}, {1300, 700}},
        PlaneDrag{"ANearLight", {}, {1000, 300}, 0.3f, {-3, 2}, {500, 600}},
        PlaneDrag{"AFarLight", {}, {700, 500}, 800.0f, {2, 2}, {1500, 100}},
        PlaneDrag{"UnderARolledAndPitchedCamera", {2.0f, -0.4f, 0.6f}, {900, 400}, 5.0f, {1, -1}, {200, 800}},
        PlaneDrag{"WithAHorizontalFieldOfView",
                  {0.3f, 0.2f, 0.0f, 90.0f, FieldOfViewAxis::horizontal},
                  {400, 700},
                  4.0f,
                  {0, 3},
                  {1450, 120}}),
    [](const testing::TestParamInfo<PlaneDrag>& testCase) { return testCase.param.name; });

// The expected ratio is 2 to the power of pixelsUp / 200: 100 pixels give the square root of 2,
// and -1400 give 2^-7 = 0.0078125. A power stays above zero, so the light gets nearer without
// reaching the camera.
struct SightDrag {
    const char* name;
    float pixelsUp;
    float distanceRatio;
};

void PrintTo(const SightDrag& testCase, std::ostream* out) {
    *out << testCase.name;
}

class DraggingAlongTheLineOfSight : public testing::TestWithParam<SightDrag> {};

TEST_P(DraggingAlongTheLineOfSight, ScalesTheDistanceAndKeepsTheLightWhereItIsInThePicture) {
    const Scene scene(Camera{1.1f, -0.25f, 0.3f});
    const PicturePoint place = {1100, 250};
    const FixedPointPosition start = scene.lightAt(place, 8.0f);
    const PicturePoint grabbedAt = {1103, 248};
    std::optional<MarkerDrag> drag =
        beginMarkerDrag(scene.view, start, grabbedAt, DragMotion::alongLineOfSight);
    ASSERT_TRUE(drag);

    // The longest drag down ends at y = 248 + 1400 = 1648, below the 900-pixel picture, so a mouse
    // outside the picture must still count.
    const PicturePoint mouse = {grabbedAt.x + 37.0f,
                                grabbedAt.y - GetParam().pixelsUp}; // sideways counts not
    const std::optional<FixedPointPosition> moved =
        dragMarker(*drag, scene.view, start, mouse, DragMotion::alongLineOfSight);
    ASSERT_TRUE(moved);
    EXPECT_NEAR(scene.distanceOf(*moved) / scene.distanceOf(start), GetParam().distanceRatio,
                0.005f * GetParam().distanceRatio);
    // The light keeps its own place, not the mouse's: it was grabbed 3 pixels right of and 2 above
    // its centre, and neither that nor the 37 pixels sideways may shift it.
    expectUnder(scene, *moved, place);
}

INSTANTIATE_TEST_SUITE_P(Moves, DraggingAlongTheLineOfSight,
                         testing::Values(SightDrag{"UpDoublesIt", 200.0f, 2.0f},
                                         SightDrag{"DownHalvesIt", -200.0f, 0.5f},
                                         SightDrag{"HalfAsFar", 100.0f, 1.4142135f},
                                         SightDrag{"FarDownStaysInFront", -1400.0f, 0.0078125f}),
                         [](const testing::TestParamInfo<SightDrag>& testCase) {
                             return testCase.param.name;
                         });

TEST(MarkerDrag, MovesTheLightOnlyInFramesInWhichTheMouseMovesItAndEscPutsItsBytesBack) {
    const Scene scene(Camera{});
    REDEngine::entLightComponent light{};
    // A pattern in the whole component lets the byte comparisons notice a write outside the
    // position.
    std::memset(&light, 0x5A, sizeof light);
    writeLightPosition(light, scene.lightAt({640, 380}, 12.0f));
    REDEngine::entLightComponent before;
    // Copied as bytes because assignment need not copy padding, which memcmp compares too.
    std::memcpy(&before, &light, sizeof light);

    std::optional<MarkerDrag> drag =
        beginMarkerDrag(scene.view, readLightPosition(light), {640, 380}, DragMotion::acrossThePicture);
    ASSERT_TRUE(drag);
    // Frames as the overlay sees them: the mouse, and whether Shift is held.
    const struct {
        PicturePoint mouse;
        DragMotion motion;
        bool moves;
    } frames[] = {
        {{640, 380}, DragMotion::acrossThePicture, false}, // grabbed, not yet moved
        {{700, 400}, DragMotion::acrossThePicture, true},  {{700, 400}, DragMotion::acrossThePicture, false},
        {{700, 400}, DragMotion::alongLineOfSight, false}, // Shift pressed: the light does not jump
        {{700, 200}, DragMotion::alongLineOfSight, true},  // 200 pixels up: twice as far
        {{700, 200}, DragMotion::acrossThePicture, false}, // Shift let go
        {{900, 350}, DragMotion::acrossThePicture, true},
    };
    int updates = 0;
    for (const auto& frame : frames) {
        // The position is read from the component each frame, so each step starts from what the
        // previous one wrote.
        const std::optional<FixedPointPosition> moved =
            dragMarker(*drag, scene.view, readLightPosition(light), frame.mouse, frame.motion);
        EXPECT_EQ(moved.has_value(), frame.moves) << frame.mouse.x << ", " << frame.mouse.y;
        if (moved) {
            writeLightPosition(light, *moved);
            ++updates;
        }
    }
    EXPECT_EQ(updates, 3);
    // Without this, the comparison after Esc would also pass if nothing had ever moved.
    EXPECT_NE(std::memcmp(&light, &before, sizeof light), 0);

    // After Shift took the light twice as far, the last move kept that new depth.
    EXPECT_NEAR(scene.depthOf(readLightPosition(light)), 2.0f * scene.depthOf(readLightPosition(before)),
                0.01f * scene.depthOf(readLightPosition(before)));

    writeLightPosition(light, drag->original); // Esc
    EXPECT_EQ(std::memcmp(&light, &before, sizeof light), 0);
}

TEST(MarkerDrag, TheWheelMovesTheLightAlongTheLineOfSightAndTheDragGoesOnAtItsNewDepth) {
    const Scene scene(Camera{0.5f, 0.1f, -0.2f});
    const PicturePoint place = {640, 380};
    const FixedPointPosition start = scene.lightAt(place, 6.0f);
    // Eight notches double the distance, so the ratio is 2 to the power of notches / 8, and one
    // notch back gives 2^-0.125, about 0.917. One notch thus equals 25 pixels of a Shift drag.
    const struct {
        float notches;
        float distanceRatio;
    } turns[] = {{8.0f, 2.0f}, {-8.0f, 0.5f}, {4.0f, 1.4142135f}, {-1.0f, 0.9170040f}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.notches);
        std::optional<MarkerDrag> drag =
            beginMarkerDrag(scene.view, start, place, DragMotion::acrossThePicture);
        ASSERT_TRUE(drag);
        const std::optional<FixedPointPosition> turned =
            turnWheelOnMarker(*drag, scene.view, start, place, turn.notches);
        ASSERT_TRUE(turned);
        EXPECT_NEAR(scene.distanceOf(*turned) / scene.distanceOf(start), turn.distanceRatio,
                    0.005f * turn.distanceRatio);
        expectUnder(scene, *turned, place);
        EXPECT_EQ(drag->original, start); // Esc still puts it back where the drag began

        // The mouse then carries it across the picture at the depth the wheel gave it.
        const std::optional<FixedPointPosition> carried =
            dragMarker(*drag, scene.view, *turned, {940, 180}, DragMotion::acrossThePicture);
        ASSERT_TRUE(carried);
        expectUnder(scene, *carried, {940, 180});
        EXPECT_NEAR(scene.depthOf(*carried), scene.depthOf(*turned), 0.005f * scene.depthOf(*turned));
    }

    std::optional<MarkerDrag> drag = beginMarkerDrag(scene.view, start, place, DragMotion::acrossThePicture);
    ASSERT_TRUE(drag);
    // Turns that give no usable scale, or a scale of 1, yield no position, so the caller has
    // nothing to write.
    for (const float none :
         {0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(turnWheelOnMarker(*drag, scene.view, start, place, none)) << none;
    }
}

TEST(MarkerDrag, CannotHoldALightThatIsNotInFrontOrWithAMouseThatIsNowhere) {
    const Scene scene(Camera{});
    const FixedPointPosition ahead = scene.lightAt({800, 450}, 5.0f);
    // A negative depth puts the light behind the camera on the line through the middle of the
    // picture.
    const FixedPointPosition behind = scene.lightAt({800, 450}, -5.0f);
    // Here the offset from the camera is zero, so there is neither a depth to keep nor a line of
    // sight to follow.
    const FixedPointPosition atTheCamera = {scene.camera.position[0], scene.camera.position[1],
                                            scene.camera.position[2]};
    // This value is finite, so a test for NaN and infinity alone would let it through.
    constexpr float nowhere = -std::numeric_limits<float>::max(); // Dear ImGui's mouse outside the window
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const auto across = DragMotion::acrossThePicture;

    EXPECT_FALSE(beginMarkerDrag(scene.view, behind, {800, 450}, across));
    EXPECT_FALSE(beginMarkerDrag(scene.view, atTheCamera, {800, 450}, across));
    EXPECT_FALSE(beginMarkerDrag(scene.view, ahead, {nowhere, nowhere}, across));
    EXPECT_FALSE(beginMarkerDrag(scene.view, ahead, {nan, 450}, across));

    std::optional<MarkerDrag> drag = beginMarkerDrag(scene.view, ahead, {800, 450}, across);
    ASSERT_TRUE(drag);
    EXPECT_FALSE(dragMarker(*drag, scene.view, ahead, {nowhere, nowhere}, across)); // the light stays
    EXPECT_FALSE(dragMarker(*drag, scene.view, ahead, {nowhere, nowhere}, DragMotion::alongLineOfSight));
    // The refused frames must leave the drag usable: 10 pixels right of the grab is a real move
    // and has to give a position.
    EXPECT_TRUE(
        dragMarker(*drag, scene.view, ahead, {810, 450}, across)); // and follows again when it is back
}

TEST(MovingAlongTheLineOfSight, RefusesAScaleThatIsNotPositiveAndFiniteAndAPlaceOutsideTheRange) {
    REDEngine::CameraSystem camera{};
    camera.orientation[3] = 1.0f;
    const PictureView view = makePictureView(camera, 60.0f, FieldOfViewAxis::vertical, width, height).value();
    const FixedPointPosition light = {1000, 2000, -500};
    for (const double scale :
         {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(alongLineOfSight(view, light, scale)) << scale;
    }
    // The camera is at the origin, so the offset is the position itself and each coordinate is
    // simply multiplied by 1.5.
    EXPECT_EQ(alongLineOfSight(view, light, 1.5), (FixedPointPosition{1500, 3000, -750}));
    // Doubling gives 3,000,000,000, above the 2,147,483,647 a signed 32-bit coordinate can hold,
    // so the move is refused instead of wrapping round.
    EXPECT_FALSE(alongLineOfSight(view, {0, 1500000000, 0}, 2.0));
}

} // namespace
