/*
 * Checks toggleLight and update through the game calls they cause. Switching off saves the
 * component's intensity in the record and sends 0; switching on sends the saved value back. The
 * record's switchedOff flag decides the direction, and in both the intensity call comes before the
 * update. A missing component means no call and no change to the record.
 */
#include "lights/light_game_fixture.h"

#include <gtest/gtest.h>

namespace {

using sandbox::GameCallKind;
using SolmaraAddon::lightList;
using SolmaraAddon::toggleLight;

class SwitchingALight : public lights_testing::LightsInTheGame {
protected:
    void SetUp() override {
        LightsInTheGame::SetUp();
        component = addLight();
        // Written straight into the component, so it leaves no call behind and the record's saved
        // intensity knows nothing of it yet.
        component->intensity = 1234.5f;
    }

    REDEngine::entLightComponent* component = nullptr;
};

TEST_F(SwitchingALight, OffKeepsTheIntensitySetsZeroAndUpdates) {
    toggleLight(lightList.front());
    const SolmaraAddon::LightRecord& record = lightList.front();
    EXPECT_TRUE(record.switchedOff);
    EXPECT_EQ(record.savedIntensity, 1234.5f);
    const auto calls = game.calls();
    // An ASSERT, because the lines below index into the calls and must not run on a shorter list.
    ASSERT_EQ(game.callKinds(),
              (std::vector<GameCallKind>{GameCallKind::setIntensity, GameCallKind::update}));
    EXPECT_EQ(calls[0].component, component);
    EXPECT_EQ(calls[0].intensity, 0.0f);
    EXPECT_EQ(calls[1].component, component);
    expectEveryCallAccepted();
}

TEST_F(SwitchingALight, BackOnRestoresTheIntensityItHadWhenSwitchedOff) {
    toggleLight(lightList.front());
    // The saved value wins over this edit: 1234.5 is saved, 0 is sent, 50 is written by hand, and
    // switching on sends 1234.5 again.
    component->intensity = 50.0f; // edited while off
    game.clearCalls();
    toggleLight(lightList.front());
    EXPECT_FALSE(lightList.front().switchedOff);
    EXPECT_EQ(component->intensity, 1234.5f);
    const auto calls = game.calls();
    ASSERT_EQ(game.callKinds(),
              (std::vector<GameCallKind>{GameCallKind::setIntensity, GameCallKind::update}));
    EXPECT_EQ(calls[0].intensity, 1234.5f);
}

TEST_F(SwitchingALight, OffAgainKeepsTheIntensityOfThatMoment) {
    toggleLight(lightList.front());
    toggleLight(lightList.front());
    // The first switch-off saved 1234.5. The third toggle has to replace that with 77, or
    // switching on later would bring back an outdated intensity.
    component->intensity = 77.0f;
    toggleLight(lightList.front());
    EXPECT_EQ(lightList.front().savedIntensity, 77.0f);
    EXPECT_EQ(component->intensity, 0.0f);
}

TEST(SwitchingALightWithoutAComponent, ChangesNothing) {
    SolmaraAddon::LightRecord record;
    toggleLight(record);
    // The flag stays clear, so a record does not claim to be off when no light was switched.
    EXPECT_FALSE(record.switchedOff);
}

using UpdatingALight = lights_testing::LightsInTheGame;

TEST_F(UpdatingALight, CallsTheComponentsUpdateOnce) {
    REDEngine::entLightComponent* component = addLight();
    SolmaraAddon::update(component);
    const auto calls = game.calls();
    ASSERT_EQ(game.callKinds(), (std::vector<GameCallKind>{GameCallKind::update}));
    EXPECT_EQ(calls[0].component, component);
    EXPECT_TRUE(calls[0].accepted);
}

// The null check comes before any game call.
TEST_F(UpdatingALight, WithoutAComponentCallsNothing) {
    SolmaraAddon::update(nullptr);
    EXPECT_TRUE(game.calls().empty());
}

} // namespace
