// Set files that are missing, damaged or hand-written: each gets its message, and what can be read of it is
// loaded while nothing is made where nothing may be.

#include "light_set_fixture.h"

#include "lightsets/light_sets.h"
#include "memory/log_capture.h"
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
    // Starting from a fresh light and changing only its type means that a field altered by the
    // load shows up even when the case does not name it.
    entLightComponent expected = testing_support::expectedNewLight();
    expected.lightType = type;
    const auto* a = reinterpret_cast<const unsigned char*>(&light);
    const auto* e = reinterpret_cast<const unsigned char*>(&expected);
    // The comparison runs over raw bytes from the position up to, but not including,
    // lightAspectsEnd; bytes ahead of the position may differ. It is stricter than comparing
    // floats, since 0.0 and -0.0 count as different.
    for (std::size_t i = offsetof(entLightComponent, position); i < REDEngine::lightAspectsEnd; ++i) {
        if (a[i] != e[i]) {
            // The hex setting stays in force for the rest of the message, so both byte values
            // print in hex like the offset; int{} keeps them from printing as characters.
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

// One set file and all that its load must show: the exact messages in their order, the number of
// lights, and a closer look at those lights where the count does not say enough.
struct BadSetCase {
    const char* name;
    std::optional<std::string> file; // the set "bad" on disk; none: no file
    std::vector<std::string> messages;
    // Counts both the entries of the addon's list and the components alive in the game, so a
    // component made for a refused section fails the case.
    std::size_t lights;
    // Left null when messages and count suffice. It runs only once the count has matched, so a
    // check may index lights[0] if its case expects at least one light.
    std::function<void(const std::vector<LightRecord>&)> check = nullptr;
};

// The name becomes part of the test's own name, so googletest needs it unique among the cases and
// made of letters, digits and underscores only.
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
     "Roughness bias=3.5\nGlobal illumination scale=+4\nSwitched off=yes\nSaved intensity=1e999\n"
     "Follow at its place=sometimes\n",
     {"Solmara Addon: Loaded 1 light from bad.", "Solmara Addon: Kept the game's value for 15 values in bad "
                                                 "that could not be read, e.g. Intensity of x, "
                                                 "line 3."},
     1,
     [](const std::vector<LightRecord>& lights) {
         // All fifteen values after the type are refused, so the light must equal an untouched one
         // of type 1. Among them, 1e39 is beyond a float, the position has two numbers instead of
         // three, the colour five digits instead of six, and 3.5 and +4 are not taken for
         // whole-number fields.
         EXPECT_TRUE(isNewLightOfType(*lights[0].component, 1));
         EXPECT_FALSE(lights[0].switchedOff);
         EXPECT_EQ(lights[0].savedIntensity, 0.0f);
         EXPECT_FALSE(lights[0].followAtItsPlace);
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
         // Ten keys are clamped, each counted once: Position counts as one value although two of
         // its coordinates are out of range.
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
         // 1e30 world units times 131072 steps is far beyond 32 bits. The result has to stop at
         // the limits, as converting such a float straight to an integer is undefined in C++.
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
     "[x]\ntype =  spot\nINTENSITY = 250 \ncolor= #ff8000\nswitched off = TRUE\nSaved Intensity=\t75\n"
     "follow AT its place = 1\n",
     {"Solmara Addon: Loaded 1 light from bad."},
     1,
     [](const std::vector<LightRecord>& lights) {
         const entLightComponent& light = *lights[0].component;
         EXPECT_EQ(light.lightType, 1);
         EXPECT_EQ(light.intensity, 250.0f);
         EXPECT_EQ(light.color[0], 0xFF);
         EXPECT_EQ(light.color[1], 0x80);
         EXPECT_EQ(light.color[2], 0x00);
         // The file gives six hex digits, red, green and blue; the fourth byte is still expected
         // to be full.
         EXPECT_EQ(light.color[3], 0xFF);
         EXPECT_TRUE(lights[0].switchedOff);
         EXPECT_EQ(lights[0].savedIntensity, 75.0f);
         EXPECT_TRUE(lights[0].followAtItsPlace);
         // The file has no key for this flag, so reading the follow key must not set it as well.
         EXPECT_FALSE(lights[0].stickToCamera);
     }},
    {"MoreLightsThanOneLoadTakes",
     sections(300, "Type=Point\n"),
     {"Solmara Addon: Loaded 256 lights from bad.",
      "Solmara Addon: Left out 44 lights of bad beyond the first 256."},
     256,
     [](const std::vector<LightRecord>& lights) { EXPECT_EQ(lights.back().number, 256); }},
    {"ACtrlZBeforeTheSecondLight",
     "[a]\nType=Point\n\x1a[b]\nType=Spot\n",
     {"Solmara Addon: Loaded 1 light from bad.",
      "Solmara Addon: Stopped reading bad at line 3: a Ctrl-Z character ends the text there."},
     1},
    {"AKeyTwiceInOneSection",
     "[a]\nType=Point\nIntensity=5\nIntensity=7\n",
     {"Solmara Addon: Loaded 1 light from bad.",
      "Solmara Addon: In bad, a holds Intensity twice; took the value of line 4."},
     1,
     [](const std::vector<LightRecord>& lights) { EXPECT_EQ(lights[0].component->intensity, 7.0f); }},
    {"ThreeSectionsOfOneName",
     "[a]\nType=Point\n[A]\nType=Spot\nIntensity=9\n[a]\nType=Area\n",
     {"Solmara Addon: Loaded 1 light from bad.",
      "Solmara Addon: In bad, two sections are named [a]; loaded the first. The log lists 1 more such line."},
     1,
     [](const std::vector<LightRecord>& lights) {
         // Names match in any letter case, so [A] and the second [a] both repeat the first. Had
         // their lines been merged in, the type would be 1 or 2 and the intensity 9.
         EXPECT_TRUE(isNewLightOfType(*lights[0].component, 0)) << "nothing of the later sections";
     }},
    {"CarriageReturnsOnly",
     "[Light 1]\rType=Point\r[Light 2]\rType=Spot\r",
     {"Solmara Addon: Loaded 0 lights from bad.",
      "Solmara Addon: Line 1 of bad holds line ends of CR only; read it as one line.",
      "Solmara Addon: Skipped 1 section of bad without a known light type."},
     0},
    {"AnOrientationOfFourZeros",
     "[a]\nType=Point\nOrientation=0, 0, 0, 0\n",
     {"Solmara Addon: Loaded 1 light from bad.", "Solmara Addon: Kept the game's value for 1 value in bad "
                                                 "that could not be read, e.g. Orientation of a, "
                                                 "line 3."},
     1,
     [](const std::vector<LightRecord>& lights) { EXPECT_TRUE(isNewLightOfType(*lights[0].component, 0)); }},
    // Read in the editor's order, the colour comes before the switch; named is the first in the file.
    {"TheFirstUnreadableValueByItsLine",
     "[a]\nType=Point\nSwitched off=perhaps\nColor=red\n[b]\nType=Spot\nIntensity=bright\n",
     {"Solmara Addon: Loaded 2 lights from bad.",
      "Solmara Addon: Kept the game's value for 3 values in bad that could not be read, e.g. Switched off of "
      "a, line 3."},
     2},
    {"ThousandsOfSections",
     sections(1500, "Type=Spot\n") + sections(1500, "Intensity=1\n", "Note "),
     {"Solmara Addon: Loaded 256 lights from bad.",
      "Solmara Addon: Skipped 1500 sections of bad without a known light type.",
      "Solmara Addon: Left out 1244 lights of bad beyond the first 256."},
     256},
};

// The fixture is already a googletest test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second testing::Test base.
class ABadLightSet : public lightsets_testing::LightSetsInTheGame,
                     public testing::WithParamInterface<BadSetCase> {};

TEST_P(ABadLightSet, SaysWhatWentWrongAndLoadsWhatCanBeRead) {
    const BadSetCase& bad = GetParam();
    // Without a file the test makes no folder either, so the load meets a path where nothing
    // exists; an empty string still writes a file, of zero bytes.
    if (bad.file) {
        std::filesystem::create_directories(lightSetFolder);
        testing_support::writeBytes(lightSetPath("bad"), *bad.file);
    }
    EXPECT_THAT(loadLightSet("bad"), ElementsAreArray(bad.messages));
    // Stops the test on a wrong count, so that the check below does not index an empty list.
    ASSERT_EQ(lightList.size(), bad.lights);
    EXPECT_EQ(game.liveComponents().size(), bad.lights);
    expectEveryCallAccepted();
    if (bad.check) {
        bad.check(lightList);
    }
}

// Each case runs as a test of its own, named like
// Files/ABadLightSet.SaysWhatWentWrongAndLoadsWhatCanBeRead/AnEmptyFile; a new entry in badSets
// needs no other registration.
INSTANTIATE_TEST_SUITE_P(Files, ABadLightSet, testing::ValuesIn(badSets), caseName);

// For loads whose outcome hangs on more than the file's text, such as the state of the game's
// light class, or whose test has to look beyond messages and count.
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
    // Both sections are valid, so the empty list can only come from the unknown class. The load
    // gives that one message and no "Loaded 0 lights" line.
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
    // Unlike an unknown class, this one lets the load go through the file: it reports 0 lights and
    // counts both sections as not made. The size must be checked before the game is asked for
    // anything, as no call may be recorded.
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
    // This value also rules out rounding down: a floor would turn -0.29 steps into -1, just as it
    // does -0.51.
    EXPECT_EQ(lightList[0].component->position[2], 0);
}

