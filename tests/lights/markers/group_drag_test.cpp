// Several picked lights held by the marker of one of them, through the scripted ImGui table and the stand-in
// game: dragged, they all move by the dragged light's offset, every offset between them kept to the step and
// every orientation as it was; with Alt they turn together about the vertical axis through their centre,
// their orientations with them; Esc puts all of them back byte for byte; letting go is one step, undone and
// redone exactly. Ctrl on a marker adds its light to the picked ones or takes it out; a plain click on one of
// several picked picks it alone.

#include "lights/light_window_fixture.h"

#include "lights/geometry/light_direction.h"
#include "lights/geometry/light_position.h"
#include "lights/history/light_history.h"
#include "lights/markers/group_drag.h"
#include "lights/markers/light_markers_overlay.h"
#include "lights/markers/light_selection.h"
#include "lights/model/follow_at_its_place.h"
#include "sandbox/standins/host/stand_in_runtime.h"
#include "settings/published_picture_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using namespace SolmaraAddon;

constexpr std::uint32_t escapeKey = 0x1B;
// Dear ImGui's own value for a mouse that is outside the window, so no marker has the mouse until
// a test moves it.
constexpr float nowhere = -std::numeric_limits<float>::max();
// Width and height alike, so with a 90 degree field of view half the picture, 500 pixels, stands
// for a slope of 1 from the line of sight both across and up.
constexpr int pictureSize = 1000;

using Bytes = std::vector<std::uint8_t>;

