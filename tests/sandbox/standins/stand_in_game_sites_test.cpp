// The stand-in game's code sites, as the add-on's own scanner sees them.

#include "sandbox/standins/game/stand_in_game.h"

#include "addresses/startup_blocks.h"
#include "memory/feature_base.h"
#include "memory/pattern_block.h"
#include "platform/process.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using sandbox::StandInGame;
using SolmaraAddon::StartupBlock;
namespace blockName = SolmaraAddon::blockName;

// Widens a pointer to the 64-bit form in which resolveRipRelative and a site's target give
// addresses, so the two can be compared. memoryAt is the way back.
std::uint64_t address(const void* pointer) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

const void* memoryAt(std::uint64_t address) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(address));
}

// Copies the pointer's bytes out with memcpy, so the global needs neither a matching type nor
// alignment. The address must be readable for the size of a pointer.
const void* pointerStoredAt(std::uint64_t address) {
    const void* pointer = nullptr;
    std::memcpy(&pointer, memoryAt(address), sizeof pointer);
    return pointer;
}

// The game is one instance shared by the whole program, so it is reset on both sides of a test: a
// site left out or a global changed by one test would otherwise show up in the next.
class StandInGameSites : public testing::Test {
protected:
    void SetUp() override { game.reset(); }
    void TearDown() override { game.reset(); }

    // Uses a new PatternBlock for each call, so the answer depends on this scan alone. The scanner
    // takes its length as a signed 32-bit number, which the image size must fit.
    bool foundInImage(const StartupBlock& block) const {
        Tavo::PatternBlock search(std::string(block.name), block.pattern);
        return search.scan(game.imageBase(), static_cast<std::int32_t>(game.imageSize()));
    }

    // The feature that the add-on's start-up uses, with the seven blocks scanned over the image.
    Tavo::FeatureBase& scannedFeature() {
        // The blocks go in before initialize, which scans for the ones the feature holds by then.
        // Call this once per test, since a second call would add the same blocks again to the same
        // feature.
        for (const auto& block : SolmaraAddon::startupBlocks) {
            feature.addBlock(std::string(block.name), block.pattern);
        }
        feature.initialize(game.imageBase(), static_cast<std::int32_t>(game.imageSize()));
        return feature;
    }

    // A reference to the shared instance, while the feature below is a member and so starts
    // without blocks in each test.
    StandInGame& game = StandInGame::instance();
    Tavo::FeatureBase feature{"StandInGameSites"};
};

class EachSite : public StandInGameSites, public testing::WithParamInterface<StartupBlock> {};

// Cuts the prefix off by its length alone, without comparing it: AOB_SOLMARA_OFFSET_CAMERASYSTEM
// becomes CAMERASYSTEM. A name shorter than the prefix would make substr throw. What is left must
// be unique and made of letters, digits and underscores to serve as a test name.
std::string siteName(const testing::TestParamInfo<StartupBlock>& info) {
    return std::string(info.param.name.substr(std::string_view("AOB_SOLMARA_OFFSET_").size()));
}

TEST_P(EachSite, IsFoundExactlyOnceInTheImage) {
    const StartupBlock& block = GetParam();
    const auto site = game.site(block.name);
    ASSERT_TRUE(site);

    Tavo::PatternBlock first(std::string(block.name), block.pattern);
    ASSERT_TRUE(first.scan(game.imageBase(), static_cast<std::int32_t>(game.imageSize())));
    EXPECT_EQ(first.foundAddress, site->start);
    // customOffset is the distance from the start of the match to the bytes that the pattern
    // marks, so both ends of the site are checked.
    EXPECT_EQ(first.foundAddress + first.customOffset, site->marked);

    // The second search starts one byte after the first match, not after its end, so a match that
    // overlaps the first would be found too. In an image of 100 bytes with a match at 40, it
    // covers the 59 bytes from 41 on.
    const std::uint8_t* rest = first.foundAddress + 1;
    const auto restLength = static_cast<std::int32_t>(game.imageBase() + game.imageSize() - rest);
    Tavo::PatternBlock second(std::string(block.name), block.pattern);
    EXPECT_FALSE(second.scan(rest, restLength));
}

TEST_P(EachSite, LeadsWhereItsSiteSays) {
    const StartupBlock& block = GetParam();
    const auto site = game.site(block.name);
    ASSERT_TRUE(site);
    // This call also fills the feature member, which is why resolveRipRelative can be asked on it
    // directly below.
    const Tavo::PatternBlock* found = scannedFeature().findBlock(block.name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->markedValue(), site->storedValue);
    EXPECT_EQ(feature.resolveRipRelative(block.name), site->target);
}

