// The journey's default script, as the program replays it through the world's verbs: what the stand-in game
// holds after each step, what the overlay showed, and what the lights did to the picture. The journey's
// sessions, with checks between their steps, are session_journey_test.cpp.

#include "default_script_replay.h"
#include "sandbox/app/replay_run.h"
#include "sandbox/standins/world/view_pose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using namespace sandbox;
using namespace sandbox::app;
using replay_testing::ReplayRun;

// Window names, messages and button labels are matched whole, so a changed character in the
// overlay's wording must be changed here too. The checks that something is absent would otherwise
// go on passing without testing anything.
constexpr const char* lightWindow = "Solmara Reshade Addon. By Pella & Dorvik.";
constexpr const char* notificationWindow = "TavoConnector_Notifications";
constexpr const char* connectedMessage = "Solmara Addon: Camera tools connected.";

// Every test reads a finished recording and presses nothing itself. It finds a step by its
// screenshot's name or by its kind and text, then checks the lights, windows, texts, buttons and
// game calls recorded with that step, or the pictures taken there.
class DefaultScriptJourney : public testing::Test {
protected:
    const ReplayRun& replay = journey::defaultScriptReplay();
    // Initialised from replay, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    const float factor = replay.outcome.coordinateFactor;

    // Looks a light up by its number and not by its place in the list, so light 2 is still found
    // as 2 once light 1 is gone. The result is null when the step has no such light, and otherwise
    // points into the record.
    static const LightState* light(const StepRecord& record, int number) {
        const auto found = std::find_if(record.lights.begin(), record.lights.end(),
                                        [&](const LightState& state) { return state.number == number; });
        return found != record.lights.end() ? &*found : nullptr;
    }

    // The game's fields hold fixed-point coordinates; multiplying by the factor turns them into
    // the units of the camera and the editor. It is the way back from toFixedPoint, less the
    // rounding.
    Vec3 positionOf(const LightState& state) const {
        return {static_cast<float>(state.fields.position[0]) * factor,
                static_cast<float>(state.fields.position[1]) * factor,
                static_cast<float>(state.fields.position[2]) * factor};
    }

    // A light shines along its own +Y axis, so turning (0, 1, 0) by its orientation gives its
    // direction in the world. An unturned light yields (0, 1, 0) itself.
    static Vec3 forwardOf(const LightState& state) {
        const float* q = state.fields.orientation;
        return rotate(normalized({q[0], q[1], q[2], q[3]}), {0, 1, 0});
    }

    // The camera is converted to the stored form instead of the light to floats, so the comparison
    // can be exact and needs no tolerance for rounding.
    bool standsAtCamera(const LightState& state, const ViewPose& camera) const {
        return state.fields.position[0] == toFixedPoint(camera.position.x, factor) &&
               state.fields.position[1] == toFixedPoint(camera.position.y, factor) &&
               state.fields.position[2] == toFixedPoint(camera.position.z, factor);
    }

    static bool contains(const std::vector<std::string>& items, const std::string& item) {
        return std::find(items.begin(), items.end(), item) != items.end();
    }

    // Both kind and text must match, and the earliest such step wins. ADD_FAILURE records the
    // failure but does not stop the test, so callers still assert that the pointer is not null
    // before they use it.
    const StepRecord* firstStep(StepKind kind, const std::string& text) const {
        for (const StepRecord& record : replay.outcome.steps) {
            if (record.step.kind == kind && record.step.text == text) {
                return &record;
            }
        }
        ADD_FAILURE() << "the script has no step " << text;
        return nullptr;
    }

