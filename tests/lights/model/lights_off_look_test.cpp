// "Lights off" and "Lights on": every light switched off for a look, and back to exactly what it was, for a
// table of lists of lights on and off; the light window's button; a light the player switches meanwhile.

#include "lights/light_game_fixture.h"
#include "lights/light_window_fixture.h"

#include "lights/model/lights_off_look.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using REDEngine::entLightComponent;
using sandbox::GameCallKind;
using SolmaraAddon::lightList;
using SolmaraAddon::LightRecord;
using testing::Contains;
using testing::Not;

// The start state for one light of a row. The two intensities are set independently, so a row can
// describe an edit made while off or a value left from an earlier switch-off.
struct LightState {
    bool off;
    float intensity;      // the component's
    float savedIntensity; // the record's
};

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
struct LookCase {
    const char* name;
    std::vector<LightState> lights;
};

// A light's state as the record and the component hold it, compared bit for bit.
struct Snapshot {
    bool switchedOff;
    float savedIntensity;
    entLightComponent component;
};

Snapshot snapshotOf(const LightRecord& record) {
    Snapshot snapshot{record.switchedOff, record.savedIntensity, {}};
    // Copies bytes because isAsBefore compares with memcmp. The record must have a component.
    std::memcpy(&snapshot.component, record.component, sizeof snapshot.component);
    return snapshot;
}

testing::AssertionResult isAsBefore(const LightRecord& record, const Snapshot& before) {
    const Snapshot now = snapshotOf(record);
    if (now.switchedOff != before.switchedOff) {
        return testing::AssertionFailure() << "switched off is " << now.switchedOff;
    }
    // Compared as bits, since == would accept 0 for -0 and so miss a lost sign in the row
    // OnAtZeroAndMinusZero.
    if (std::memcmp(&now.savedIntensity, &before.savedIntensity, sizeof(float)) != 0) {
        return testing::AssertionFailure()
               << "saved intensity is " << now.savedIntensity << ", was " << before.savedIntensity;
    }
    if (std::memcmp(&now.component, &before.component, sizeof now.component) != 0) {
        return testing::AssertionFailure() << "the component changed; intensity " << now.component.intensity
                                           << ", was " << before.component.intensity;
    }
    return testing::AssertionSuccess();
}

class LightsOffForALook : public lights_testing::LightsInTheGame,
                          public testing::WithParamInterface<LookCase> {
protected:
    void SetUp() override {
        LightsInTheGame::SetUp();
        for (const LightState& state : GetParam().lights) {
            entLightComponent* light = addLight();
            light->intensity = state.intensity;
            // addLight appends, so back() is the record of the light just made. The state is
            // written directly and leaves no switching calls to be counted later.
            lightList.back().switchedOff = state.off;
            lightList.back().savedIntensity = state.savedIntensity;
        }
    }

    // The calls of one kind for each light, in list order.
    std::vector<std::size_t> callsPerLight(GameCallKind kind) const {
        // A light without calls still gets its 0, so comparing with the expected counts also
        // proves that the lights that were off already were not touched.
        std::vector<std::size_t> counts;
        for (const LightRecord& record : lightList) {
            std::size_t count = 0;
            for (const sandbox::GameCall& call : callsOf(kind)) {
                count += call.component == record.component ? 1 : 0;
            }
            counts.push_back(count);
        }
        return counts;
    }
};

