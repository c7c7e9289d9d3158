// The list and its numbering, with no game class known: records come and go, no component is destroyed.

#include "addon/addon_globals.h"
#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using REDEngine::entLightComponent;
using SolmaraAddon::appendLight;
using SolmaraAddon::lightList;
using SolmaraAddon::LightRecord;

// Each test works on the global list itself. numbers() and components() flatten it into plain
// vectors, so that one comparison checks size, order and content together.
class TheLightList : public addon_testing::AddonGlobalsTest {
protected:
    std::vector<int> numbers() const {
        std::vector<int> result;
        for (const LightRecord& record : lightList) {
            result.push_back(record.number);
        }
        return result;
    }

    std::vector<entLightComponent*> components() const {
        std::vector<entLightComponent*> result;
        for (const LightRecord& record : lightList) {
            result.push_back(record.component);
        }
        return result;
    }

    // The records hold pointers into this array and the list tells lights apart by address, so the
    // blocks' contents do not matter here, only that the five addresses differ and outlive the
    // test body.
    std::array<entLightComponent, 5> blocks{};
};

// The number is the list's size before the append plus one: the first block meets an empty list
// and gets 1, the fifth meets four records and gets 5.
TEST_F(TheLightList, NumbersEachLightOneMoreThanTheListSize) {
    for (auto& block : blocks) {
        EXPECT_TRUE(appendLight(&block));
    }
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4, 5}));
}

// The field of view starts at 0 and not at a usable width; it is syncOrientation that later raises
// it to its minimum.
TEST_F(TheLightList, StartsANewRecordWithEveryFlagClear) {
    EXPECT_TRUE(appendLight(&blocks[0]));
    ASSERT_EQ(lightList.size(), 1u);
    const LightRecord& record = lightList.front();
    EXPECT_EQ(record.component, &blocks[0]);
    EXPECT_FALSE(record.editorOpen);
    EXPECT_FALSE(record.switchedOff);
    EXPECT_FALSE(record.stickToCamera);
    EXPECT_FALSE(record.orientationSynced);
    EXPECT_EQ(record.savedIntensity, 0.0f);
    EXPECT_EQ(record.orientationCamera.yaw, 0.0f);
    EXPECT_EQ(record.orientationCamera.fieldOfView, 0.0f);
}

// The refusal shows in the return value, and no half-made record is left behind.
TEST_F(TheLightList, RefusesALightWithoutAComponent) {
    EXPECT_FALSE(appendLight(nullptr));
    EXPECT_TRUE(lightList.empty());
}

TEST_F(TheLightList, KeepsTheOrderOfTheOthersWhenOneIsRemoved) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(appendLight(&blocks[i]));
    }
    SolmaraAddon::removeLight(lightList[1]);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 3}));
    EXPECT_EQ(components(), (std::vector<entLightComponent*>{&blocks[0], &blocks[2]}));
}

// Numbers are not unique: lights 1, 2, 3 lose the first, the size falls to 2, and the next light
// gets 2 + 1 = 3 beside the 3 already there. Code that must find one light cannot go by the
// number.
TEST_F(TheLightList, NumbersALightAfterARemovalFromTheNewSize) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(appendLight(&blocks[i]));
    }
    SolmaraAddon::removeLight(lightList[0]);
    EXPECT_TRUE(appendLight(&blocks[3]));
    EXPECT_EQ(numbers(), (std::vector<int>{2, 3, 3}));
}

TEST_F(TheLightList, RemovesARecordByItsComponentNotByItsNumber) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(appendLight(&blocks[i]));
    }
    SolmaraAddon::removeLight(lightList[1]);
    EXPECT_TRUE(appendLight(&blocks[3])); // numbered 3, like the light of blocks[2]
    // A copy, so the record handed to removeLight is not itself an element of the list. Both
    // remaining candidates carry the number 3, and a search by number would meet the light of
    // blocks[2] first.
    const LightRecord newer = lightList.back();
    SolmaraAddon::removeLight(newer);
    EXPECT_EQ(components(), (std::vector<entLightComponent*>{&blocks[0], &blocks[2]}));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 3}));
}

// The stranger shares number 1 with the listed light and differs in its component, so a match by
// number would wrongly empty the list.
TEST_F(TheLightList, IgnoresTheRemovalOfARecordItDoesNotHold) {
    EXPECT_TRUE(appendLight(&blocks[0]));
    LightRecord stranger;
    stranger.component = &blocks[1];
    stranger.number = 1;
    SolmaraAddon::removeLight(stranger);
    EXPECT_EQ(components(), (std::vector<entLightComponent*>{&blocks[0]}));
}

TEST_F(TheLightList, RemovesTheLastLightToAnEmptyList) {
    EXPECT_TRUE(appendLight(&blocks[0]));
    SolmaraAddon::removeLight(lightList.front());
    EXPECT_TRUE(lightList.empty());
}

TEST_F(TheLightList, IsEmptyAfterClearingAndNumbersFromOneAgain) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(appendLight(&blocks[i]));
    }
    SolmaraAddon::clearLights();
    EXPECT_TRUE(lightList.empty());
    EXPECT_TRUE(appendLight(&blocks[4]));
    EXPECT_EQ(numbers(), (std::vector<int>{1}));
}

// The source given to copyLight is a real block, so the null result comes from the absent class,
// and neither call leaves a record in the list.
TEST_F(TheLightList, MakesNoComponentWithoutALightClass) {
    EXPECT_EQ(SolmaraAddon::createLightComponent(), nullptr);
    EXPECT_EQ(SolmaraAddon::copyLight(&blocks[0]), nullptr);
    EXPECT_TRUE(lightList.empty());
}

} // namespace