    // The largest difference of a channel between two pictures of one size; 256 when their sizes differ.
    static int largestDifference(const Image& a, const Image& b) {
        // Checked before the loop because the loop indexes both pictures by the size of the first.
        if (a.rgba.size() != b.rgba.size()) {
            ADD_FAILURE() << "the pictures differ in size";
            // Two bytes differ by 255 at most, so 256 is over whatever limit a caller could
            // sensibly set.
            return 256;
        }
        int largest = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) {
            // Subtracted as ints so that a darker pixel gives a negative number, not a wrapped
            // one: 10 against 12 is -2, which counts as 2. Alpha is compared along with the
            // colours.
            largest = std::max(largest, std::abs(int{a.rgba[i]} - int{b.rgba[i]}));
        }
        return largest;
    }

    static int callsOf(const StepRecord& record, sandbox::GameCallKind kind) {
        return static_cast<int>(
            std::count_if(record.calls.begin(), record.calls.end(),
                          [&](const sandbox::GameCall& call) { return call.kind == kind; }));
    }
};

TEST_F(DefaultScriptJourney, DoesEveryStepAndWritesEachScreenshotAsAPng) {
    ASSERT_TRUE(replay.outcome.completed) << replay.outcome.error;
    int screenshots = 0;
    for (const StepRecord& record : replay.outcome.steps) {
        if (record.step.kind != StepKind::screenshot) {
            continue;
        }
        ++screenshots;
        std::ifstream file(record.screenshot, std::ios::binary);
        // Zeroed first, so a file that is missing or too short leaves bytes that do not match the
        // signature, and the check below fails with the file's path.
        char signature[8] = {};
        file.read(signature, sizeof signature);
        EXPECT_EQ(std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8), 0) << record.screenshot;
    }
    // A lower bound, so screenshots can be added to the script without touching this test.
    EXPECT_GE(screenshots, 19);
    EXPECT_TRUE(std::filesystem::is_regular_file(replay.outcome.summaryPath));
}

// "Create light" constructs a component (in no world until "Create" places it), "Copy" makes one, "X"
// destroys one, "Yes" in the clear popup destroys them all, "Load" makes the lights "Save lights" saved and
// "Place" the three of the three-point setup;
// "Undo" takes back the last of those the script made and did not undo (the script undoes no other step
// with the button), "Redo" makes it again; no other step changes what the game holds.
TEST_F(DefaultScriptJourney, TheGameHoldsExactlyTheLightsTheStepsSoFarMade) {
    // The test keeps its own count of lights from the labels clicked and compares it with the game
    // after each step, whether or not the step was a click.
    std::size_t expected = 0;
    std::size_t saved = 0;
    bool pending = false;
    bool clearing = false;
    std::vector<std::ptrdiff_t> done;   // how many lights each counted click added, the latest last
    std::vector<std::ptrdiff_t> undone; // and those undone
    for (const StepRecord& record : replay.outcome.steps) {
        if (record.step.kind == StepKind::click) {
            const std::string& label = record.step.text;
            // Kept so that the end of the branch can tell how many lights this click added or took
            // away.
            const std::size_t before = expected;
            expected += label == "Create light" || label == "Copy" ? 1 : 0;
            expected -= label == "X" ? 1 : 0;
            // Here clearing still tells whether the popup was open after the step before, since it
            // is refreshed only further down. A "Yes" in another popup therefore leaves the count
            // alone.
            expected = label == "Yes" && clearing ? 0 : expected;
            saved = label == "Save lights" ? expected : saved;
            // Loading adds to the lights already there and does not replace them: with 2 lights
            // standing and 3 saved, 5 are expected.
            expected += label == "Load" ? saved : 0;
            expected += label == "Place" ? 3 : 0; // the script places the three-point setup
            // Set by "Create light" and kept through other clicks, such as edits, until "Create"
            // ends it.
            pending = label == "Create light" || (pending && label != "Create");
            // Clearing 3 lights is noted as -3. "Undo" then gives 0 - (-3) = 3 and moves the -3 to
            // undone, from where "Redo" gives 3 + (-3) = 0 and moves it back. The changes are
            // signed because of such removals. With nothing to undo the click falls through to the
            // last branch, which notes nothing as the count is unchanged.
            if (label == "Undo" && !done.empty()) {
                expected = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(expected) - done.back());
                undone.push_back(done.back());
                done.pop_back();
            } else if (label == "Redo" && !undone.empty()) {
                expected = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(expected) + undone.back());
                done.push_back(undone.back());
                undone.pop_back();
            } else if (expected != before) {
                done.push_back(static_cast<std::ptrdiff_t>(expected) - static_cast<std::ptrdiff_t>(before));
            }
        }
        // Read after every step and not only after clicks, so that a popup closed in some other
        // way is noticed before the next "Yes".
        clearing = contains(record.windows, "Clear light list");
        // Stops at the first mismatch, as the count would be off for the steps that follow and
        // would bury the line that matters.
        ASSERT_EQ(record.lights.size(), expected)
            << "after line " << record.step.line << ": " << describe(record.step);
        for (const LightState& state : record.lights) {
            // Compares addresses, so state has to stay a reference; a copy would never be the last
            // element.
            const bool last = &state == &record.lights.back();
            // Checked in both directions: a light waiting for "Create" must have no world, and any
            // other light must have one.
            EXPECT_EQ(state.fields.world == nullptr, pending && last)
                << "light " << state.number << " after line " << record.step.line;
        }
    }
    // Also shows that the script saved at all; had it not, saved would still be 0 and "Load" would
    // be expected to add nothing.
    EXPECT_EQ(saved, 3u);
}

