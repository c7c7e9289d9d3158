// The lookups against the stand-in game, with the address table filled from its planted sites as the
// start-up sequence fills it.

#include "game/game_objects.h"

#include "addresses/address_table.h"
#include "addresses/startup_blocks.h"
#include "sandbox/standins/game/publish_game_sites.h"
#include "sandbox/standins/game/stand_in_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using sandbox::GameCallKind;
using sandbox::StandInGame;
using SolmaraAddon::addressTable;
using SolmaraAddon::findCameraSystem;
using SolmaraAddon::findLightClass;
using SolmaraAddon::findWorld;
namespace blockName = SolmaraAddon::blockName;

class LookupsInTheGame : public testing::Test {
protected:
    void SetUp() override {
        addressTable.resetForTesting();
        game.reset();
    }
    void TearDown() override {
        addressTable.resetForTesting();
        game.reset();
    }

    void publishTheGamesSites() {
        ASSERT_THAT(sandbox::publishGameSites(game), testing::IsEmpty()) << "sites the game left out";
    }

    StandInGame& game = StandInGame::instance();
};

TEST_F(LookupsInTheGame, FindTheGamesCameraSystemWorldAndLightClass) {
    publishTheGamesSites();
    EXPECT_EQ(findCameraSystem(), &game.cameraSystem());
    EXPECT_EQ(findWorld(), game.world().object(0));
    EXPECT_EQ(findLightClass(), game.lightClass());
}

// The table entry itself is valid here; the null lies one step further, in the global it points
// at.
TEST_F(LookupsInTheGame, CameraSystemIsNullWhileTheGamesGlobalHoldsNull) {
    ASSERT_TRUE(game.setGlobalPointer(blockName::cameraSystem, nullptr));
    publishTheGamesSites();
    EXPECT_EQ(findCameraSystem(), nullptr);
}

TEST_F(LookupsInTheGame, LightClassIsAskedOfTheRegistryByTheHashOfItsName) {
    publishTheGamesSites();
    ASSERT_NE(findLightClass(), nullptr);

    // The size is asserted before the indexing below, which needs both records. The order matters
    // too: the getter runs first, and the class is then asked of the very registry it returned.
    const auto calls = game.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, GameCallKind::getTypeRegistry);
    EXPECT_EQ(calls[1].kind, GameCallKind::findClass);
    EXPECT_EQ(calls[1].object, game.typeRegistry());
    EXPECT_EQ(calls[1].hash, 0x20576db03b67aa0dull);
}

// Two lookups must leave four records; a remembered registry or class would leave fewer.
TEST_F(LookupsInTheGame, LightClassIsLookedUpAfreshEveryTime) {
    publishTheGamesSites();
    EXPECT_EQ(findLightClass(), game.lightClass());
    EXPECT_EQ(findLightClass(), game.lightClass());
    EXPECT_EQ(game.callKinds(),
              (std::vector<GameCallKind>{GameCallKind::getTypeRegistry, GameCallKind::findClass,
                                         GameCallKind::getTypeRegistry, GameCallKind::findClass}));
}

// The single record shows that the lookup stops at the null registry and makes no findClass call
// on it.
TEST_F(LookupsInTheGame, LightClassIsNullWithoutAskingWhenTheGetterGivesNoRegistry) {
    game.setTypeRegistryMissing(true);
    publishTheGamesSites();
    EXPECT_EQ(findLightClass(), nullptr);
    EXPECT_EQ(game.callKinds(), std::vector<GameCallKind>{GameCallKind::getTypeRegistry});
}

class RegistryAnswer : public LookupsInTheGame, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(RegistryAnswer, ThatIsZeroOrHasItsTopBitSetYieldsNull) {
    game.answerLightClassLookupsWith(GetParam());
    publishTheGamesSites();
    EXPECT_EQ(findLightClass(), nullptr);
}

// Zero, then the top bit alone, with all the others, and with a plausible low part. Read as signed
// 64-bit numbers, the last three are negative.
INSTANTIATE_TEST_SUITE_P(NoClass, RegistryAnswer,
                         testing::Values(0ull, 0x8000000000000000ull, 0xFFFFFFFFFFFFFFFFull,
                                         0x8000000012345678ull));

// The top bit is clear, so the value counts as positive and is passed through unchanged. It is
// compared as a number because no object lies there.
TEST_F(LookupsInTheGame, LightClassIsWhateverPositiveAddressTheRegistryAnswers) {
    game.answerLightClassLookupsWith(0x7FFFFFFFFFFFFFF0ull);
    publishTheGamesSites();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(findLightClass()), 0x7FFFFFFFFFFFFFF0ull);
}

} // namespace
