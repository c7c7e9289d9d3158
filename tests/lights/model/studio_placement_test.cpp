// "Place": every studio setup's lights where a lighting diagram puts them around the subject, checked
// against places worked out here from the camera's yaw and pitch by plain trigonometry (not through the
// add-on's quaternions), each spot aimed at the subject; the setup made whole as one rig and one step, or,
// for a subject it cannot stand around or a camera it cannot read, not at all, with a message and nothing
// else changed.

#include "lights/light_game_fixture.h"

#include "lights/geometry/light_direction.h"
#include "lights/geometry/light_position.h"
#include "lights/geometry/studio_geometry.h"
#include "lights/history/light_history.h"
#include "lights/history/studio_steps.h"
#include "lights/model/light_editor_fields.h"
#include "lights/model/light_messages.h"
#include "lights/model/light_rigs.h"
#include "lights/model/studio_setups.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Works out by trigonometry where each light of a setup should stand and compares that with what
// placeStudioSetupAsAStep writes into the sandbox game. The fixture writes a camera pose into the
// game's memory, place() passes that camera and the coordinate factor on, and the tests read the
// outcome back from lightList, the light components, lightHistory and the messages. Table
// distances are metres while positions are fixed-point steps, so a distance is multiplied by
// stepsPerMetre() before it meets a position. One parameterised suite runs setups against camera
// poses; the other spoils one input at a time and expects a refusal.
constexpr double degrees = std::numbers::pi / 180.0;

struct CameraPose {
    const char* name;
    double yawDegrees;   // about Z, counter-clockwise seen from above
    double pitchDegrees; // up
};

// The camera's quaternion for a yaw about Z after a pitch about X, from the half angles.
std::array<float, 4> orientationOf(const CameraPose& pose) {
    // The yaw quaternion times the pitch quaternion, so the pitch turns about the camera's own X
    // axis and adds no roll. Yaw 90 with pitch 0 gives x = 0, y = 0, z = 0.707, w = 0.707, in the
    // order returned below.
    const double cz = std::cos(pose.yawDegrees * degrees / 2), sz = std::sin(pose.yawDegrees * degrees / 2);
    const double cx = std::cos(pose.pitchDegrees * degrees / 2),
                 sx = std::sin(pose.pitchDegrees * degrees / 2);
    return {static_cast<float>(cz * sx), static_cast<float>(sz * sx), static_cast<float>(sz * cx),
            static_cast<float>(cz * cx)};
}

using Vector = std::array<double, 3>;

// Where the table puts a light, from the yaw alone: the camera faces (-sin yaw, cos yaw) on the ground and
// its right is (cos yaw, sin yaw); azimuth 0 lies toward the camera, 90 to its right.
Vector expectedPlace(const Vector& subject, double yawDegrees, const SetupLight& light,
                     double stepsPerMetre) {
    const double yaw = yawDegrees * degrees;
    // Pitch does not enter here: under a camera looking down the rig still stands upright, with
    // heights along Z.
    const double facingX = -std::sin(yaw), facingY = std::cos(yaw);
    const double rightX = std::cos(yaw), rightY = std::sin(yaw);
    const double a = light.azimuthDegrees * degrees, e = light.elevationDegrees * degrees;
    // At yaw 0 the camera faces +Y, so azimuth 0 gives (0, -1), back toward the camera, and
    // azimuth 90 gives (1, 0), its right.
    const double dirX = -std::cos(a) * facingX + std::sin(a) * rightX;
    const double dirY = -std::cos(a) * facingY + std::sin(a) * rightY;
    const double d = light.distance * stepsPerMetre;
    // Elevation shortens the ground distance by its cosine and lifts the light by its sine: 2 m at
    // 30 degrees is 1.73 m out and 1 m up.
    return {subject[0] + d * std::cos(e) * dirX, subject[1] + d * std::cos(e) * dirY,
            subject[2] + d * std::sin(e)};
}