TEST_F(DefaultScriptJourney, TheRedPointLightStandsWhereItsEditorPutIt) {
    const LightState* red = light(replay.shot("06-red-point-light"), 1);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->fields.lightType, 0);
    // Copied into vectors of int so that a failure prints the channels as numbers.
    EXPECT_EQ(std::vector<int>(red->fields.color, red->fields.color + 4), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_FLOAT_EQ(red->fields.intensity, 150.0f);
    const Vec3 at = positionOf(*red);
    // The small tolerance allows for rounding to the fixed-point steps and back.
    EXPECT_NEAR(at.x, -1.5f, 1e-4f);
    EXPECT_NEAR(at.y, 0.5f, 1e-4f);
    EXPECT_NEAR(at.z, 1.2f, 1e-4f);
}

TEST_F(DefaultScriptJourney, TheRedPointLightMakesTheFloorUnderItRedder) {
    const StepRecord& lit = replay.shot("06-red-point-light");
    const LightState* red = light(lit, 1);
    ASSERT_NE(red, nullptr);
    const Vec3 at = positionOf(*red);
    // The floor lies at z = 0, so this is the spot straight below the light. It may fall outside
    // the picture, hence the assertion before the pixel is used.
    const auto pixel = project(lit.camera, replay.outcome.lens, {at.x, at.y, 0.0f});
    ASSERT_TRUE(pixel) << "the floor under the light is out of the picture";

    // Reading one pixel position in both pictures compares the same patch of floor only while the
    // camera stands the same in both shots. A mean over a small patch keeps a single odd pixel
    // from deciding.
    const Rgb before = replay.world("04-light-window").meanAround(pixel->x, pixel->y, 4);
    const Rgb after = replay.world("06-red-point-light").meanAround(pixel->x, pixel->y, 4);
    EXPECT_GT(after.r, before.r + 40.0);
    // Brighter is not enough: a white light adding 50 to each channel would pass the check above
    // but fail here, where red must gain over 30 more than green and blue.
    EXPECT_GT(after.r - before.r, (after.g - before.g) + 30.0);
    EXPECT_GT(after.r - before.r, (after.b - before.b) + 30.0);
}

TEST_F(DefaultScriptJourney, SwitchingTheRedLightOffRestoresThePictureAndOnBringsItsIntensityBack) {
    const LightState* off = light(replay.shot("07-red-point-light-switched-off"), 1);
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->fields.intensity, 0.0f);

    EXPECT_LE(
        largestDifference(replay.world("04-light-window"), replay.world("07-red-point-light-switched-off")),
        1);

    const LightState* on = light(replay.after("07-red-point-light-switched-off"), 1);
    ASSERT_NE(on, nullptr);
    // The intensity from before the light was switched off, although the game's own field held 0
    // in between.
    EXPECT_FLOAT_EQ(on->fields.intensity, 150.0f);
}

