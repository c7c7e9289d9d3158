// The stand-in game's objects and operations, called the way the add-on calls them.

#include "sandbox/standins/game/stand_in_game.h"

#include "game/light_component.h"
#include "game/type_registry.h"
#include "platform/virtual_slot.h"
#include "sandbox/standins/game/light_defaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using sandbox::GameCall;
using sandbox::GameCallKind;
using sandbox::StandInGame;
namespace classSlot = REDEngine::lightClassSlot;
namespace componentSlot = REDEngine::lightComponentSlot;

constexpr std::uint64_t lightClassHash = 0x20576db03b67aa0dull; // FNV-1a 64 of "entLightComponent"

// Reads the raw offset instead of the declared field, so the check does not depend on the
// component's declaration.
float intensityOf(const void* component) {
    float intensity = 0.0f;
    std::memcpy(&intensity, static_cast<const std::uint8_t*>(component) + 0x150, sizeof intensity);
    return intensity;
}

// Each test starts from a reset game, because the game is a single shared instance whose recorded
// calls and live components would otherwise carry over. The helpers go through virtual slots, and
// each such call is recorded, so tests that count calls must include those the helpers make.
class StandInGameObjects : public testing::Test {
protected:
    void SetUp() override { game.reset(); }
    void TearDown() override { game.reset(); }

    void* findClass(std::uint64_t hash) {
        return platform::callSlot<REDEngine::typeRegistrySlot::findClass, void*(void*, std::uint64_t)>(
            game.typeRegistry(), hash);
    }

    // A block as the add-on obtains it: zero-filled, from the C runtime heap, of the class's instance size.
    void* newBlock() {
        // The size comes from the class object's raw bytes at 0x68, not from sizeof. calloc
        // matters too: construct refuses a block holding a nonzero byte.
        std::uint32_t size = 0;
        std::memcpy(&size, reinterpret_cast<const std::uint8_t*>(game.lightClass()) + 0x68, sizeof size);
        return std::calloc(1, size);
    }

    // Adds one construct call to the record. Tests that index calls from 0 for later operations
    // clear the record after using this.
    void* constructed() {
        void* block = newBlock();
        platform::callSlot<classSlot::construct, void(void*, void*)>(game.lightClass(), block);
        return block;
    }

    void destroy(void* component) {
        platform::callSlot<classSlot::destroy, void(void*, void*)>(game.lightClass(), component);
    }

    StandInGame& game = StandInGame::instance();
};

// The neighbouring hash, one higher, must give null, yet the failed lookup is still recorded: two
// calls, in order, each with the hash it was asked for.
TEST_F(StandInGameObjects, RegistryAnswersTheLightClassForItsHashAlone) {
    EXPECT_EQ(findClass(lightClassHash), game.lightClass());
    EXPECT_EQ(findClass(lightClassHash + 1), nullptr);

    const auto calls = game.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, GameCallKind::findClass);
    EXPECT_EQ(calls[0].object, game.typeRegistry());
    EXPECT_EQ(calls[0].hash, lightClassHash);
    EXPECT_EQ(calls[1].hash, lightClassHash + 1);
}

TEST_F(StandInGameObjects, RegistryAnswersAGivenRawValueUntilReset) {
    // The value is no real object, so it is only compared as an integer and never dereferenced.
    // The reset must bring back the normal answer for the same hash.
    game.answerLightClassLookupsWith(0x8000000000000010ull);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(findClass(lightClassHash)), 0x8000000000000010ull);
    game.reset();
    EXPECT_EQ(findClass(lightClassHash), game.lightClass());
}

TEST_F(StandInGameObjects, GetterGivesNoRegistryWhenItIsMissing) {
    game.setTypeRegistryMissing(true);
    EXPECT_EQ(StandInGame::getTypeRegistry(), nullptr);
    game.setTypeRegistryMissing(false);
    EXPECT_EQ(StandInGame::getTypeRegistry(), game.typeRegistry());
}

TEST_F(StandInGameObjects, LightClassInstancesHoldAtLeastTheDeclaredComponent) {
    EXPECT_GE(game.lightClass()->instanceSize, sizeof(REDEngine::entLightComponent));
}

TEST_F(StandInGameObjects, ConstructingMakesALiveComponentWithTheConstructorsDefaults) {
    void* block = constructed();

    EXPECT_EQ(game.liveComponents(), std::vector<const void*>{block});
    const auto calls = game.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, GameCallKind::construct);
    EXPECT_EQ(calls[0].object, game.lightClass());
    EXPECT_EQ(calls[0].component, block);
    EXPECT_TRUE(calls[0].accepted);

    // Only the bytes from lightAspectsBegin up to lightAspectsEnd are compared with the defaults;
    // the checks around it cover single fields by value.
    const auto defaults = sandbox::lightConstructorDefaults();
    EXPECT_EQ(intensityOf(block), 100.0f);
    EXPECT_EQ(std::memcmp(static_cast<const std::uint8_t*>(block) + REDEngine::lightAspectsBegin,
                          reinterpret_cast<const std::uint8_t*>(&defaults) + REDEngine::lightAspectsBegin,
                          REDEngine::lightAspectsEnd - REDEngine::lightAspectsBegin),
              0);
    const auto* light = static_cast<const REDEngine::entLightComponent*>(block);
    EXPECT_EQ(light->radius, 5.0f);
    // The AND of the four channels is 255 only if each one is 255; a single 254 would make it 254.
    EXPECT_EQ(light->color[0] & light->color[1] & light->color[2] & light->color[3], 255);
    EXPECT_EQ(light->world, nullptr);
}