// Using atan2 means the vectors need no unit length, and the result stays accurate near 0 degrees,
// where an arc cosine of the dot product loses digits.
double angleBetweenDegrees(const Vector& a, const Vector& b) {
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    const double cross =
        std::hypot(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
    return std::atan2(cross, dot) / degrees;
}

class PlacingASetup : public lights_testing::LightsInTheGame {
protected:
    void SetUp() override {
        LightsInTheGame::SetUp();
        // Takes out messages left from setting up, since the tests match the complete list of
        // messages after a placing.
        takeLightMessages();
        setCamera({1000000, -2000000, 300000}, CameraPose{"level", 0, 0});
    }

    // Writes into the structure the placing reads through its camera pointer. The orientation has
    // its own method so that a test can store values no pose yields, such as NaN or four zeros.
    void setCamera(const FixedPointPosition& position, const CameraPose& pose) {
        setCameraOrientation(orientationOf(pose));
        std::memcpy(game.cameraSystem().position, position.data(), sizeof position);
    }
    void setCameraOrientation(const std::array<float, 4>& orientation) {
        std::memcpy(game.cameraSystem().orientation, orientation.data(), sizeof orientation);
    }

    Vector cameraPosition() const {
        const std::int32_t* at = game.cameraSystem().position;
        return {static_cast<double>(at[0]), static_cast<double>(at[1]), static_cast<double>(at[2])};
    }

    // The factor is metres per step, so its inverse converts table distances: a factor of 0.001
    // would make 2 m into 2000 steps.
    double stepsPerMetre() const { return 1.0 / static_cast<double>(game.coordinateFactor()); }

    PlacedSetup place(const StudioSetup& setup, const SetupSubject& subject, float keyIntensity = 300.0f) {
        return placeStudioSetupAsAStep(setup, subject, keyIntensity, &game.cameraSystem(),
                                       game.coordinateFactor());
    }

    static const StudioSetup& setupNamed(const std::string& name) {
        for (const StudioSetup& setup : studioSetups()) {
            if (name == setup.name) {
                return setup;
            }
        }
        // GoogleTest's fatal assertions need a function returning void, so this records a failure
        // and goes on; the first setup merely gives the reference something valid to name.
        ADD_FAILURE() << "no setup " << name;
        return studioSetups()[0];
    }
};

TEST(TheStudioSetups, AreTheClassicOnesEachAKeyLightFirstAndSpotsAtLeastAMetreFromTheSubject) {
    std::vector<std::string> names;
    for (const StudioSetup& setup : studioSetups()) {
        names.push_back(setup.name);
        ASSERT_GE(setup.lights.size(), 2u) << setup.name << ": one light alone is no rig";
        // A ratio of 1 passes the key intensity on unchanged; the bounds below keep the other
        // lights above zero and no brighter than the key.
        EXPECT_EQ(setup.lights[0].intensityRatio, 1.0f) << setup.name << ": the key light comes first";
        std::set<std::string> lightNames;
        for (const SetupLight& light : setup.lights) {
            // The second member is false when the name was already in the set, so two lights of
            // one setup cannot share a name.
            EXPECT_TRUE(lightNames.insert(light.name).second) << setup.name;
            EXPECT_EQ(light.type, spotLightType);
            EXPECT_GE(light.distance, 1.0);
            EXPECT_GT(light.intensityRatio, 0.0f);
            EXPECT_LE(light.intensityRatio, 1.0f);
            EXPECT_GE(light.temperature, 1900.0f);
            EXPECT_LE(light.temperature, 9000.0f);
            // Within these bounds the cosine is not negative, so an elevation cannot swing a light
            // round to the opposite azimuth.
            EXPECT_GE(light.elevationDegrees, -90.0);
            EXPECT_LE(light.elevationDegrees, 90.0);
        }
    }
    EXPECT_THAT(
        names, ElementsAre("Three-point", "Rembrandt", "Split", "Butterfly", "Rim pair", "Clamshell beauty"));
    std::vector<std::string> listed(studioSetupNames().begin(), studioSetupNames().end());
    EXPECT_EQ(listed, names);
}

struct SetupCase {
    std::size_t setup;
    CameraPose camera;
};

class EverySetupFromEveryCamera : public PlacingASetup, public testing::WithParamInterface<SetupCase> {};

TEST_P(EverySetupFromEveryCamera, StandsEachLightWhereItsTableSaysAndAimsItAtTheSubject) {
    const StudioSetup& setup = studioSetups()[GetParam().setup];
    const CameraPose& pose = GetParam().camera;
    setCamera({1000000, -2000000, 300000}, pose);
    const double metres = 2.0;
    const double reach = metres * stepsPerMetre();
    const Vector lens = cameraPosition();
    // The subject lies on the line of sight, pitch included: at yaw 25 and pitch -35, 2 m ahead is
    // 1.64 m along the ground and 1.15 m down.
    const Vector subject = {
        lens[0] - std::sin(pose.yawDegrees * degrees) * std::cos(pose.pitchDegrees * degrees) * reach,
        lens[1] + std::cos(pose.yawDegrees * degrees) * std::cos(pose.pitchDegrees * degrees) * reach,
        lens[2] + std::sin(pose.pitchDegrees * degrees) * reach};

    const PlacedSetup placed = place(setup, SetupSubject{std::nullopt, metres}, 200.0f);
    // Both size checks are fatal because the loop uses the table's index for the returned ids and
    // for the list alike.
    ASSERT_EQ(placed.lights.size(), setup.lights.size());
    ASSERT_EQ(lightList.size(), setup.lights.size());
    for (std::size_t i = 0; i < setup.lights.size(); ++i) {
        SCOPED_TRACE(setup.lights[i].name);
        const LightRecord& record = lightList[i];
        const SetupLight& table = setup.lights[i];
        EXPECT_EQ(record.id, placed.lights[i]);
        EXPECT_EQ(record.name, table.name);
        EXPECT_EQ(record.component->lightType, table.type);
        EXPECT_FLOAT_EQ(record.component->intensity, 200.0f * table.intensityRatio);
        EXPECT_EQ(record.component->temperature, table.temperature);
        const FixedPointPosition at = readLightPosition(*record.component);
        const Vector expected = expectedPlace(subject, pose.yawDegrees, table, stepsPerMetre());
        for (std::size_t axis = 0; axis < 3; ++axis) {
            // Stored coordinates are whole steps and the camera's quaternion is made of floats, so
            // an exact match with the double arithmetic cannot be asked for.
            EXPECT_NEAR(static_cast<double>(at[axis]), expected[axis], 1.0) << "axis " << axis; // a step
        }
        std::array<float, 4> orientation;
        std::memcpy(orientation.data(), record.component->orientation, sizeof orientation);
        const std::optional<WorldVector> shines = lightDirection(orientation);
        ASSERT_TRUE(shines);
        // Taken from the position read back rather than the expected one, so the aim is judged
        // from where the light really stands.
        const Vector toSubject = {subject[0] - at[0], subject[1] - at[1], subject[2] - at[2]};
        EXPECT_LT(angleBetweenDegrees(*shines, toSubject), 0.1);
    }
}

std::vector<SetupCase> everySetupFromEveryCamera() {
    // The quarter turn shows up X and Y being swapped or a wrong sign, which the level pose can
    // hide; the last pose combines yaw and pitch. With six setups this makes 18 cases.
    const CameraPose cameras[] = {
        {"Level", 0.0, 0.0}, {"TurnedAQuarter", 90.0, 0.0}, {"PitchedDown", 25.0, -35.0}};
    std::vector<SetupCase> cases;
    for (std::size_t setup = 0; setup < studioSetups().size(); ++setup) {
        for (const CameraPose& camera : cameras) {
            cases.push_back({setup, camera});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Setups, EverySetupFromEveryCamera, testing::ValuesIn(everySetupFromEveryCamera()),
                         [](const testing::TestParamInfo<SetupCase>& testCase) {
                             std::string name = studioSetups()[testCase.param.setup].name;
                             // GoogleTest allows no spaces or hyphens in test names, so
                             // Three-point with the camera Level becomes ThreepointLevel.
                             std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
                             return name + testCase.param.camera.name;
                         });

TEST_F(PlacingASetup, AroundAPickedLightTakesItsPositionAsTheSubject) {
    REDEngine::entLightComponent* subjectLight = addLight();
    const FixedPointPosition at = {1300000, -1500000, 250000};
    writeLightPosition(*subjectLight, at);
    setCamera({1000000, -2000000, 300000}, CameraPose{"turned", 30.0, -10.0});
    const StudioSetup& setup = setupNamed("Rembrandt");
    // With a light picked, the 2.0 must have no effect: the expected places start from the light's
    // own position, and from the yaw of 30 without the pitch of -10.
    const PlacedSetup placed = place(setup, SetupSubject{lightList[0].id, 2.0});
    ASSERT_EQ(placed.lights.size(), 2u);
    const Vector subject = {static_cast<double>(at[0]), static_cast<double>(at[1]),
                            static_cast<double>(at[2])};
    for (std::size_t i = 0; i < 2; ++i) {
        // The picked light holds index 0, so the setup's lights begin at index 1.
        const FixedPointPosition stands = readLightPosition(*lightList[i + 1].component);
        const Vector expected = expectedPlace(subject, 30.0, setup.lights[i], stepsPerMetre());
        for (std::size_t axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(static_cast<double>(stands[axis]), expected[axis], 1.0);
        }
    }
    EXPECT_EQ(readLightPosition(*subjectLight), at) << "the subject stays where it is";
    EXPECT_THAT(takeLightMessages(),
                ElementsAre("Solmara Addon: Placed Rembrandt around Light 1: Key light and "
                            "Fill light, as the rig Rembrandt."));
}

// A vertical view has no part on the ground to take a heading from, so the picture's edge supplies
// it. Pitch -90 turns the camera's up from +Z to +Y, and yaw 90 turns that to -X. Looking up, the
// same steps give +X for the top and therefore -X for the bottom, so both agree with the yaw.
TEST_F(PlacingASetup, StraightDownFacesTheWayTheTopOfThePictureLies) {
    // Pitched down a quarter turn after a yaw of 90 degrees, the top of the picture points along -X.
    const std::optional<WorldVector> heading = cameraHeadingOnTheGround(orientationOf({"down", 90.0, -90.0}));
    ASSERT_TRUE(heading);
    EXPECT_NEAR((*heading)[0], -1.0, 1e-6);
    EXPECT_NEAR((*heading)[1], 0.0, 1e-6);
    EXPECT_EQ((*heading)[2], 0.0);
    const std::optional<WorldVector> up = cameraHeadingOnTheGround(orientationOf({"up", 90.0, 90.0}));
    ASSERT_TRUE(up);
    EXPECT_NEAR((*up)[0], -1.0, 1e-6) << "straight up, the bottom of the picture does";
}

TEST_F(PlacingASetup, IsOneRigOfItsLightsNamedAfterItAndOneStepThatUndoesAndRedoesWhole) {
    const StudioSetup& setup = setupNamed("Three-point");
    const PlacedSetup placed = place(setup, SetupSubject{std::nullopt, 2.0});
    ASSERT_EQ(placed.lights.size(), 3u);
    EXPECT_NE(placed.rig, noRigId);
    const std::vector<LightRig> rigs = rigsOfTheList();
    ASSERT_EQ(rigs.size(), 1u);
    EXPECT_EQ(rigs[0].name, "Three-point");
    EXPECT_EQ(rigs[0].places, (std::vector<std::size_t>{0, 1, 2}));
    // Three lights and their rig count as a single step, so one undo has to remove them together.
    EXPECT_EQ(lightHistory.undoCount(), 1u);
    EXPECT_EQ(lightHistory.nextUndo(), "place Three-point");
    EXPECT_EQ(callsOf(sandbox::GameCallKind::update).size(), 3u) << "each light updated once";

    std::vector<std::vector<std::uint8_t>> bytes;
    // The bytes are copied because undo removes the components from the game, after which the old
    // pointers must not be read; the loop after redo fetches the pointers from lightList again.
    for (const LightRecord& record : lightList) {
        const auto* raw = reinterpret_cast<const std::uint8_t*>(record.component);
        bytes.emplace_back(raw + offsetof(REDEngine::entLightComponent, position),
                           raw + REDEngine::lightAspectsEnd);
    }
    EXPECT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done);
    EXPECT_TRUE(lightList.empty());
    EXPECT_TRUE(game.liveComponents().empty());
    EXPECT_EQ(lightHistory.redo().result, HistoryOutcome::Result::done);
    ASSERT_EQ(lightList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* raw = reinterpret_cast<const std::uint8_t*>(lightList[i].component);
        EXPECT_EQ(std::vector<std::uint8_t>(raw + offsetof(REDEngine::entLightComponent, position),
                                            raw + REDEngine::lightAspectsEnd),
                  bytes[i]);
        // Redo must bring back the former light and rig ids, not hand out new ones, or anything
        // holding an id would lose its light.
        EXPECT_EQ(lightList[i].id, placed.lights[i]);
        EXPECT_EQ(lightList[i].rig, placed.rig);
    }
    EXPECT_EQ(rigsOfTheList().size(), 1u);

    // Placed again, the second rig takes the next free name.
    static_cast<void>(place(setup, SetupSubject{std::nullopt, 2.0}));
    ASSERT_EQ(rigsOfTheList().size(), 2u);
    EXPECT_EQ(rigsOfTheList()[1].name, "Three-point 2");
}

TEST_F(PlacingASetup, KeepsEveryIntensityWithinTheEditorsRange) {
    // The second light has a ratio of 0.5, so a key of 100000 gives it 50000, while the key light
    // keeps the full value.
    const PlacedSetup placed = place(setupNamed("Three-point"), SetupSubject{std::nullopt, 2.0}, 100000.0f);
    ASSERT_EQ(placed.lights.size(), 3u);
    EXPECT_EQ(lightList[0].component->intensity, 100000.0f);
    EXPECT_EQ(lightList[1].component->intensity, 50000.0f);
    clearLights();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with any bound, so comparisons alone may let it through. It does not stop
    // the placing either: three lights are made and the key light gets 0.
    static_cast<void>(place(setupNamed("Three-point"), SetupSubject{std::nullopt, 2.0}, nan));
    ASSERT_EQ(lightList.size(), 3u);
    EXPECT_EQ(lightList[0].component->intensity, 0.0f) << "a key intensity that is no number lights nothing";
}

struct BadInput {
    const char* name;
    const char* message;
};

class RefusingToPlace : public PlacingASetup, public testing::WithParamInterface<BadInput> {};

TEST_P(RefusingToPlace, PlacesNothingSaysWhyAndChangesNothingElse) {
    const std::string input = GetParam().name;
    // A light already in the list, which must stay exactly as it is.
    REDEngine::entLightComponent* standing = addLight();
    writeLightPosition(*standing, {1200000, -1000000, 280000});
    const LightRecord recordBefore = lightList[0];
    std::vector<std::uint8_t> bytesBefore(reinterpret_cast<const std::uint8_t*>(standing),
                                          reinterpret_cast<const std::uint8_t*>(standing) +
                                              sizeof(REDEngine::entLightComponent));
    // These start out as good input and one branch spoils a single thing, so the message can be
    // traced to it. A name that matches no branch would leave the input good, and the test would
    // fail because lights are placed.
    SetupSubject subject{std::nullopt, 2.0};
    const REDEngine::CameraSystem* camera = &game.cameraSystem();
    float factor = game.coordinateFactor();
    if (input == "SubjectAtTheCamera") {
        subject.distanceInFront = 0.0;
    } else if (input == "PickedLightAtTheCamera") {
        // This edits the standing light itself, so its bytes are taken again; otherwise the
        // comparison at the end would report the test's own change.
        std::memcpy(standing->position, game.cameraSystem().position, sizeof standing->position);
        bytesBefore.assign(reinterpret_cast<const std::uint8_t*>(standing),
                           reinterpret_cast<const std::uint8_t*>(standing) +
                               sizeof(REDEngine::entLightComponent));
        subject.light = lightList[0].id;
    } else if (input == "NanInTheCameraQuaternion") {
        setCameraOrientation({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 1.0f});
    } else if (input == "ZeroCameraQuaternion") {
        setCameraOrientation({0.0f, 0.0f, 0.0f, 0.0f});
    } else if (input == "NoCamera") {
        camera = nullptr;
    } else if (input == "NoCoordinateFactor") {
        factor = 0.0f;
    } else if (input == "NoLightClass") {
        lightClass.store(nullptr);
    } else if (input == "OutsideTheWorld") {
        // Yaw -90 faces +X and x is already the largest 32-bit value, so a subject 2 m ahead has
        // no coordinate that fits.
        setCamera({std::numeric_limits<std::int32_t>::max(), 0, 0}, CameraPose{"east", -90.0, 0.0});
    }
    // The standing light may have caused calls and steps of its own, so calls are cleared and the
    // undo count is compared with its value here, not with zero.
    game.clearCalls();
    const std::size_t steps = lightHistory.undoCount();

    const PlacedSetup placed = placeStudioSetupAsAStep(studioSetups()[0], subject, 300.0f, camera, factor);

    EXPECT_TRUE(placed.lights.empty());
    EXPECT_EQ(placed.rig, noRigId);
    EXPECT_THAT(takeLightMessages(), ElementsAre(HasSubstr(GetParam().message)));
    ASSERT_EQ(lightList.size(), 1u);
    EXPECT_EQ(lightList[0].state(), recordBefore.state());
    EXPECT_EQ(std::vector<std::uint8_t>(reinterpret_cast<const std::uint8_t*>(standing),
                                        reinterpret_cast<const std::uint8_t*>(standing) +
                                            sizeof(REDEngine::entLightComponent)),
              bytesBefore);
    EXPECT_EQ(lightHistory.undoCount(), steps) << "no step";
    EXPECT_TRUE(rigsOfTheList().empty());
    // Counts the game's components rather than the list, so a light created and then abandoned
    // halfway through a refused placing would show.
    EXPECT_EQ(game.liveComponents().size(), 1u) << "no light left behind in the game";
    EXPECT_TRUE(callsOf(sandbox::GameCallKind::update).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusingToPlace,
    testing::Values(BadInput{"SubjectAtTheCamera",
                             "The subject is at the camera (Subject distance 0.0 m), so "
                             "Three-point has no room around it; nothing was placed."},
                    BadInput{"PickedLightAtTheCamera",
                             "Light 1, the subject, stands at the camera, so "
                             "Three-point has no room around it; nothing was placed."},
                    BadInput{"NanInTheCameraQuaternion", "The game camera's orientation cannot be read"},
                    BadInput{"ZeroCameraQuaternion", "The game camera's orientation cannot be read"},
                    BadInput{"NoCamera", "The game camera is not found, so Three-point cannot be placed."},
                    BadInput{"NoCoordinateFactor", "coordinate factor is not known yet"},
                    BadInput{"NoLightClass", "The game's lights cannot be made now"},
                    BadInput{"OutsideTheWorld", "would stand outside the game's world; nothing was placed."}),
    [](const testing::TestParamInfo<BadInput>& testCase) { return std::string(testCase.param.name); });

} // namespace
