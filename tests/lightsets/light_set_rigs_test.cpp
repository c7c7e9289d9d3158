// Rigs in light sets and in the automatic save: each light of a rig holds its rig's name under "Rig", and the
// lights of a set that name one rig come back as one new rig; a set without rigs loads as before; a light
// alone in its rig is saved in none, and two rigs of one name come back as two.

#include "light_set_fixture.h"

#include "lights/history/light_history.h"
#include "lights/model/light_rigs.h"
#include "lightsets/automatic_save.h"
#include "lightsets/light_sets.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::readBytes;

class RigsInALightSet : public lightsets_testing::LightSetsInTheGame {
protected:
    void SetUp() override {
        LightSetsInTheGame::SetUp();
        for (int i = 0; i < 5; ++i) {
            createdLight();
        }
    }

    std::vector<LightId> ids(std::initializer_list<std::size_t> places) const {
        std::vector<LightId> listed;
        for (const std::size_t place : places) {
            listed.push_back(lightList[place].id);
        }
        return listed;
    }

    // Each light's rig name, in list order.
    static std::vector<std::string> rigNames() {
        std::vector<std::string> names;
        for (const LightRecord& record : lightList) {
            names.push_back(record.rigName);
        }
        return names;
    }

    static std::size_t occurrences(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST_F(RigsInALightSet, ComeBackAsNewRigsOfTheSameLightsAndNames) {
    const RigId key = makeRig(ids({0, 1, 2}), "Key rig");
    const RigId rim = makeRig(ids({3, 4}), "Rim pair");
    ASSERT_THAT(saveLightSet("rigs"), ElementsAre("Solmara Addon: Saved 5 lights as rigs."));
    const std::string saved = readBytes(lightSetPath("rigs"));
    EXPECT_EQ(occurrences(saved, "Rig=Key rig\r\n"), 3u);
    EXPECT_EQ(occurrences(saved, "Rig=Rim pair\r\n"), 2u);
    // The key comes last in its section, after "Follow at its place".
    EXPECT_NE(saved.find("Follow at its place=false\r\nRig=Key rig\r\n"), std::string::npos);

    ASSERT_THAT(loadLightSet("rigs"), ElementsAre("Solmara Addon: Loaded 5 lights from rigs."));
    ASSERT_EQ(lightList.size(), 10u);
    const std::vector<LightRig> rigs = rigsOfTheList();
    ASSERT_EQ(rigs.size(), 4u);
    EXPECT_EQ(rigs[2].name, "Key rig");
    EXPECT_EQ(rigs[2].places, (std::vector<std::size_t>{5, 6, 7}));
    EXPECT_EQ(rigs[3].name, "Rim pair");
    EXPECT_EQ(rigs[3].places, (std::vector<std::size_t>{8, 9}));
    EXPECT_NE(rigs[2].id, key) << "a loaded rig is a new rig";
    EXPECT_NE(rigs[3].id, rim);
    EXPECT_NE(rigs[2].id, rigs[3].id);

    // The load is one step: undone, its rigs go with its lights.
    static_cast<void>(lightHistory.undo());
    EXPECT_EQ(rigsOfTheList().size(), 2u);
}

TEST_F(RigsInALightSet, ASetWithoutRigsLoadsAsBeforeAndALightAloneInItsRigIsSavedInNone) {
    std::filesystem::create_directories(lightSetFolder);
    testing_support::writeBytes(lightSetPath("old"), "[Light 1]\nType=Spot\n[Light 2]\nType=Point\n");
    ASSERT_THAT(loadLightSet("old"), ElementsAre("Solmara Addon: Loaded 2 lights from old."));
    EXPECT_THAT(rigsOfTheList(), IsEmpty());
    EXPECT_EQ(lightList[5].rig, noRigId);
    EXPECT_EQ(lightList[6].rigName, "");

    // A rig whose other lights were removed: its last light is in no rig, and a set keeps none.
    ASSERT_NE(makeRig(ids({0, 1}), "Pair"), noRigId);
    removeLight(lightList[1]);
    EXPECT_FALSE(isInARig(lightList[0]));
    ASSERT_THAT(saveLightSet("lone"), ElementsAre("Solmara Addon: Saved 6 lights as lone."));
    EXPECT_EQ(readBytes(lightSetPath("lone")).find("Rig="), std::string::npos);
}

TEST_F(RigsInALightSet, NamedAloneInASetALightIsInNoRigAndABadNameIsNotTaken) {
    std::filesystem::create_directories(lightSetFolder);
    testing_support::writeBytes(lightSetPath("hand"), "[Light 1]\nType=Spot\nRig=Solo\n"
                                                      "[Light 2]\nType=Spot\nRig=Pair\n"
                                                      "[Light 3]\nType=Spot\nRig=" +
                                                          std::string(65, 'r') +
                                                          "\n"
                                                          "[Light 4]\nType=Spot\nRig=Pair\n");
    const std::vector<std::string> messages = loadLightSet("hand");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], "Solmara Addon: Loaded 4 lights from hand.");
    EXPECT_EQ(rigNames(), (std::vector<std::string>{"", "", "", "", "", "", "Pair", "", "Pair"}));
    ASSERT_EQ(rigsOfTheList().size(), 1u);
    EXPECT_EQ(rigsOfTheList()[0].places, (std::vector<std::size_t>{6, 8}));
}

TEST_F(RigsInALightSet, TwoRigsOfOneNameAreSavedApartAndComeBackAsTwo) {
    ASSERT_NE(makeRig(ids({0, 1}), "Rig 1"), noRigId);
    ASSERT_NE(makeRig(ids({2, 3}), "Rig 1"), noRigId); // renamed alike: still two rigs
    ASSERT_EQ(rigsOfTheList().size(), 2u);
    ASSERT_THAT(saveLightSet("alike"), ElementsAre("Solmara Addon: Saved 5 lights as alike."));
    clearLights();
    ASSERT_THAT(loadLightSet("alike"), ElementsAre("Solmara Addon: Loaded 5 lights from alike."));
    const std::vector<LightRig> rigs = rigsOfTheList();
    ASSERT_EQ(rigs.size(), 2u);
    EXPECT_EQ(rigs[0].name, "Rig 1");
    EXPECT_EQ(rigs[1].name, "Rig 1 2");
    EXPECT_EQ(rigs[1].places, (std::vector<std::size_t>{2, 3}));
}

TEST_F(RigsInALightSet, AreKeptInTheAutomaticSave) {
    ASSERT_NE(makeRig(ids({1, 3}), "Portrait"), noRigId);
    AutomaticSave save;
    double now = 50.0;
    save.frame(now, lightHistory.changes());
    lightHistory.step(LightsBefore::of(lightList[0]), [] {
        toggleLight(lightList[0]);
        return std::string("switch off Light 1");
    });
    for (int frame = 0; frame < 60 * 4; ++frame) {
        now += 1.0 / 60.0;
        save.frame(now, lightHistory.changes());
        save.waitUntilWritten();
    }
    ASSERT_EQ(save.writesDone(), 1u);
    EXPECT_EQ(occurrences(readBytes(lightSetPath(automaticSetName)), "Rig=Portrait\r\n"), 2u);
    clearLights();
    ASSERT_THAT(loadLightSet(automaticSetName),
                ElementsAre("Solmara Addon: Loaded 5 lights from Last session."));
    ASSERT_EQ(rigsOfTheList().size(), 1u);
    EXPECT_EQ(rigsOfTheList()[0].places, (std::vector<std::size_t>{1, 3}));
}

} // namespace
