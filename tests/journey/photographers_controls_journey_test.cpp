// The default script's block of a photographer's controls (screenshots 44 to 53), as the program replays
// it: a preset writes the temperature alone, the aimed spot shines at where the camera stood, the light
// following at its place keeps it beside the walking camera, and the lights off show the scene without
// them until the lights on bring each back as it was, by the button and by the key.

#include "default_script_replay.h"
#include "sandbox/standins/world/view_pose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace sandbox;
using namespace sandbox::app;
using replay_testing::ReplayRun;

class DefaultScriptJourneyOfAPhotographersControls : public testing::Test {
protected:
    const ReplayRun& replay = journey::defaultScriptReplay();
    const std::vector<StepRecord>& steps = replay.outcome.steps;
    const float factor = replay.outcome.coordinateFactor;

    void SetUp() override { ASSERT_TRUE(replay.outcome.completed) << replay.outcome.error; }

    // The step's place in the replay: the first of that kind and text at or after `from`; the end when none.
    std::size_t find(StepKind kind, const std::string& text, std::size_t from = 0) const {
        for (std::size_t i = from; i < steps.size(); ++i) {
            if (steps[i].step.kind == kind && steps[i].step.text == text) {
                return i;
            }
        }
        ADD_FAILURE() << "the script has no step " << text << " after step " << from;
        return steps.size();
    }

    std::size_t shot(const std::string& name) const { return find(StepKind::screenshot, name); }

    // The block's lights by their types, which it does not change: the red point light (Light 1), the spot
    // (Light 2) and the area light (Light 3).
    static constexpr int point = 0, spot = 1, area = 2;

    static const LightState& light(const StepRecord& record, int type) {
        static const LightState none{};
        const auto found =
            std::find_if(record.lights.begin(), record.lights.end(),
                         [&](const LightState& state) { return state.fields.lightType == type; });
        if (found == record.lights.end() ||
            std::count_if(record.lights.begin(), record.lights.end(),
                          [&](const LightState& state) { return state.fields.lightType == type; }) != 1) {
            ADD_FAILURE() << "not one light of type " << type << " after line " << record.step.line;
            return none;
        }
        return *found;
    }

    Vec3 positionOf(const LightState& state) const {
        return {static_cast<float>(state.fields.position[0]) * factor,
                static_cast<float>(state.fields.position[1]) * factor,
                static_cast<float>(state.fields.position[2]) * factor};
    }

    static Quaternion orientationOf(const LightState& state) {
        const float* q = state.fields.orientation;
        return normalized({q[0], q[1], q[2], q[3]});
    }

    // The light seen from the camera: its place along the camera's right, forward and up axes, and its own
    // three axes in the camera's.
    struct Seen {
        Vec3 offset;
        Vec3 axes[3];
    };

    Seen seenFromTheCamera(const StepRecord& record, int type) const {
        const LightState& state = light(record, type);
        const ViewPose& camera = record.camera;
        const Vec3 toLight = positionOf(state) - camera.position;
        Seen seen{{dot(toLight, camera.right()), dot(toLight, camera.forward()), dot(toLight, camera.up())},
                  {}};
        const Vec3 unit[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int i = 0; i < 3; ++i) {
            const Vec3 axis = rotate(orientationOf(state), unit[i]);
            seen.axes[i] = {dot(axis, camera.right()), dot(axis, camera.forward()), dot(axis, camera.up())};
        }
        return seen;
    }