// Puts the camera at the origin and lets a test script one marker's hold frame by frame. A hold
// lasts while each frame is scripted with it; the first overlayFrame() without one is the letting
// go, where a step is recorded or a click takes effect.
class PickedLightsInThePicture : public lights_testing::LightWindowInTheGame {
protected:
    void SetUp() override {
        LightWindowInTheGame::SetUp();
        REDEngine::CameraSystem& cameraSystem = game.cameraSystem();
        std::memset(cameraSystem.position, 0, sizeof cameraSystem.position);
        // The identity quaternion: the camera looks along +y, with +x to the right and +z up in
        // the picture.
        const float straight[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        std::memcpy(cameraSystem.orientation, straight, sizeof straight);
        pictureSettings.set(PictureSettings{true, 90.0f, FieldOfViewAxis::vertical});
        imgui.io().DisplaySize = {static_cast<float>(pictureSize), static_cast<float>(pictureSize)};
        moveMouse(nowhere, nowhere);
    }

    // Three lights ahead, each turned its own way; light 1 appears at (625, 562.5).
    void addThreeLights() {
        // Light 1 is 100000 / 400000 = 0.25 to the right and 50000 / 400000 = 0.125 down, hence
        // 500 + 500 * 0.25 = 625 and 500 + 500 * 0.125 = 562.5. The tests that press its marker
        // rely on this place.
        const FixedPointPosition places[] = {
            {100000, 400000, -50000}, {-150000, 500000, 60000}, {30000, 650000, 20000}};
        // No turn, a turn of 0.8 radians about the vertical, and a tilt with all four components
        // in play, so that a mistake in any term of the quaternion product shows.
        const std::array<float, 4> turns[] = {{0.0f, 0.0f, 0.0f, 1.0f},
                                              {0.0f, 0.0f, std::sin(0.4f), std::cos(0.4f)},
                                              {0.2f, -0.1f, 0.3f, 0.9273618f}};
        for (std::size_t i = 0; i < 3; ++i) {
            REDEngine::entLightComponent* component = addLight();
            writeLightPosition(*component, places[i]);
            std::memcpy(component->orientation, turns[i].data(), sizeof component->orientation);
            component->lightType = 1;
        }
        nameTheLights();
        // Adding the lights may have called the game; the tests that count calls start from none.
        game.clearCalls();
    }

    void pickAll() {
        std::vector<LightId> ids;
        for (const LightRecord& record : lightList) {
            ids.push_back(record.id);
        }
        pickLights(ids);
    }

    void moveMouse(float x, float y) { imgui.io().MousePos = {x, y}; }

    // The markers are drawn before the list window, so a light picked by its marker shows as
    // picked in the same frame.
    void overlayFrame() {
        frame([this] {
            drawLightMarkers(nullptr, host.runtime());
            drawLightListWindow();
        });
        host.endFrame();
    }

    // Light 1's marker held with the mouse at each place in turn, one frame each.
    void holdLightOneAt(std::initializer_list<PicturePoint> places) {
        for (const PicturePoint place : places) {
            moveMouse(place.x, place.y);
            // Scripted anew for each frame. frame() fails the test if no widget took the answer,
            // so this also checks that the marker was drawn. The function returns with the marker
            // still held.
            imgui.hold("Light 1##marker");
            overlayFrame();
        }
    }

    // The whole component, not just position and orientation, so a comparison also catches a
    // change to any other field.
    static Bytes bytesOf(const LightRecord& record) {
        const auto* raw = reinterpret_cast<const std::uint8_t*>(record.component);
        return Bytes(raw, raw + sizeof(REDEngine::entLightComponent));
    }
    // In the order of the list, so two results can be compared only while no light is added,
    // removed or reordered between them.
    static std::vector<Bytes> everyLightsBytes() {
        std::vector<Bytes> bytes;
        for (const LightRecord& record : lightList) {
            bytes.push_back(bytesOf(record));
        }
        return bytes;
    }
    static std::array<float, 4> orientationOf(const LightRecord& record) {
        std::array<float, 4> q;
        std::memcpy(q.data(), record.component->orientation, sizeof q);
        return q;
    }

    sandbox::StandInRuntime host;
};

TEST_F(PickedLightsInThePicture, MoveTogetherByOneMarkerKeepingEveryOffsetAndAreOneStep) {
    addThreeLights();
    pickAll();
    const std::vector<Bytes> before = everyLightsBytes();
    // Kept as whole fixed-point numbers, because the offsets are compared exactly and not within a
    // tolerance.
    std::vector<FixedPointPosition> start;
    for (const LightRecord& record : lightList) {
        start.push_back(readLightPosition(*record.component));
    }
    // Pressed on the marker's centre, dragged across the picture twice, Shift pressed with the
    // mouse at rest, dragged up with Shift, four notches of the wheel, then across again from the
    // new depth. The offsets must hold after each frame, not only at the end.
    const struct {
        PicturePoint mouse;
        bool shift;
        float wheel;
    } frames[] = {{{625, 562.5f}, false, 0}, {{700, 500}, false, 0}, {{300, 300}, false, 0},
                  {{300, 300}, true, 0},     {{300, 150}, true, 0},  {{300, 150}, false, 4},
                  {{450, 700}, false, 0}};
    for (const auto& step : frames) {
        SCOPED_TRACE(testing::Message()
                     << step.mouse.x << ", " << step.mouse.y << (step.shift ? " shift" : ""));
        moveMouse(step.mouse.x, step.mouse.y);
        imgui.io().KeyShift = step.shift;
        imgui.io().MouseWheel = step.wheel;
        imgui.hold("Light 1##marker");
        // So that updated() below counts this frame's calls alone.
        game.clearCalls();
        overlayFrame();
        const FixedPointPosition dragged = readLightPosition(*lightList[0].component);
        for (std::size_t i = 0; i < lightList.size(); ++i) {
            const FixedPointPosition now = readLightPosition(*lightList[i].component);
            for (std::size_t axis = 0; axis < 3; ++axis) {
                // Widened to 64 bits before subtracting, as the difference of two 32-bit positions
                // can overflow. Light 2 on the x axis must stay at -150000 - 100000 = -250000 from
                // light 1 in every frame.
                EXPECT_EQ(std::int64_t{now[axis]} - dragged[axis],
                          std::int64_t{start[i][axis]} - start[0][axis])
                    << "light " << i + 1 << " axis " << axis << ": its offset, exactly";
            }
            // 0xF0 is where the orientation's 16 bytes begin within the component; the number has
            // to follow the layout of entLightComponent.
            EXPECT_EQ(std::memcmp(lightList[i].component->orientation, before[i].data() + 0xF0, 16), 0);
        }
        // Each light that moved is updated once in the frame, and a frame that moved nothing updates none.
        const std::vector<const void*> updates = updated();
        EXPECT_TRUE(updates.empty() || updates.size() == 3u) << updates.size();
    }
    // Without this, a drag that moved nothing would pass every check in the loop.
    EXPECT_NE(readLightPosition(*lightList[0].component), start[0]);
    EXPECT_EQ(lightHistory.undoCount(), 0u) << "nothing is recorded while the marker is held";

    imgui.io().KeyShift = false;
    imgui.io().MouseWheel = 0;
    overlayFrame(); // let go
    // Taken before the undo, to compare with what the redo brings back.
    const std::vector<Bytes> after = everyLightsBytes();
    ASSERT_EQ(lightHistory.undoCount(), 1u);
    EXPECT_EQ(lightHistory.nextUndo(), "move 3 lights");
    EXPECT_FALSE(lightList[0].editorOpen) << "a move of several opens no editor";
    EXPECT_EQ(pickedLights().size(), 3u) << "and leaves them picked";

    static_cast<void>(lightHistory.undo());
    EXPECT_EQ(everyLightsBytes(), before);
    static_cast<void>(lightHistory.redo());
    EXPECT_EQ(everyLightsBytes(), after);
}

// The expected result is worked out here independently, from positions and orientations read
// before the turn, and compared with what the drag wrote.
TEST_F(PickedLightsInThePicture, WithAltTurnAQuarterTurnAboutTheVerticalAxisThroughTheirCentre) {
    addThreeLights();
    pickAll();
    const std::vector<Bytes> before = everyLightsBytes();
    std::vector<std::array<double, 3>> offsets;
    std::array<double, 3> centre{};
    for (const LightRecord& record : lightList) {
        const FixedPointPosition at = readLightPosition(*record.component);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            // The mean of the three lights, about (-6666.67, 516666.67, 10000). The divisor has to
            // match the number of lights added.
            centre[axis] += at[axis] / 3.0;
        }
    }
    std::vector<WorldVector> shone;
    for (const LightRecord& record : lightList) {
        const FixedPointPosition at = readLightPosition(*record.component);
        offsets.push_back({at[0] - centre[0], at[1] - centre[1], at[2] - centre[2]});
        shone.push_back(*lightDirection(orientationOf(record)));
    }

