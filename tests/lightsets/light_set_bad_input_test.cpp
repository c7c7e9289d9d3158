// Set files that are missing, damaged or hand-written: each gets its message, and what can be read of it is
// loaded while nothing is made where nothing may be.

#include "light_set_fixture.h"

#include "lightsets/light_sets.h"
#include "support/new_light.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using REDEngine::entLightComponent;
using namespace SolmaraAddon;
using testing::ElementsAreArray;

// A component whose aspects, position and orientation are those of a fresh new light of this type.
testing::AssertionResult isNewLightOfType(const entLightComponent& light, std::int32_t type) {
    entLightComponent expected = testing_support::expectedNewLight();
    expected.lightType = type;
    const auto* a = reinterpret_cast<const unsigned char*>(&light);
    const auto* e = reinterpret_cast<const unsigned char*>(&expected);
    for (std::size_t i = offsetof(entLightComponent, position); i < REDEngine::lightAspectsEnd; ++i) {
        if (a[i] != e[i]) {
            return testing::AssertionFailure()
                   << "byte 0x" << std::hex << i << " is " << int{a[i]} << ", a new light has " << int{e[i]};
        }
    }
    return testing::AssertionSuccess();
}

// `count` sections of that body, each named apart.
std::string sections(int count, const char* body, const char* prefix = "Light ") {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "[" + std::string(prefix) + std::to_string(i + 1) + "]\n" + body;
    }
    return text;
}

struct BadSetCase {
    const char* name;
    std::optional<std::string> file; // the set "bad" on disk; none: no file
    std::vector<std::string> messages;
    std::size_t lights;
    std::function<void(const std::vector<LightRecord>&)> check = nullptr;
};

std::string caseName(const testing::TestParamInfo<BadSetCase>& info) {
    return info.param.name;
}

const BadSetCase badSets[] = {
    {"AMissingFile", std::nullopt, {"Solmara Addon: Could not read the light set bad."}, 0},
    {"AnEmptyFile", "", {"Solmara Addon: Loaded 0 lights from bad."}, 0},
    {"KeysOutsideAnySection", "Type=Point\nIntensity=5\n", {"Solmara Addon: Loaded 0 lights from bad."}, 0},
    {"SectionsWithoutAKnownType",
     "[a]\nIntensity=5\n[b]\nType=Laser\n[c]\nType=3\n[d]\nType=-1\n[e]\nType=\n[f]\nType=area\n",
     {"Solmara Addon: Loaded 1 light from bad.",
      "Solmara Addon: Skipped line 10 of bad, which is neither a section, a comment nor a key with a value.",
      "Solmara Addon: Skipped 5 sections of bad without a known light type."},
     1,
     [](const std::vector<LightRecord>& lights) { EXPECT_EQ(lights[0].component->lightType, 2); }},
    {"ValuesThatDoNotRead",
     "[x]\nType=1\nIntensity=bright\nRadius=nan\nTemperature=inf\nFade range=-inf\nFade distance=1e39\n"
     "Position=1, 2\nOrientation=0, 0, nan, 1\nColor=#12345\nDirectional=maybe\nSoftness mode=Blurry\n"
     "Roughness bias=3.5\nGlobal illumination scale=+4\nSwitched off=yes\nSaved intensity=1e999\n",
     {"Solmara Addon: Loaded 1 light from bad.", "Solmara Addon: Kept the game's value for 14 values in bad "
                                                 "that could not be read, e.g. Intensity of x, "
                                                 "line 3."},
     1,
     [](const std::vector<LightRecord>& lights) {
         EXPECT_TRUE(isNewLightOfType(*lights[0].component, 1));
         EXPECT_FALSE(lights[0].switchedOff);
         EXPECT_EQ(lights[0].savedIntensity, 0.0f);
     }},
    {"ValuesOutsideTheEditorsRange",
     "[x]\nType=Area\nIntensity=1e9\nRadius=-2\nRoughness bias=-300\nGlobal illumination scale=256\n"
     "Softness mode=9\nLight intensity falloff=-1\nSource radius=0.001\nCapsule length=-1\nSaved "
     "intensity=-5\n"
     "Position=1e30, -1e30, 0\n",
     {"Solmara Addon: Loaded 1 light from bad.",
      "Solmara Addon: Clamped 10 values in bad to the editor's range, e.g. Intensity of x, line 3."},
     1,
     [](const std::vector<LightRecord>& lights) {
         const entLightComponent& light = *lights[0].component;
         EXPECT_EQ(light.intensity, 100000.0f);
         EXPECT_EQ(light.radius, 0.0f);
         EXPECT_EQ(light.roughnessBias, -127);
         EXPECT_EQ(light.globalIlluminationScale, 255);
         EXPECT_EQ(light.softnessMode, 4);
         EXPECT_EQ(light.intensityFalloff, 0);
         EXPECT_EQ(light.sourceRadius, 0.01f);
         EXPECT_EQ(light.capsuleLength, 0.0f) << "the range reaches to the constructor's 0, not past it";
         EXPECT_EQ(lights[0].savedIntensity, 0.0f);
         EXPECT_EQ(light.position[0], std::numeric_limits<std::int32_t>::max());
         EXPECT_EQ(light.position[1], std::numeric_limits<std::int32_t>::min());
         EXPECT_EQ(light.position[2], 0);
     }},
    {"TheConstructorsOwnValueOutsideARange", // the constructor's capsule length 0 lies below the editor's
                                             // 0.05
     "[x]\nType=Area\nCapsule length=0\n",
     {"Solmara Addon: Loaded 1 light from bad."},
     1,
     [](const std::vector<LightRecord>& lights) { EXPECT_EQ(lights[0].component->capsuleLength, 0.0f); }},
    {"BlanksAndOtherLetterCases",
     "[x]\ntype =  spot\nINTENSITY = 250 \ncolor= #ff8000\nswitched off = TRUE\nSaved Intensity=\t75\n",
     {"Solmara Addon: Loaded 1 light from bad."},
     1,
     [](const std::vector<LightRecord>& lights) {
         const entLightComponent& light = *lights[0].component;
         EXPECT_EQ(light.lightType, 1);
         EXPECT_EQ(light.intensity, 250.0f);
         EXPECT_EQ(light.color[0], 0xFF);
         EXPECT_EQ(light.color[1], 0x80);
         EXPECT_EQ(light.color[2], 0x00);
         EXPECT_EQ(light.color[3], 0xFF);
         EXPECT_TRUE(lights[0].switchedOff);
         EXPECT_EQ(lights[0].savedIntensity, 75.0f);
     }},
    {"MoreLightsThanOneLoadTakes",
     sections(300, "Type=Point\n"),
     {"Solmara Addon: Loaded 256 lights from bad.",
      "Solmara Addon: Left out 44 lights of bad beyond the first 256."},
     256,
     [](const std::vector<LightRecord>& lights) { EXPECT_EQ(lights.back().number, 256); }},
    {"ThousandsOfSections",
     sections(1500, "Type=Spot\n") + sections(1500, "Intensity=1\n", "Note "),
     {"Solmara Addon: Loaded 256 lights from bad.",
      "Solmara Addon: Skipped 1500 sections of bad without a known light type.",
      "Solmara Addon: Left out 1244 lights of bad beyond the first 256."},
     256},
};