    static float largestGap(Vec3 a, Vec3 b) {
        return std::max({std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)});
    }

    // How many channels of the two pictures differ by more than one step.
    static std::size_t channelsApart(const Image& a, const Image& b) {
        if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) {
            ADD_FAILURE() << "the pictures differ in size or are missing";
            return a.rgba.size() + b.rgba.size() + 1;
        }
        std::size_t apart = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) {
            apart += std::abs(int{a.rgba[i]} - int{b.rgba[i]}) > 1 ? 1 : 0;
        }
        return apart;
    }

    static bool sameComponents(const StepRecord& a, const StepRecord& b) {
        if (a.lights.size() != b.lights.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.lights.size(); ++i) {
            if (std::memcmp(&a.lights[i].fields, &b.lights[i].fields, sizeof a.lights[i].fields) != 0) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(DefaultScriptJourneyOfAPhotographersControls, ThePresetWritesTheAreaLightsTemperatureAndNothingElse) {
    const std::size_t chosen = find(StepKind::set, "Preset", shot("27-light-set-deleted"));
    ASSERT_LT(chosen, steps.size());
    const auto* before = reinterpret_cast<const unsigned char*>(&light(steps[chosen - 1], area).fields);
    const auto* after = reinterpret_cast<const unsigned char*>(&light(steps[chosen], area).fields);
    constexpr std::size_t temperatureAt = offsetof(REDEngine::entLightComponent, temperature);
    for (std::size_t offset = REDEngine::lightAspectsBegin; offset < REDEngine::lightAspectsEnd; ++offset) {
        if (offset < temperatureAt || offset >= temperatureAt + sizeof(float)) {
            EXPECT_EQ(after[offset], before[offset]) << "byte 0x" << std::hex << offset;
        }
    }
    EXPECT_EQ(light(steps[chosen], area).fields.temperature, 1900.0f);
    EXPECT_NE(light(steps[chosen - 1], area).fields.temperature, 1900.0f);
    EXPECT_EQ(light(steps[shot("44-candle-preset-on-the-area-light")], area).fields.temperature, 1900.0f);
}

// The renderer tints a light by its temperature: the floor before the area light, lit at 6500 K in the
// picture before the preset, takes the candle's orange at 1900 K, with the same colour and camera.
TEST_F(DefaultScriptJourneyOfAPhotographersControls,
       TheCandlePresetTurnsTheAreaLightsLightOrangeInThePicture) {
    const StepRecord& before = steps[shot("43-saved-automatically")];
    const StepRecord& candle = steps[shot("44-candle-preset-on-the-area-light")];
    ASSERT_EQ(light(before, area).fields.temperature, 6500.0f);
    ASSERT_LT(length(before.camera.position - candle.camera.position), 1e-3f);
    const Vec3 lamp = positionOf(light(candle, area));
    const Vec3 toCamera = candle.camera.position - lamp;
    const Vec3 onTheFloor = Vec3{lamp.x, lamp.y, 0.0f} + Vec3{toCamera.x, toCamera.y, 0.0f} * 0.15f;
    const auto pixel = project(candle.camera, replay.outcome.lens, onTheFloor);
    ASSERT_TRUE(pixel) << "the floor before the area light is out of the picture";
    const Rgb white = replay.world("43-saved-automatically").meanAround(pixel->x, pixel->y, 4);
    const Rgb warm = replay.world("44-candle-preset-on-the-area-light").meanAround(pixel->x, pixel->y, 4);
    EXPECT_GT(warm.r / warm.b, 1.5 * (white.r / white.b))
        << "warm " << warm.r << " " << warm.g << " " << warm.b << ", white " << white.r << " " << white.g
        << " " << white.b;
    EXPECT_LT(warm.b, white.b) << "a candle has next to no blue";
}

TEST_F(DefaultScriptJourneyOfAPhotographersControls,
       TheAimedSpotShinesAtWhereTheCameraStoodAndLightsTheFloorThere) {
    const StepRecord& aimed = steps[find(StepKind::click, "Aim at the camera")];
    const LightState& aimedSpot = light(aimed, spot);
    const Vec3 forward = rotate(orientationOf(aimedSpot), {0, 1, 0});
    const Vec3 toCamera = aimed.camera.position - positionOf(aimedSpot);
    const double cosine = static_cast<double>(dot(forward, toCamera)) / length(toCamera);
    EXPECT_LT(std::acos(std::min(cosine, 1.0)) * 180.0 / std::numbers::pi, 0.1);

    // Back where the camera stood before the spot was switched on and aimed, the spot still points there, and
    // the floor where it points is lit blue, which it was not while the spot was off.
    const StepRecord& back = steps[shot("46-spot-shines-where-the-camera-stood")];
    const StepRecord& unlit = steps[shot("44-candle-preset-on-the-area-light")];
    EXPECT_LT(length(back.camera.position - unlit.camera.position), 1e-3f);
    EXPECT_EQ(std::memcmp(light(back, spot).fields.orientation, aimedSpot.fields.orientation, 16), 0);
    EXPECT_GT(light(back, spot).fields.intensity, 0.0f);
    const Vec3 from = positionOf(aimedSpot);
    const Vec3 onTheFloor = from + forward * (-from.z / forward.z);
    const auto pixel = project(back.camera, replay.outcome.lens, onTheFloor);
    ASSERT_TRUE(pixel) << "where the spot points is out of the picture";
    const Rgb before = replay.world("44-candle-preset-on-the-area-light").meanAround(pixel->x, pixel->y, 4);
    const Rgb after = replay.world("46-spot-shines-where-the-camera-stood").meanAround(pixel->x, pixel->y, 4);
    // The red light, moved by its marker earlier in the script, lights that floor too: the picture's tone
    // curve then gives the spot's blue less room than on a dark floor.
    EXPECT_GT(after.b, before.b + 12.0);
    EXPECT_GT(after.b - before.b, after.r - before.r);
}

TEST_F(DefaultScriptJourneyOfAPhotographersControls,
       TheLightFollowingAtItsPlaceKeepsItBesideTheWalkingCamera) {
    const std::size_t stuck = shot("47-red-light-stuck-at-its-place");
    const std::size_t unstuck = find(StepKind::click, "Stick light to camera", stuck);
    ASSERT_LT(unstuck, steps.size());
    const Seen atFirst = seenFromTheCamera(steps[stuck], point);
    EXPECT_GT(length(atFirst.offset), 1.0f) << "it stands away from the lens";
    for (std::size_t i = stuck; i < unstuck; ++i) {
        const Seen now = seenFromTheCamera(steps[i], point);
        EXPECT_LT(largestGap(now.offset, atFirst.offset), 1e-4f) << "after line " << steps[i].step.line;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LT(largestGap(now.axes[axis], atFirst.axes[axis]), 1e-4f)
                << "after line " << steps[i].step.line;
        }
    }
    const StepRecord& walked = steps[shot("48-red-light-kept-its-place-as-the-camera-walked")];
    EXPECT_GT(length(walked.camera.position - steps[stuck].camera.position), 2.0f);
    EXPECT_GT(length(walked.camera.forward() - steps[stuck].camera.forward()), 0.3f) << "the camera turned";

    // Unstuck, it stays where the walk left it while the camera walks back.
    const StepRecord& lookedAt = steps[find(StepKind::click, "Lights off", unstuck)];
    EXPECT_EQ(
        std::memcmp(light(lookedAt, point).fields.position, light(steps[unstuck], point).fields.position, 12),
        0);
    EXPECT_GT(length(lookedAt.camera.position - walked.camera.position), 2.0f);
}

TEST_F(DefaultScriptJourneyOfAPhotographersControls,
       LightsOffShowTheSceneWithoutThemAndLightsOnBringEachBack) {
    const std::size_t off = find(StepKind::click, "Lights off");
    const std::size_t on = find(StepKind::click, "Lights on", off);
    ASSERT_LT(on, steps.size());
    for (const LightState& state : steps[off].lights) {
        EXPECT_EQ(state.fields.intensity, 0.0f) << "light of type " << state.fields.lightType;
    }
    EXPECT_GT(light(steps[off - 1], point).fields.intensity, 0.0f);
    EXPECT_GT(light(steps[off - 1], spot).fields.intensity, 0.0f);
    EXPECT_TRUE(sameComponents(steps[on], steps[off - 1]));
    // From the pose the script began in: the world as it was before any light was made. The camera came
    // back there over many frames of fixed-point steps, so an edge may stand a hair apart: a few channels
    // of the 5.76 million, where the lights' own light changes hundreds of thousands.
    EXPECT_LT(length(steps[off].camera.position - steps[shot("04-light-window")].camera.position), 1e-3f);
    EXPECT_LE(channelsApart(replay.world("04-light-window"), replay.world("49-lights-off-for-a-look")), 100u);
    EXPECT_GT(channelsApart(replay.world("49-lights-off-for-a-look"), replay.world("50-lights-on-again")),
              100000u);

    // The key chosen on the page is kept after the toggle key's line, and does the same.
    std::ifstream settings(replay.outputDirectory + "/SolmaraAddon.ini");
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(settings, line)) {
        lines.push_back(line.substr(0, line.find('\r')));
    }
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("ToggleKey=", 0), 0u);
    EXPECT_EQ(lines[1], "LightsOffKey=" + std::to_string(0x76u << 24)) << "F7";

    const std::size_t firstPress = find(StepKind::press, "F7");
    const std::size_t secondPress = find(StepKind::press, "F7", firstPress + 1);
    ASSERT_LT(secondPress, steps.size());
    for (const LightState& state : steps[firstPress].lights) {
        EXPECT_EQ(state.fields.intensity, 0.0f) << "light of type " << state.fields.lightType;
    }
    EXPECT_TRUE(sameComponents(steps[secondPress], steps[on]));
    EXPECT_EQ(
        channelsApart(replay.world("49-lights-off-for-a-look"), replay.world("52-lights-off-by-the-key")),
        0u);
    EXPECT_EQ(channelsApart(replay.world("50-lights-on-again"), replay.world("53-lights-on-by-the-key")), 0u);
    EXPECT_EQ(steps.back().lights.size(), 3u) << "the block leaves the three lights it began with";
}

} // namespace