TEST_F(StandInGameObjects, ConstructingRefusesABlockThatIsNotZeroFilled) {
    void* block = newBlock();
    // Dirties just the last byte of the instance, so a check that stopped short of the full size
    // would wrongly accept the block.
    static_cast<std::uint8_t*>(block)[StandInGame::lightInstanceSize - 1] = 1;
    platform::callSlot<classSlot::construct, void(void*, void*)>(game.lightClass(), block);

    EXPECT_TRUE(game.liveComponents().empty());
    ASSERT_EQ(game.calls().size(), 1u);
    EXPECT_FALSE(game.calls()[0].accepted);
    EXPECT_EQ(intensityOf(block), 0.0f); // untouched
    std::free(block);                    // a refused block stays the caller's
}

TEST_F(StandInGameObjects, ComponentsRecordUpdatesAndSetTheirIntensity) {
    void* component = constructed();
    // Drops the recorded construct call, so setIntensity is call 0 and update is call 1. The
    // component itself stays live, as both calls must be accepted.
    game.clearCalls();

    platform::callSlot<componentSlot::setIntensity, void(void*, float)>(component, 2.5f);
    platform::callSlot<componentSlot::update, void(void*)>(component);

    EXPECT_EQ(intensityOf(component), 2.5f);
    const auto calls = game.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, GameCallKind::setIntensity);
    EXPECT_EQ(calls[0].component, component);
    EXPECT_EQ(calls[0].intensity, 2.5f);
    EXPECT_TRUE(calls[0].accepted);
    EXPECT_EQ(calls[1].kind, GameCallKind::update);
    EXPECT_EQ(calls[1].component, component);
    EXPECT_TRUE(calls[1].accepted);
}

TEST_F(StandInGameObjects, DestroyingEndsAComponentsLifeOnce) {
    void* first = constructed();
    void* second = constructed();
    destroy(first);

    EXPECT_EQ(game.liveComponents(), std::vector<const void*>{second});
    EXPECT_FALSE(game.isLive(first));
    destroy(first);
    // Two constructs and two destroys make four calls, so index 2 is the first destroy and index 3
    // the repeated one. A refused call is recorded as well.
    ASSERT_EQ(game.calls().size(), 4u);
    EXPECT_TRUE(game.calls()[2].accepted);
    EXPECT_FALSE(game.calls()[3].accepted) << "a second destroy of the same component";
}

TEST_F(StandInGameObjects, CallsOnADestroyedComponentAreRefusedAndChangeNothing) {
    void* component = constructed();
    destroy(component);
    game.clearCalls();

    platform::callSlot<componentSlot::setIntensity, void(void*, float)>(component, 7.0f);
    platform::callSlot<componentSlot::update, void(void*)>(component);

    // Still the constructor's 100, not the 7 just passed. Reading it here relies on the block's
    // memory staying readable after destroy.
    EXPECT_EQ(intensityOf(component), 100.0f);
    EXPECT_EQ(game.callKinds(),
              (std::vector<GameCallKind>{GameCallKind::setIntensity, GameCallKind::update}));
    for (const GameCall& call : game.calls()) {
        EXPECT_FALSE(call.accepted);
    }
}

TEST_F(StandInGameObjects, ABlockIsNeverConstructedTwice) {
    void* component = constructed();
    // The block is live and no longer zero-filled, so a second construct must be refused without
    // adding a second entry to the live list.
    platform::callSlot<classSlot::construct, void(void*, void*)>(game.lightClass(), component);
    EXPECT_EQ(game.liveComponents().size(), 1u);
    EXPECT_FALSE(game.calls().back().accepted);
}

// Tries one slot on each kind of object: component, class and registry. The record keeps the slot
// number and the object, which tells apart calls that share the unexpectedSlot kind.
TEST_F(StandInGameObjects, OtherSlotsAreRecordedAsUnexpected) {
    void* component = constructed();
    game.clearCalls();
    platform::callSlot<49, void(void*)>(component);
    platform::callSlot<26, void(void*)>(game.lightClass());
    platform::callSlot<1, void(void*)>(game.typeRegistry());

    const auto calls = game.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, GameCallKind::unexpectedSlot);
    EXPECT_EQ(calls[0].slot, 49u);
    EXPECT_EQ(calls[0].object, component);
    EXPECT_EQ(calls[1].slot, 26u);
    EXPECT_EQ(calls[1].object, game.lightClass());
    EXPECT_EQ(calls[2].slot, 1u);
    EXPECT_FALSE(calls[2].accepted);
}

TEST_F(StandInGameObjects, ResetForgetsCallsAndComponents) {
    // The returned blocks are ignored on purpose: after the reset the game must list neither of
    // them as live.
    constructed();
    constructed();
    game.reset();
    EXPECT_TRUE(game.calls().empty());
    EXPECT_TRUE(game.liveComponents().empty());
}

// One thread records 200 getter calls while this one keeps copying the record, so both sides use
// it at once. The loop ends only when 200 calls are visible; a lost call would leave it spinning
// rather than fail an expectation. The count after the join shows that nothing extra was recorded.
TEST_F(StandInGameObjects, CallsFromAnotherThreadAreAllRecorded) {
    constexpr int rounds = 200;
    std::thread startup([] {
        for (int i = 0; i < rounds; ++i) {
            StandInGame::getTypeRegistry();
        }
    });
    std::size_t seen = 0;
    while (seen < static_cast<std::size_t>(rounds)) {
        seen = game.calls().size(); // read while the other thread records
    }
    startup.join();
    EXPECT_EQ(game.calls().size(), static_cast<std::size_t>(rounds));
}

} // namespace