    imgui.io().KeyAlt = true;
    // Reached over two frames of 100 pixels, so the angle must follow from the whole way since the
    // press and not from the last frame alone.
    holdLightOneAt({{625, 562.5f}, {725, 562.5f}, {825, 562.5f}}); // 200 pixels right: a quarter turn
    imgui.io().KeyAlt = false;
    overlayFrame(); // let go

    // Turns fixed-point units into world units, so the tolerances below are in world units. Light
    // 1 starts at (106666.67, -116666.67) from the centre and must end at (116666.67, 106666.67),
    // which is x = 110000, y = 623333.33.
    const double factor = game.coordinateFactor();
    for (std::size_t i = 0; i < lightList.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const FixedPointPosition at = readLightPosition(*lightList[i].component);
        // A quarter turn counter-clockwise seen from above takes (x, y) to (-y, x); the height stays.
        EXPECT_NEAR((at[0] - centre[0]) * factor, -offsets[i][1] * factor, 1e-4);
        EXPECT_NEAR((at[1] - centre[1]) * factor, offsets[i][0] * factor, 1e-4);
        EXPECT_NEAR((at[2] - centre[2]) * factor, offsets[i][2] * factor, 1e-4);
        const WorldVector shines = *lightDirection(orientationOf(lightList[i]));
        EXPECT_NEAR(shines[0], -shone[i][1], 1e-4);
        EXPECT_NEAR(shines[1], shone[i][0], 1e-4);
        EXPECT_NEAR(shines[2], shone[i][2], 1e-4);
        // The turn about the light's own axis turns with it: its orientation is the quarter turn after its
        // own.
        const std::array<float, 4> q = orientationOf(lightList[i]);
        // Read from the bytes saved before the drag, since the component now holds the turned
        // orientation.
        std::array<float, 4> own;
        std::memcpy(own.data(), before[i].data() + 0xF0, sizeof own);
        // A quaternion holds half the angle: 45 degrees for a quarter turn, so both are about
        // 0.7071.
        const double s = std::sin(std::numbers::pi / 4), c = std::cos(std::numbers::pi / 4);
        // The product of the turn (0, 0, s, c) with the light's own orientation, in the order x,
        // y, z, w. The turn stands on the left, which applies it after the light's own. Light 1,
        // not turned before, comes out as (0, 0, 0.7071, 0.7071).
        const std::array<double, 4> expected = {c * own[0] - s * own[1], c * own[1] + s * own[0],
                                                c * own[2] + s * own[3], c * own[3] - s * own[2]};
        // The written orientation is expected at unit length, while the rounded literals of the
        // lights are only nearly so.
        const double norm = std::sqrt(double{own[0]} * own[0] + double{own[1]} * own[1] +
                                      double{own[2]} * own[2] + double{own[3]} * own[3]);
        // The signs must agree too, although q and -q are the same rotation.
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(q[k], expected[k] / norm, 1e-4) << "component " << k;
        }
    }
    ASSERT_EQ(lightHistory.undoCount(), 1u);
    EXPECT_EQ(lightHistory.nextUndo(), "turn 3 lights");
    const std::vector<Bytes> after = everyLightsBytes();
    static_cast<void>(lightHistory.undo());
    EXPECT_EQ(everyLightsBytes(), before);
    static_cast<void>(lightHistory.redo());
    EXPECT_EQ(everyLightsBytes(), after);
}

