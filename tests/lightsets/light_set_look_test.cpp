// A look at the scene without the lights ("Lights off") never reaches a light set: a set saved during a
// look, by "Save lights" or by the automatic save, keeps every light as it was before the look, and loading
// it starts no look.

#include "light_set_fixture.h"

#include "lights/history/control_steps.h"
#include "lights/history/light_history.h"
#include "lights/history/light_steps.h"
#include "lights/model/lights_off_look.h"
#include "lightsets/automatic_save.h"
#include "lightsets/light_sets.h"
#include "memory/log_capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace SolmaraAddon;

struct Saver {
    const char* label;
    std::function<std::string()> saveDuringTheLook; // answers the set's name
};

void PrintTo(const Saver& saver, std::ostream* out) {
    *out << saver.label;
}

std::string saveByHand() {
    EXPECT_THAT(saveLightSet("Studio"), testing::ElementsAre("Solmara Addon: Saved 3 lights as Studio."));
    return "Studio";
}

std::string saveAutomatically() {
    AutomaticSave save;
    double now = 10.0;
    save.frame(now, lightHistory.changes());
    save.frame(now += 0.1, lightHistory.changes() + 1); // a change, then quiet until the write is due
    save.frame(now += AutomaticSaveTiming{}.quietSeconds, lightHistory.changes() + 1);
    save.waitUntilWritten();
    EXPECT_EQ(save.writesDone(), 1u);
    return automaticSetName;
}

class ASetSavedDuringALook : public lightsets_testing::LightSetsInTheGame,
                             public testing::WithParamInterface<Saver> {};

// Light 1 on at 40 with an old saved intensity of 7, Light 2 on at 50, Light 3 switched off by hand at 60.
// "Lights off" switches off the first two; Light 2 is switched on again by hand during the look.
TEST_P(ASetSavedDuringALook, KeepsEveryLightAsBeforeTheLookAndItsLoadStartsNoLook) {
    memory_testing::LogCapture log; // the working directory from here on
    for (const float intensity : {40.0f, 50.0f, 60.0f}) {
        createdLight()->intensity = intensity;
    }
    lightList[0].savedIntensity = 7.0f;
    toggleLight(lightList[2]);
    switchLightsForALook();
    toggleLightAsAStep(lightList[1]);
    ASSERT_TRUE(lightsAreOffForALook());

    const std::string set = GetParam().saveDuringTheLook();
    EXPECT_TRUE(lightList[0].switchedOff) << "the look goes on in the game";
    EXPECT_EQ(lightList[0].component->intensity, 0.0f);

    clearLights();
    ASSERT_THAT(loadLightSet(set), testing::ElementsAre("Solmara Addon: Loaded 3 lights from " + set + "."));
    ASSERT_EQ(lightList.size(), 3u);
    EXPECT_FALSE(lightsAreOffForALook());
    EXPECT_FALSE(lightList[0].switchedOff);
    EXPECT_EQ(lightList[0].component->intensity, 40.0f);
    EXPECT_EQ(lightList[0].savedIntensity, 7.0f);
    EXPECT_FALSE(lightList[1].switchedOff) << "as the hand left it";
    EXPECT_EQ(lightList[1].component->intensity, 50.0f);
    EXPECT_TRUE(lightList[2].switchedOff);
    EXPECT_EQ(lightList[2].component->intensity, 0.0f);
    EXPECT_EQ(lightList[2].savedIntensity, 60.0f);
    for (const LightRecord& record : lightList) {
        EXPECT_FALSE(record.switchedOffForALook);
    }
    // "Lights off" after the load is a look of its own, and "Lights on" brings the lights back lit.
    switchLightsForALook();
    switchLightsForALook();
    EXPECT_EQ(lightList[0].component->intensity, 40.0f);
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ByEitherSaver, ASetSavedDuringALook,
                         testing::Values(Saver{"saveLights", &saveByHand},
                                         Saver{"automaticSave", &saveAutomatically}),
                         [](const testing::TestParamInfo<Saver>& param) {
                             return std::string(param.param.label);
                         });

} // namespace