using memory_testing::infoLine;

// Adds a captured log to the fixture, for the lines that the messages only sum up or count.
class LoadingALightSetWithItsLog : public LoadingALightSet {
protected:
    void SetUp() override {
        LoadingALightSet::SetUp(); // which closes the log
        capture.emplace();         // the working directory of the test from here on
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, so the base tears down without the capture in
        // place, just as it was set up.
        capture.reset();
        LoadingALightSet::TearDown();
    }

    // Optional because a plain member would be built with the fixture, before the base's SetUp has
    // run.
    std::optional<memory_testing::LogCapture> capture;
    // Valid only between SetUp and TearDown; outside them there is no capture to refer to.
    memory_testing::LogCapture& log() { return *capture; }
};

TEST_F(LoadingALightSetWithItsLog, ListsEveryLineAndValueItCouldNotTakeWithItsLine) {
    writeSet("bad",
             "[a]\nType=Point\nIntensity=x\ngarbage\n[a]\nType=Spot\n[b]\nType=Spot\nRadius=-5\nRadius=-6\n");
    ASSERT_THAT(loadLightSet("bad"), testing::Contains("Solmara Addon: Loaded 2 lights from bad."));
    EXPECT_THAT(
        log().lines(),
        testing::ElementsAre(
            infoLine(
                "Light set bad, line 4: neither a section, a comment nor a key with a value; the line was "
                "skipped."),
            infoLine("Light set bad, line 5: a second section named [a]; its lines were not read."),
            infoLine("Light set bad, line 10: Radius of b again; this value replaced the one before."),
            infoLine("Light set bad, line 3: Intensity of a could not be read; the game's value was kept."),
            infoLine("Light set bad, line 10: Radius of b was outside the editor's range and was clamped to "
                     "it.")));
}

