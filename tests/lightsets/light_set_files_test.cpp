// Set names, the folder of sets, saving and deleting: what each refuses, and that a failed save loses
// nothing.

#include "light_set_fixture.h"

#include "lightsets/light_sets.h"
#include "lightsets/set_name.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using testing::ElementsAre;
using testing_support::readBytes;
using testing_support::writeBytes;

struct BadName {
    std::string name;
    const char* problem;
};

const BadName badNames[] = {
    {"", "Give the set a name."},
    {std::string(65, 'a'), "A name has at most 64 characters."},
    {"a/b", "A name may hold only letters, digits, spaces, '-' and '_'."},
    {"..", "A name may hold only letters, digits, spaces, '-' and '_'."},
    {"c:\\x", "A name may hold only letters, digits, spaces, '-' and '_'."},
    {"na\xC3\xAFve", "A name may hold only letters, digits, spaces, '-' and '_'."},
    {std::string("a\0b", 3), "A name may hold only letters, digits, spaces, '-' and '_'."},
    {" lead", "A name may not begin or end with a space."},
    {"trail ", "A name may not begin or end with a space."},
    {"CON", "Windows keeps that name for a device."},
    {"nul", "Windows keeps that name for a device."},
    {"Aux", "Windows keeps that name for a device."},
    {"prn", "Windows keeps that name for a device."},
    {"com1", "Windows keeps that name for a device."},
    {"LPT9", "Windows keeps that name for a device."},
};

class ABadSetName : public lightsets_testing::LightSetsInTheGame,
                    public testing::WithParamInterface<BadName> {};

TEST_P(ABadSetName, IsRefusedWithItsMessageAndNeverReachesTheDisk) {
    const BadName& bad = GetParam();
    EXPECT_EQ(setNameProblem(bad.name), bad.problem);
    createdLight();
    const std::string refusal = std::string("Solmara Addon: ") + bad.problem;
    EXPECT_THAT(saveLightSet(bad.name), ElementsAre(refusal));
    EXPECT_THAT(loadLightSet(bad.name), ElementsAre(refusal));
    EXPECT_THAT(deleteLightSet(bad.name), ElementsAre(refusal));
    EXPECT_FALSE(std::filesystem::exists(lightSetFolder));
    EXPECT_EQ(lightList.size(), 1u);
    EXPECT_TRUE(game.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Names, ABadSetName, testing::ValuesIn(badNames));

TEST(SetName, TakesLettersDigitsSpacesDashesAndUnderscoresUpTo64) {
    const std::vector<std::string> good = {
        "a", "Night market 2", "x-y_z", "COM0", "COM10", "CONSOLE", "LPT", "NUL_", std::string(64, 'Z')};
    for (const std::string& name : good) {
        EXPECT_EQ(setNameProblem(name), "") << name;
    }
}

class LightSetFiles : public lightsets_testing::LightSetsInTheGame {};

TEST_F(LightSetFiles, ListsTheSetsWithSetNamesSortedWithoutRegardToCase) {
    std::filesystem::create_directories(std::string(lightSetFolder) + "/folder.ini");
    for (const char* file :
         {"zeta.ini", "Alpha.ini", "beta 2.ini", "a.b.ini", " lead.ini", "notes.txt", "gamma.ini.tmp"}) {
        writeBytes(std::string(lightSetFolder) + '/' + file, "");
    }
    std::vector<std::string> sets{"stale"};
    ASSERT_TRUE(listLightSets(sets));
    EXPECT_THAT(sets, ElementsAre("Alpha", "beta 2", "zeta"));
}

TEST_F(LightSetFiles, ListsNothingBeforeTheFirstSaveAndFailsOnAFolderItCannotRead) {
    std::vector<std::string> sets{"stale"};
    EXPECT_TRUE(listLightSets(sets));
    EXPECT_TRUE(sets.empty());
    writeBytes(lightSetFolder, "a file, not a folder");
    sets = {"stale"};
    EXPECT_FALSE(listLightSets(sets));
    EXPECT_TRUE(sets.empty());
}

TEST_F(LightSetFiles, SavingWithoutLightsWritesNothing) {
    EXPECT_THAT(saveLightSet("empty"), ElementsAre("Solmara Addon: There are no lights to save."));
    EXPECT_FALSE(std::filesystem::exists(lightSetFolder));
}

TEST_F(LightSetFiles, SavingWhereTheFolderCannotBeMadeSaysSo) {
    createdLight();
    writeBytes(lightSetFolder, "a file, not a folder");
    EXPECT_THAT(
        saveLightSet("studio"),
        ElementsAre("Solmara Addon: Could not save studio: the folder SolmaraLights cannot be made."));
}

TEST_F(LightSetFiles, AFailedSaveLeavesTheEarlierSetOfThatNameWhole) {
    createdLight();
    ASSERT_THAT(saveLightSet("studio"), ElementsAre("Solmara Addon: Saved 1 light as studio."));
    const std::string earlier = readBytes(lightSetPath("studio"));
    createdLight();
    // The save writes its temporary file first; a folder of that name makes the write fail.
    std::filesystem::create_directories(lightSetPath("studio") + ".tmp");
    EXPECT_THAT(
        saveLightSet("studio"),
        ElementsAre(
            "Solmara Addon: Could not save studio; a set saved before under that name is unchanged."));
    EXPECT_EQ(readBytes(lightSetPath("studio")), earlier);
}

TEST_F(LightSetFiles, SavingAgainReplacesTheSetWhole) {
    createdLight();
    createdLight();
    ASSERT_THAT(saveLightSet("studio"), ElementsAre("Solmara Addon: Saved 2 lights as studio."));
    removeLight(lightList[0]);
    ASSERT_THAT(saveLightSet("studio"), ElementsAre("Solmara Addon: Saved 1 light as studio."));
    clearLights();
    EXPECT_THAT(loadLightSet("studio"), ElementsAre("Solmara Addon: Loaded 1 light from studio."));
}

TEST_F(LightSetFiles, DeletesASetAndSaysWhenThereIsNone) {
    createdLight();
    ASSERT_THAT(saveLightSet("studio"), ElementsAre("Solmara Addon: Saved 1 light as studio."));
    EXPECT_THAT(deleteLightSet("studio"), ElementsAre("Solmara Addon: Deleted the light set studio."));
    EXPECT_FALSE(std::filesystem::exists(lightSetPath("studio")));
    EXPECT_THAT(deleteLightSet("studio"),
                ElementsAre("Solmara Addon: Could not delete the light set studio."));
    EXPECT_EQ(lightList.size(), 1u) << "deleting a set leaves the lights alone";
}

} // namespace