TEST_F(PickedLightsInThePicture, EscPutsEveryOneBackByteForByteAndRecordsNothing) {
    addThreeLights();
    pickAll();
    const std::vector<Bytes> before = everyLightsBytes();
    // No frame without a hold comes between this and the turn below, so both belong to one hold
    // and Esc has to take back both.
    holdLightOneAt({{625, 562.5f}, {800, 620}});
    imgui.io().KeyAlt = true;
    holdLightOneAt({{810, 620}, {900, 620}}); // and turned too
    imgui.io().KeyAlt = false;
    // Otherwise the comparison after Esc would hold even if nothing had ever moved.
    ASSERT_NE(everyLightsBytes(), before);

    game.clearCalls();
    host.setPressed(escapeKey, true);
    holdLightOneAt({{900, 620}});
    EXPECT_EQ(everyLightsBytes(), before);
    // One update for each light put back.
    EXPECT_EQ(updated().size(), 3u);
    game.clearCalls();
    holdLightOneAt({{300, 300}}); // still held: the mouse no longer moves them
    overlayFrame();               // let go
    EXPECT_EQ(everyLightsBytes(), before);
    EXPECT_TRUE(updated().empty());
    EXPECT_EQ(lightHistory.undoCount(), 0u);
    EXPECT_FALSE(lightList[0].editorOpen);
    EXPECT_EQ(pickedLights().size(), 3u);
}

TEST_F(PickedLightsInThePicture, CtrlOnAMarkerAddsItsLightOrTakesItOutAndMovesAndOpensNothing) {
    addThreeLights();
    // Light 2 is picked first, so the first Ctrl press has a picked light to add to.
    pickLight(lightList[1]);
    const std::vector<Bytes> before = everyLightsBytes();
    imgui.io().KeyCtrl = true;
    // Two frames of one hold count as one press: switched once per frame, light 1 would be out
    // again after the second.
    holdLightOneAt({{625, 562.5f}, {700, 600}}); // a drag with Ctrl only picks
    overlayFrame();
    // The order is compared as well: light 1 comes first although light 2 was picked before it.
    EXPECT_EQ(pickedLights(), (std::vector<LightId>{lightList[0].id, lightList[1].id}));
    // The same press again, now on a picked light, takes it out.
    holdLightOneAt({{625, 562.5f}});
    overlayFrame();
    imgui.io().KeyCtrl = false;
    EXPECT_EQ(pickedLights(), std::vector<LightId>{lightList[1].id});
    EXPECT_EQ(everyLightsBytes(), before);
    EXPECT_EQ(lightHistory.undoCount(), 0u);
    EXPECT_FALSE(lightList[0].editorOpen);
    EXPECT_TRUE(game.calls().empty());
}

TEST_F(PickedLightsInThePicture, APlainClickOnOneOfSeveralPickedPicksItAloneAndOpensItsEditor) {
    addThreeLights();
    pickAll();
    holdLightOneAt({{625, 562.5f}});
    EXPECT_EQ(pickedLights().size(), 3u) << "held, it holds them all";
    overlayFrame(); // let go without a move
    // The choice falls on letting go, because until then the press could still become a drag of
    // all three.
    EXPECT_EQ(pickedLights(), std::vector<LightId>{lightList[0].id});
    EXPECT_TRUE(lightList[0].editorOpen);
    EXPECT_EQ(lightHistory.undoCount(), 0u);
}

TEST_F(PickedLightsInThePicture, ALightStuckToTheCameraFollowsItAndIsLeftOutOfTheMove) {
    addThreeLights();
    pickAll();
    // Set without followAtItsPlace, unlike the next test: such a light stays picked but is not
    // counted in the step.
    lightList[2].stickToCamera = true;
    holdLightOneAt({{625, 562.5f}, {700, 500}});
    overlayFrame();
    ASSERT_EQ(lightHistory.undoCount(), 1u);
    EXPECT_EQ(lightHistory.nextUndo(), "move 2 lights");
}