TEST_F(DefaultScriptJourney, TheSpotLightShinesDownWithItsEditedCone) {
    const LightState* spot = light(replay.shot("08-blue-spot-light"), 2);
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->fields.lightType, 1);
    EXPECT_FLOAT_EQ(spot->fields.innerAngle, 35.0f);
    EXPECT_FLOAT_EQ(spot->fields.outerAngle, 60.0f);
    EXPECT_EQ(std::vector<int>(spot->fields.color, spot->fields.color + 3), (std::vector<int>{89, 153, 255}));
    // Z points up, so -1 would be straight down; -0.95 allows a tilt of about 18 degrees.
    EXPECT_LT(forwardOf(*spot).z, -0.95f);
    EXPECT_NEAR(positionOf(*spot).x, 3.4f, 1e-4f);
}

TEST_F(DefaultScriptJourney, TheAreaLightIsATwoSidedCapsuleFacingTheCamera) {
    const LightState* area = light(replay.shot("09-warm-area-light"), 3);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->fields.lightType, 2);
    EXPECT_EQ(area->fields.shape, 1);
    EXPECT_FLOAT_EQ(area->fields.capsuleLength, 1.6f);
    EXPECT_FLOAT_EQ(area->fields.areaRectangleSideA, 0.6f);
    EXPECT_FLOAT_EQ(area->fields.areaRectangleSideB, 0.5f);
    EXPECT_TRUE(area->fields.twoSided);
    EXPECT_LT(forwardOf(*area).y, -0.99f);
}

TEST_F(DefaultScriptJourney, TheCopyTakesTheSourcesAspectsAndStandsAtTheCamera) {
    const StepRecord* copied = firstStep(StepKind::click, "Copy");
    ASSERT_NE(copied, nullptr);
    const LightState* source = light(*copied, 1);
    const LightState* copy = light(*copied, 4);
    ASSERT_TRUE(source != nullptr && copy != nullptr);
    // The aspects are one run of bytes within the fields, from lightAspectsBegin up to
    // lightAspectsEnd, so a single comparison covers them all. The position is checked separately,
    // because the copy is meant to stand elsewhere.
    const auto* from = reinterpret_cast<const unsigned char*>(&source->fields);
    const auto* to = reinterpret_cast<const unsigned char*>(&copy->fields);
    EXPECT_EQ(std::memcmp(from + REDEngine::lightAspectsBegin, to + REDEngine::lightAspectsBegin,
                          REDEngine::lightAspectsEnd - REDEngine::lightAspectsBegin),
              0);
    EXPECT_TRUE(standsAtCamera(*copy, copied->camera));
    // Unlike a light from "Create light", a copy is in the world at once.
    EXPECT_NE(copy->fields.world, nullptr);
}

TEST_F(DefaultScriptJourney, AStuckLightFollowsTheCameraAndStaysWhereItWasWhenUnstuck) {
    const StepRecord& stuck = replay.shot("10-copy-stuck-to-camera");
    const StepRecord& moved = replay.shot("11-stuck-light-followed-the-camera");
    const StepRecord& unstuck = replay.shot("12-unstuck-light-stayed");
    const LightState* atStart = light(stuck, 4);
    const LightState* afterMove = light(moved, 4);
    const LightState* afterUnstick = light(unstuck, 4);
    ASSERT_TRUE(atStart != nullptr && afterMove != nullptr && afterUnstick != nullptr);

    EXPECT_TRUE(standsAtCamera(*atStart, stuck.camera));
    EXPECT_TRUE(standsAtCamera(*afterMove, moved.camera));
    // Without a real move of the camera, a light that never followed it would pass the two checks
    // above.
    EXPECT_GT(length(moved.camera.position - stuck.camera.position), 2.5f);
    EXPECT_NE(std::memcmp(atStart->fields.orientation, afterMove->fields.orientation, 16), 0);

    EXPECT_GT(length(unstuck.camera.position - moved.camera.position), 2.5f);
    // The three stored coordinates, byte for byte. The camera has moved on by more than 2.5 since,
    // so a light still stuck to it would differ.
    EXPECT_EQ(std::memcmp(afterUnstick->fields.position, afterMove->fields.position, 12), 0);
}