TEST_P(EachSite, LeftOutIsTheOnlyOneMissing) {
    game.leaveOutSite(GetParam().name);
    EXPECT_FALSE(game.site(GetParam().name));
    for (const auto& block : SolmaraAddon::startupBlocks) {
        // One comparison covers both outcomes: the block left out must not be found, and each of
        // the others still must be, so removing a site may not damage its neighbours.
        EXPECT_EQ(foundInImage(block), block.name != GetParam().name) << block.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Seven, EachSite, testing::ValuesIn(SolmaraAddon::startupBlocks), siteName);

TEST_F(StandInGameSites, GlobalsLeadToTheGamesObjects) {
    // Called for its effect on the feature member; without the scan there would be no addresses to
    // resolve below.
    scannedFeature();
    // Two steps lead to an object: the site resolves to the address of a global, and the pointer
    // stored there is the object's address.
    EXPECT_EQ(pointerStoredAt(feature.resolveRipRelative(blockName::gameEngine)), game.gameEngine());
    EXPECT_EQ(pointerStoredAt(feature.resolveRipRelative(blockName::renderingSystem)),
              game.renderingSystem());
    EXPECT_EQ(pointerStoredAt(feature.resolveRipRelative(blockName::worldEntityRegistry)),
              game.world().registry());
    EXPECT_EQ(pointerStoredAt(feature.resolveRipRelative(blockName::cameraSystem)), &game.cameraSystem());
}

TEST_F(StandInGameSites, GlobalsLieInsideTheImage) {
    for (const auto name : {blockName::gameEngine, blockName::renderingSystem, blockName::worldEntityRegistry,
                            blockName::cameraSystem, blockName::coordFactor}) {
        // The site is used without a check for its presence, which holds because SetUp has just
        // planted them all.
        const std::uint64_t target = game.site(name)->target;
        EXPECT_GE(target, address(game.imageBase())) << name;
        // Asks for eight bytes before the image's end, the size of a 64-bit pointer. The
        // coordinate factor is a float and needs only four, so the bound is stricter than
        // necessary for it.
        EXPECT_LE(target + 8, address(game.imageBase()) + game.imageSize()) << name;
    }
}

TEST_F(StandInGameSites, CommandQueueSiteHoldsAStructureOffset) {
    const Tavo::PatternBlock* found = scannedFeature().findBlock(blockName::commandQueueOffset);
    ASSERT_NE(found, nullptr);
    // The marked value is itself the offset here and is compared as it stands, with no address
    // resolved from it.
    EXPECT_EQ(found->markedValue(), StandInGame::commandQueueOffset);
    EXPECT_EQ(game.site(blockName::commandQueueOffset)->tableValue, StandInGame::commandQueueOffset);
}

TEST_F(StandInGameSites, TypeRegistrySiteCallsAGetterThatReturnsTheRegistry) {
    const std::uint64_t target = scannedFeature().resolveRipRelative(blockName::getRttiHashMap);
    EXPECT_EQ(target, address(reinterpret_cast<void*>(&StandInGame::getTypeRegistry)));

    // Calls the function through the address found by the scan. The game notes the call, and the
    // list must hold this one entry, so nothing before it in the test may call into the game in a
    // way that is noted.
    auto* getter = reinterpret_cast<REDEngine::GetTypeRegistry*>(static_cast<std::uintptr_t>(target));
    EXPECT_EQ(getter(), game.typeRegistry());
    EXPECT_EQ(game.callKinds(), std::vector<sandbox::GameCallKind>{sandbox::GameCallKind::getTypeRegistry});
}

TEST_F(StandInGameSites, CoordinateFactorSiteLeadsToTheGamesFloat) {
    const std::uint64_t target = scannedFeature().resolveRipRelative(blockName::coordFactor);
    float factor = 0.0f;
    std::memcpy(&factor, memoryAt(target), sizeof factor);
    // The number is 1/131072, a power of two that a float holds without rounding, so an exact
    // comparison works.
    EXPECT_EQ(factor, 7.62939453125e-06f);

    game.setCoordinateFactor(0.25f);
    // Reads the same address again without a new scan: the setter has to change the float in
    // place.
    std::memcpy(&factor, memoryAt(target), sizeof factor);
    EXPECT_EQ(factor, 0.25f);
}

TEST_F(StandInGameSites, SettingAGlobalChangesWhatItsSiteLeadsTo) {
    // Only the address of this variable matters; it stands for an object that differs from the
    // game's own.
    int other = 0;
    EXPECT_TRUE(game.setGlobalPointer(blockName::cameraSystem, &other));
    EXPECT_EQ(pointerStoredAt(game.site(blockName::cameraSystem)->target), &other);
    EXPECT_TRUE(game.setGlobalPointer(blockName::cameraSystem, nullptr));
    EXPECT_EQ(pointerStoredAt(game.site(blockName::cameraSystem)->target), nullptr);
}

TEST_F(StandInGameSites, OnlyFourSitesLeadToAPointerGlobal) {
    int other = 0;
    EXPECT_FALSE(game.setGlobalPointer(blockName::commandQueueOffset, &other));
    EXPECT_FALSE(game.setGlobalPointer(blockName::coordFactor, &other));
    EXPECT_FALSE(game.setGlobalPointer(blockName::getRttiHashMap, &other));
    // The refused call for the coordinate factor must not have written anything either, so the
    // float still has its default.
    EXPECT_EQ(game.coordinateFactor(), StandInGame::defaultCoordinateFactor);
}

// This gives the other tests their meaning: as no pattern occurs by chance elsewhere in the image,
// a match can only come from a planted site.
TEST_F(StandInGameSites, WithEverySiteLeftOutNoPatternIsFoundAnywhereInTheImage) {
    game.leaveOutAllSites();
    for (const auto& block : SolmaraAddon::startupBlocks) {
        EXPECT_FALSE(foundInImage(block)) << block.name;
        EXPECT_FALSE(game.site(block.name)) << block.name;
    }
}

TEST_F(StandInGameSites, ResetPlantsEverySiteAgain) {
    game.leaveOutAllSites();
    game.reset();
    for (const auto& block : SolmaraAddon::startupBlocks) {
        EXPECT_TRUE(foundInImage(block)) << block.name;
    }
}

} // namespace