TEST_F(PickedLightsInThePicture, ALightFollowingAtItsPlaceMovesWithThemAndItsPlaceBesideTheCameraToo) {
    addThreeLights();
    // The reference stays valid because this test adds and removes no light after taking it.
    LightRecord& following = lightList[2];
    following.followAtItsPlace = true;
    following.stickToCamera = true;
    // Stores the light's place relative to the camera, from which it is placed in each frame; the
    // drag has to change this place and not just the position.
    ASSERT_TRUE(takeCameraRelativePose(following, &game.cameraSystem()));
    const std::optional<CameraRelativePose> placeBefore = following.cameraRelativePose;
    pickAll();
    // Drawn before the bytes are saved, so that they hold the position as computed from the place,
    // with its rounding.
    overlayFrame(); // placed beside the camera from its place, as in every frame
    const std::vector<Bytes> before = everyLightsBytes();
    const std::int64_t offset = std::int64_t{readLightPosition(*following.component)[0]} -
                                readLightPosition(*lightList[0].component)[0];

    holdLightOneAt({{625, 562.5f}, {700, 500}, {720, 480}});
    // If only the position were moved, the next frame would place the light from its old place
    // again and the offset would change.
    EXPECT_EQ(std::int64_t{readLightPosition(*following.component)[0]} -
                  readLightPosition(*lightList[0].component)[0],
              offset)
        << "placed from its new place beside the camera, frame after frame";
    ASSERT_TRUE(following.cameraRelativePose);
    EXPECT_NE(following.cameraRelativePose->offset, placeBefore->offset);
    game.clearCalls();
    host.setPressed(escapeKey, true);
    holdLightOneAt({{720, 480}});
    EXPECT_EQ(everyLightsBytes(), before);
    EXPECT_EQ(following.cameraRelativePose, placeBefore) << "Esc puts its place back, bit for bit";
    overlayFrame(); // let go: nothing recorded
    EXPECT_EQ(lightHistory.undoCount(), 0u);

    // A second drag after the cancelled one, this time let go normally, so the undo has a step to
    // take back.
    holdLightOneAt({{625, 562.5f}, {700, 500}});
    overlayFrame();
    ASSERT_EQ(lightHistory.nextUndo(), "move 3 lights");
    static_cast<void>(lightHistory.undo());
    EXPECT_EQ(everyLightsBytes(), before);
    // The undo must restore the place too, or the next frame would carry the light back to where
    // it was dropped.
    EXPECT_EQ(following.cameraRelativePose, placeBefore);
}

TEST(AGroupOfLights, MovedOutOfTheFixedPointRangeStaysWhereItIsAndTurnedByNothingIsBitForBitItself) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Light 1 is 5 units below the largest 32-bit value; light 2 has a NaN and a negative zero in
    // its orientation.
    const std::vector<GroupLight> lights = {
        {1, {std::numeric_limits<std::int32_t>::max() - 5, 0, 0}, {0, 0, 0, 1}},
        {2, {0, 0, 0}, {nan, 0.0f, -0.0f, 1.0f}}};
    // 6 takes light 1 one past the limit, and the whole group is refused, light 2 included. 5
    // lands exactly on the limit and is allowed.
    EXPECT_FALSE(groupMovedBy(lights, {6, 0, 0}));
    ASSERT_TRUE(groupMovedBy(lights, {5, -7, 0}));
    EXPECT_EQ((*groupMovedBy(lights, {5, -7, 0}))[1].position, (FixedPointPosition{5, -7, 0}));
    const auto same = groupTurnedAboutZ(lights, groupCentre(lights), 0.0);
    ASSERT_TRUE(same);
    // Compared as bytes, since NaN is unequal to itself and -0.0 equals 0.0, so comparing floats
    // would miss what matters here.
    EXPECT_EQ(std::memcmp((*same)[1].orientation.data(), lights[1].orientation.data(), 16), 0);
    // A light without a usable orientation keeps it as it is when the others turn.
    const auto turned = groupTurnedAboutZ({lights.begin() + 1, lights.end()}, {0, 0, 0}, 1.0);
    ASSERT_TRUE(turned);
    EXPECT_EQ(std::memcmp((*turned)[0].orientation.data(), lights[1].orientation.data(), 16), 0);
    // Half a turn takes light 1, about 3.147e9 from the centre, to about -4.147e9, below the
    // 32-bit range. Light 2 would land on -2e9, which fits, yet there is no result for either.
    EXPECT_FALSE(groupTurnedAboutZ(lights, {-1e9, 0, 0}, std::numbers::pi)) << "turned out of range";
}

} // namespace