class ABadLightSet : public lightsets_testing::LightSetsInTheGame,
                     public testing::WithParamInterface<BadSetCase> {};

TEST_P(ABadLightSet, SaysWhatWentWrongAndLoadsWhatCanBeRead) {
    const BadSetCase& bad = GetParam();
    if (bad.file) {
        std::filesystem::create_directories(lightSetFolder);
        testing_support::writeBytes(lightSetPath("bad"), *bad.file);
    }
    EXPECT_THAT(loadLightSet("bad"), ElementsAreArray(bad.messages));
    ASSERT_EQ(lightList.size(), bad.lights);
    EXPECT_EQ(game.liveComponents().size(), bad.lights);
    expectEveryCallAccepted();
    if (bad.check) {
        bad.check(lightList);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ABadLightSet, testing::ValuesIn(badSets), caseName);

class LoadingALightSet : public lightsets_testing::LightSetsInTheGame {
protected:
    void writeSet(const char* name, const std::string& text) {
        std::filesystem::create_directories(lightSetFolder);
        testing_support::writeBytes(lightSetPath(name), text);
    }
};

TEST_F(LoadingALightSet, AFolderWhereTheFileShouldBeIsUnreadable) {
    std::filesystem::create_directories(lightSetPath("bad"));
    EXPECT_THAT(loadLightSet("bad"), testing::ElementsAre("Solmara Addon: Could not read the light set bad: "
                                                          "SolmaraLights/bad.ini is a folder, not a file."));
    EXPECT_TRUE(lightList.empty());
}

TEST_F(LoadingALightSet, WithoutAKnownLightClassMakesNothingAndSaysSo) {
    writeSet("bad", sections(2, "Type=Point\n"));
    lightClass.store(nullptr);
    EXPECT_THAT(
        loadLightSet("bad"),
        testing::ElementsAre("Solmara Addon: Cannot load bad yet: the game's light class is not known."));
    EXPECT_TRUE(lightList.empty());
    EXPECT_TRUE(game.calls().empty());
}

TEST_F(LoadingALightSet, ALightClassWhoseInstanceIsTooSmallMakesNothing) {
    writeSet("bad", sections(2, "Type=Point\n"));
    game.lightClass()->instanceSize = 0x100;
    EXPECT_THAT(loadLightSet("bad"),
                testing::ElementsAre("Solmara Addon: Loaded 0 lights from bad.",
                                     "Solmara Addon: The game made no light for 2 sections of bad."));
    EXPECT_TRUE(lightList.empty());
    EXPECT_TRUE(game.calls().empty());
}

TEST_F(LoadingALightSet, PutsAPositionInWorldUnitsOnTheNearestStep) {
    // The game's factor is 1/131072: 1.5 world units are 196608 steps, -0.0000039 are -0.51 steps and
    // -0.0000022 are -0.29 steps, which the editor's truncation would both make 0.
    writeSet("pos", "[x]\nType=Point\nPosition=1.5, -0.0000039, -0.0000022\n");
    ASSERT_THAT(loadLightSet("pos"), testing::ElementsAre("Solmara Addon: Loaded 1 light from pos."));
    EXPECT_EQ(lightList[0].component->position[0], 196608);
    EXPECT_EQ(lightList[0].component->position[1], -1);
    EXPECT_EQ(lightList[0].component->position[2], 0);
}

} // namespace