TEST_F(DefaultScriptJourney, TogglingDarkensOnlyTheSpotAndXRemovesOnlyTheRedLight) {
    const StepRecord& toggled = replay.shot("13-spot-light-switched-off");
    ASSERT_NE(light(toggled, 2), nullptr);
    EXPECT_EQ(light(toggled, 2)->fields.intensity, 0.0f);
    // The area light keeps its intensity, so the toggle reached only the light it belongs to.
    EXPECT_FLOAT_EQ(light(toggled, 3)->fields.intensity, 120.0f);

    const StepRecord* removal = firstStep(StepKind::click, "X");
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(light(*removal, 1), nullptr);
    EXPECT_NE(light(*removal, 2), nullptr);
    // The light must leave the game as well as the list, with exactly one destroy call during that
    // step.
    EXPECT_EQ(callsOf(*removal, sandbox::GameCallKind::destroy), 1);
}

TEST_F(DefaultScriptJourney, ClearingAsksFirstAndThenDestroysEveryLight) {
    const StepRecord& asking = replay.shot("15-clear-asks-first");
    EXPECT_TRUE(contains(asking.windows, "Clear light list"));
    EXPECT_TRUE(contains(asking.buttons, "Yes"));
    // Opening the popup destroys nothing by itself; the three lights go only with "Yes" below.
    EXPECT_EQ(asking.lights.size(), 3u);

    const StepRecord* yes = firstStep(StepKind::click, "Yes");
    ASSERT_NE(yes, nullptr);
    EXPECT_TRUE(yes->lights.empty());
    EXPECT_EQ(callsOf(*yes, sandbox::GameCallKind::destroy), 3);
    EXPECT_FALSE(contains(yes->windows, "Clear light list"));
}

TEST_F(DefaultScriptJourney, ThePageStartsTheAddOnOnlyWhenTheCameraToolsConnectAndTheNotificationSaysSo) {
    const StepRecord& before = replay.shot("01-settings-page-before-start");
    EXPECT_TRUE(contains(before.buttons, "Initialize Solmara"));
    EXPECT_FALSE(contains(before.windows, notificationWindow));

    const StepRecord& connected = replay.shot("02-camera-tools-connected");
    EXPECT_TRUE(contains(connected.texts, connectedMessage));
    EXPECT_TRUE(contains(connected.buttons, "Open window"));
    EXPECT_FALSE(contains(connected.buttons, "Initialize Solmara"));

    // About two seconds later the message is gone.
    const StepRecord& later = replay.shot("08-blue-spot-light");
    EXPECT_FALSE(contains(later.windows, notificationWindow));
    EXPECT_FALSE(contains(later.texts, connectedMessage));
}

TEST_F(DefaultScriptJourney, F3OpensTheLightWindowUntilTheCapturedShortcutTakesItsPlace) {
    const StepRecord* firstF3 = firstStep(StepKind::press, "F3");
    ASSERT_NE(firstF3, nullptr);
    EXPECT_TRUE(contains(firstF3->windows, lightWindow));

    const StepRecord& captured = replay.shot("17-shortcut-captured");
    EXPECT_TRUE(contains(captured.buttons, "OK"));
    EXPECT_TRUE(contains(captured.buttons, "Cancel"));

    // After "OK", F3 no longer hides the window; F6 hides it and shows it again.
    const auto& steps = replay.outcome.steps;
    const auto ok = std::find_if(steps.begin(), steps.end(), [](const StepRecord& record) {
        return record.step.kind == StepKind::click && record.step.text == "OK";
    });
    // The iterator is the start of the next search, so it must be known to point at a step.
    ASSERT_NE(ok, steps.end());
    // Searched from "OK" onwards, because the script's first F3 opened the window and would pass
    // the check below for the wrong reason.
    const auto f3 = std::find_if(ok, steps.end(), [](const StepRecord& record) {
        return record.step.kind == StepKind::press && record.step.text == "F3";
    });
    ASSERT_NE(f3, steps.end());
    EXPECT_TRUE(contains(f3->windows, lightWindow));
    EXPECT_FALSE(contains(replay.shot("18-f6-hid-the-light-window").windows, lightWindow));
    EXPECT_TRUE(contains(replay.shot("19-f6-showed-it-again").windows, lightWindow));
}