// Takes a snapshot of each light, switches the look on and off again, and checks return values,
// states and calls after each step. The number of lights on at the start is what both functions
// must return.
TEST_P(LightsOffForALook, SwitchesEveryLightOffAndBackToExactlyItsEarlierState) {
    std::vector<Snapshot> before;
    std::size_t on = 0;
    for (const LightRecord& record : lightList) {
        before.push_back(snapshotOf(record));
        on += record.switchedOff ? 0 : 1;
    }

    EXPECT_EQ(SolmaraAddon::switchLightsOffForALook(), on);
    // A look that found nothing to switch off does not count as on: the rows NoLights and
    // AllOffAlready expect 0 and false.
    EXPECT_EQ(SolmaraAddon::lightsAreOffForALook(), on > 0);
    std::vector<std::size_t> switchedOnce;
    for (std::size_t i = 0; i < lightList.size(); ++i) {
        EXPECT_TRUE(lightList[i].switchedOff) << i;
        // A light already off keeps its record and its component whole. In particular its saved
        // intensity must not be replaced by the 0 its component has now.
        if (before[i].switchedOff) {
            EXPECT_TRUE(isAsBefore(lightList[i], before[i])) << "light " << i << ", off already";
        } else {
            EXPECT_EQ(lightList[i].component->intensity, 0.0f) << i;
        }
        // The calls expected for each light, used for both directions. For the row OnAndOff this
        // is 1, 0, 1.
        switchedOnce.push_back(before[i].switchedOff ? 0 : 1);
    }
    EXPECT_EQ(callsPerLight(GameCallKind::setIntensity), switchedOnce);
    EXPECT_EQ(callsPerLight(GameCallKind::update), switchedOnce);

    // Without this the counts below would include the switch-off and come to 2 for each switched
    // light.
    game.clearCalls();
    EXPECT_EQ(SolmaraAddon::switchLightsOnAfterALook(), on);
    EXPECT_FALSE(SolmaraAddon::lightsAreOffForALook());
    for (std::size_t i = 0; i < lightList.size(); ++i) {
        // The saved intensity has to come back too: in the row OnWithAnOldSavedIntensity the first
        // light returns to 100 with 42 saved, not with 100 saved.
        EXPECT_TRUE(isAsBefore(lightList[i], before[i])) << "light " << i;
    }
    EXPECT_EQ(callsPerLight(GameCallKind::setIntensity), switchedOnce);
    EXPECT_EQ(callsPerLight(GameCallKind::update), switchedOnce);
    expectEveryCallAccepted();

    game.clearCalls(); // a second "Lights on" has nothing left to do
    EXPECT_EQ(SolmaraAddon::switchLightsOnAfterALook(), 0u);
    EXPECT_TRUE(game.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LightsOffForALook,
    testing::Values(LookCase{"NoLights", {}}, LookCase{"OneOn", {{false, 100.0f, 0.0f}}},
                    LookCase{"AllOn", {{false, 100.0f, 0.0f}, {false, 2.5f, 0.0f}, {false, 99999.0f, 0.0f}}},
                    LookCase{"AllOffAlready", {{true, 0.0f, 40.0f}, {true, 0.0f, 60.0f}}},
                    LookCase{"OnAndOff", {{false, 100.0f, 0.0f}, {true, 0.0f, 50.0f}, {false, 3.0f, 0.0f}}},
                    // A light on with a saved intensity left from an earlier switch-off keeps it.
                    LookCase{"OnWithAnOldSavedIntensity", {{false, 100.0f, 42.0f}, {true, 0.0f, 7.0f}}},
                    // Edited while off: the edit stays, as it does until the light is switched on by hand.
                    LookCase{"OffWithAnIntensityEditedMeanwhile",
                             {{true, 12.0f, 80.0f}, {false, 5.0f, 1.0f}}},
                    LookCase{"OnAtZeroAndMinusZero", {{false, 0.0f, 3.0f}, {false, -0.0f, -0.0f}}}),
    [](const testing::TestParamInfo<LookCase>& testCase) { return std::string(testCase.param.name); });

// The light window's button, and the player at work while the look is on.
class TheLightsOffButton : public lights_testing::LightWindowInTheGame {
protected:
    void SetUp() override {
        LightWindowInTheGame::SetUp();
        for (int i = 0; i < 3; ++i) {
            // Gives 10, 20 and 30, so a light can be recognised by its intensity even after its
            // place in the list has changed.
            addLight()->intensity = 10.0f * static_cast<float>(i + 1);
        }
        nameTheLights();
    }
};

TEST_F(TheLightsOffButton, ReadsLightsOnWhileTheLookIsOnAndLightsOffAgainAfterwards) {
    drawWindow();
    EXPECT_THAT(imgui.transcript(), Contains("Button \"Lights off\""));
    imgui.click("Lights off");
    // click only prepares the press; it takes effect while the next window is drawn. Each click in
    // these tests therefore needs a draw before its result is checked.
    drawWindow();
    for (const LightRecord& record : lightList) {
        EXPECT_TRUE(record.switchedOff);
    }
    // The draw before handled the click, so the button's new text is read from a fresh one.
    drawWindow();
    EXPECT_THAT(imgui.transcript(), Contains("Button \"Lights on\""));
    EXPECT_THAT(imgui.transcript(), Not(Contains("Button \"Lights off\"")));

    imgui.click("Lights on");
    drawWindow();
    for (std::size_t i = 0; i < lightList.size(); ++i) {
        EXPECT_FALSE(lightList[i].switchedOff);
        EXPECT_EQ(lightList[i].component->intensity, 10.0f * static_cast<float>(i + 1));
    }
    drawWindow();
    EXPECT_THAT(imgui.transcript(), Contains("Button \"Lights off\""));
}

TEST_F(TheLightsOffButton, LeavesALightSwitchedByHandDuringTheLookAsThePlayerLeftIt) {
    imgui.click("Lights off");
    drawWindow();
    imgui.click("Toggle on/off", 2); // light 2 on again by hand
    drawWindow();
    ASSERT_FALSE(lightList[1].switchedOff);
    // One light back on by hand does not end the look: the other two are still off because of it,
    // so the button has to go on offering "Lights on".
    EXPECT_TRUE(SolmaraAddon::lightsAreOffForALook());

    imgui.click("Lights on");
    drawWindow();
    EXPECT_FALSE(lightList[0].switchedOff);
    EXPECT_FALSE(lightList[1].switchedOff);
    EXPECT_FALSE(lightList[2].switchedOff);
    // The toggle by hand had restored the 20 already, and ending the look must not switch this
    // light a second time.
    EXPECT_EQ(lightList[1].component->intensity, 20.0f);

    // Switched off by hand during a look, it stays off after it.
    imgui.click("Lights off");
    drawWindow();
    // The first toggle turns light 3 on and takes it out of the look; the second turns it off as
    // the player's own choice. Its switchedOff flag reads the same as under the look, so that flag
    // alone cannot decide which lights to switch back.
    imgui.click("Toggle on/off", 3);
    drawWindow();
    imgui.click("Toggle on/off", 3);
    drawWindow();
    ASSERT_TRUE(lightList[2].switchedOff);
    imgui.click("Lights on");
    drawWindow();
    EXPECT_TRUE(lightList[2].switchedOff);
    EXPECT_FALSE(lightList[0].switchedOff);
}

TEST_F(TheLightsOffButton, LeavesALightMadeDuringTheLookOnAndOnlyTheLightsThatRemainAreSwitchedBack) {
    imgui.click("Lights off");
    drawWindow();
    imgui.click("X", 1); // light 1 removed while the look is on
    drawWindow();
    // Made after the look began, so this light is on and has no part in it.
    EXPECT_TRUE(SolmaraAddon::appendLight(SolmaraAddon::createLightComponent()));
    lightList.back().component->intensity = 70.0f;
    // Drops the calls made so far, so that updated() below shows what "Lights on" does by itself.
    game.clearCalls();

    imgui.click("Lights on");
    drawWindow();
    ASSERT_EQ(lightList.size(), 3u);
    // With light 1 gone the others have moved up: the lights of 20 and 30 are now at 0 and 1, and
    // the new one is at 2. The look has to stay with the light and not with its place in the list.
    EXPECT_EQ(lightList[0].component->intensity, 20.0f);
    EXPECT_EQ(lightList[1].component->intensity, 30.0f);
    EXPECT_FALSE(lightList[2].switchedOff);
    EXPECT_EQ(lightList[2].component->intensity, 70.0f);
    // Names the two lights switched back, in list order. The new light is absent, so it was not
    // even updated with its own intensity.
    EXPECT_EQ(updated(), (std::vector<const void*>{lightList[0].component, lightList[1].component}));
    expectEveryCallAccepted();
}

} // namespace