TEST_F(LoadingALightSetWithItsLog, ListsAHundredOfAKindAndCountsTheRest) {
    std::string text = sections(1, "Type=Point\n");
    for (int i = 0; i < 150; ++i) {
        text += "[Light 1]\n";
    }
    writeSet("bad", text);
    ASSERT_THAT(
        loadLightSet("bad"),
        testing::ElementsAre("Solmara Addon: Loaded 1 light from bad.",
                             "Solmara Addon: In bad, two sections are named [Light 1]; loaded the first. "
                             "The log lists 149 more such lines."));
    const std::vector<std::string> lines = log().lines();
    // A hundred listed lines and one that counts the rest; asserted so that lines[99] exists.
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines.front(),
              infoLine("Light set bad, line 3: a second section named [Light 1]; its lines were not "
                       "read."));
    EXPECT_EQ(lines[99],
              infoLine("Light set bad, line 102: a second section named [Light 1]; its lines were not "
                       "read."));
    EXPECT_EQ(lines.back(), infoLine("Light set bad: 50 more repeated sections are not listed."));
}

// A set is only read: its load leaves nothing for the file class to save, and so no report of a file name
// that was never set.
TEST_F(LoadingALightSet, ReportsNothingAboutSavingOnStandardOutput) {
    writeSet("good", sections(2, "Type=Point\n"));
    testing::internal::CaptureStdout();
    // Both results are kept and checked after the capture has ended, so that a failure report is
    // not swallowed by it.
    const std::vector<std::string> good = loadLightSet("good");
    const std::vector<std::string> missing = loadLightSet("missing");
    // The text covers both loads together: its one line belongs to the missing file, which leaves
    // nothing for the good one.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "<info> [CDataFile::Load] Unable to open file. Does it exist?\n");
    EXPECT_THAT(good, testing::ElementsAre("Solmara Addon: Loaded 2 lights from good."));
    EXPECT_THAT(missing, testing::ElementsAre("Solmara Addon: Could not read the light set missing."));
}

} // namespace