// The set saved with three lights, one switched off, comes back as it was: after the list was cleared and
// the camera walked away, "Load" puts each light where it stood, not at the camera, and the picture from the
// first pose is the picture the lights were saved in.
TEST_F(DefaultScriptJourney, ALightSetSavedClearedAndLoadedBringsTheLightsBackWhereTheyWere) {
    const StepRecord& before = replay.shot("20-lights-to-save");
    ASSERT_EQ(before.lights.size(), 3u);
    EXPECT_TRUE(
        contains(replay.shot("22-light-set-saved").texts, "Solmara Addon: Saved 3 lights as Night market."));
    EXPECT_TRUE(contains(replay.shot("22-light-set-saved").texts, "Night market"));

    const StepRecord& moved = replay.shot("23-cleared-and-moved-on");
    EXPECT_TRUE(moved.lights.empty());
    // Far enough that a light loaded at the camera could not be mistaken for one back in its old
    // place.
    EXPECT_GT(length(moved.camera.position - before.camera.position), 3.0f);

    const StepRecord& loaded = replay.shot("24-light-set-loaded");
    EXPECT_TRUE(contains(loaded.texts, "Solmara Addon: Loaded 3 lights from Night market."));
    ASSERT_EQ(loaded.lights.size(), 3u);
    // Lights are paired by their place in the list and not by number, so loading must also keep
    // the order they were saved in.
    for (std::size_t i = 0; i < 3; ++i) {
        const LightState& was = before.lights[i];
        const LightState& is = loaded.lights[i];
        const auto* from = reinterpret_cast<const unsigned char*>(&was.fields);
        const auto* to = reinterpret_cast<const unsigned char*>(&is.fields);
        EXPECT_EQ(std::memcmp(from + REDEngine::lightAspectsBegin, to + REDEngine::lightAspectsBegin,
                              REDEngine::lightAspectsEnd - REDEngine::lightAspectsBegin),
                  0)
            << "light " << i + 1;
        // Compared as bytes, so a drift of even one fixed-point step fails.
        EXPECT_EQ(std::memcmp(is.fields.position, was.fields.position, sizeof is.fields.position), 0);
        EXPECT_EQ(std::memcmp(is.fields.orientation, was.fields.orientation, sizeof is.fields.orientation),
                  0);
        EXPECT_FALSE(standsAtCamera(is, loaded.camera));
        EXPECT_NE(is.fields.world, nullptr);
    }
    EXPECT_EQ(loaded.lights[1].fields.intensity, 0.0f) << "the spot was saved switched off";

    // The picture of step 25 is used, since in step 24 the camera still stood elsewhere and the
    // two views could not match.
    EXPECT_LE(
        largestDifference(replay.world("20-lights-to-save"), replay.world("25-lights-back-where-they-were")),
        1);
}

TEST_F(DefaultScriptJourney, DeletingALightSetAsksFirstAndTakesItOffThePage) {
    const StepRecord& asking = replay.shot("26-delete-asks-first");
    EXPECT_TRUE(contains(asking.windows, "Delete light set"));
    EXPECT_TRUE(
        contains(asking.texts, "Are you sure you want to delete the light set Night market? No undo!\n\n"));

    const StepRecord& deleted = replay.shot("27-light-set-deleted");
    EXPECT_FALSE(contains(deleted.windows, "Delete light set"));
    EXPECT_TRUE(contains(deleted.texts, "Solmara Addon: Deleted the light set Night market."));
    EXPECT_TRUE(contains(deleted.texts, "No light sets saved yet."));
    // The deleted set was the only one, so no "Load" button may be left on the page.
    EXPECT_FALSE(contains(deleted.buttons, "Load"));
    EXPECT_EQ(deleted.lights.size(), 3u) << "deleting a set leaves the lights alone";
}

} // namespace
