/*
 * Checks that removing a light drops its record and destroys its component through the light class
 * known at that moment. Each test starts from three lights, removes one or clears the list, and
 * then compares the destroy calls, the components still live in the game and the records left. A
 * record is matched by its component pointer, so a repeated removal finds nothing and destroys
 * nothing. Without a light class the records still go, but the components stay.
 */
#include "lights/light_game_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using REDEngine::entLightComponent;
using sandbox::GameCallKind;
using SolmaraAddon::lightList;
using SolmaraAddon::removeLight;

class RemovingLights : public lights_testing::LightsInTheGame {
protected:
    void SetUp() override {
        LightsInTheGame::SetUp();
        for (auto*& light : lights) {
            light = addLight();
        }
    }

    std::vector<const void*> destroyed() const {
        std::vector<const void*> result;
        for (const sandbox::GameCall& call : callsOf(GameCallKind::destroy)) {
            // Also checks that the destroy call went through the game's own class, so this helper
            // does not suit a test that stores another one.
            EXPECT_EQ(call.object, game.lightClass());
            result.push_back(call.component);
        }
        return result;
    }

    // Kept apart from the list because removal takes the records away. After a destroy these
    // pointers serve for comparison only.
    entLightComponent* lights[3] = {};
};

TEST_F(RemovingLights, DestroysOnlyTheRemovedLightAndKeepsTheOthersInOrder) {
    removeLight(lightList[1]);
    EXPECT_EQ(destroyed(), (std::vector<const void*>{lights[1]}));
    EXPECT_EQ(game.liveComponents(), (std::vector<const void*>{lights[0], lights[2]}));
    ASSERT_EQ(lightList.size(), 2u);
    EXPECT_EQ(lightList[0].component, lights[0]);
    EXPECT_EQ(lightList[1].component, lights[2]);
    expectEveryCallAccepted();
}

TEST_F(RemovingLights, TellsTwoLightsOfTheSameNumberApartByTheirComponent) {
    removeLight(lightList[1]);
    entLightComponent* newer = addLight();
    // Removing light 2 leaves two records, so the new light gets 2 + 1 = 3, the number lights[2]
    // has already.
    ASSERT_EQ(lightList.back().number, 3);
    ASSERT_EQ(lightList[1].number, 3);
    removeLight(lightList.back());
    EXPECT_EQ(destroyed(), (std::vector<const void*>{newer}));
    ASSERT_EQ(lightList.size(), 2u);
    EXPECT_EQ(lightList[1].component, lights[2]);
    EXPECT_TRUE(game.isLive(lights[2]));
}

TEST_F(RemovingLights, WithoutALightClassDropsTheRecordAndLeavesTheLightInTheGame) {
    SolmaraAddon::lightClass.store(nullptr);
    removeLight(lightList[0]);
    // Destroying goes through the class, so without one no call is possible; the record goes all
    // the same.
    EXPECT_TRUE(game.calls().empty());
    EXPECT_EQ(lightList.size(), 2u);
    EXPECT_TRUE(game.isLive(lights[0]));
}

TEST_F(RemovingLights, OfALightNoLongerListedDestroysNothingTwice) {
    // A copy, since the list's own element is gone after the first call. The second call gets the
    // same component pointer and must not destroy it again.
    const SolmaraAddon::LightRecord removed = lightList[0];
    removeLight(removed);
    removeLight(removed);
    EXPECT_EQ(destroyed(), (std::vector<const void*>{lights[0]}));
    EXPECT_EQ(lightList.size(), 2u);
}

TEST_F(RemovingLights, ClearingDestroysEveryLightInListOrderAndEmptiesTheList) {
    SolmaraAddon::clearLights();
    EXPECT_EQ(destroyed(), (std::vector<const void*>{lights[0], lights[1], lights[2]}));
    // Counts calls of all kinds: clearing makes its three destroy calls and nothing besides.
    EXPECT_EQ(game.callKinds().size(), 3u);
    EXPECT_TRUE(game.liveComponents().empty());
    EXPECT_TRUE(lightList.empty());
    expectEveryCallAccepted();
}

TEST_F(RemovingLights, ClearingWithoutALightClassEmptiesTheListAndLeavesTheLights) {
    SolmaraAddon::lightClass.store(nullptr);
    SolmaraAddon::clearLights();
    EXPECT_TRUE(game.calls().empty());
    EXPECT_TRUE(lightList.empty());
    EXPECT_EQ(game.liveComponents().size(), 3u);
}

TEST_F(RemovingLights, UsesTheLightClassKnownAtTheTimeOfRemoval) {
    REDEngine::LightClass* original = game.lightClass();
    // It works like the original, so the removal succeeds, and its different address reveals which
    // class pointer was used.
    REDEngine::LightClass other = *original; // the same operations, another object
    SolmaraAddon::lightClass.store(&other);
    removeLight(lightList[0]);
    const auto calls = callsOf(GameCallKind::destroy);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].object, &other);
}

} // namespace
