// The lookups against small chains built by hand in the test's own memory.

#include "game/game_objects.h"

#include "addresses/address_table.h"
#include "addresses/startup_blocks.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/game/world_chain.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using sandbox::StandInGame;
using sandbox::WorldChain;
using SolmaraAddon::addressTable;
using SolmaraAddon::findCameraSystem;
using SolmaraAddon::findLightClass;
using SolmaraAddon::findWorld;
namespace blockName = SolmaraAddon::blockName;

// Taken from the engine header so that the boundary cases below move with the constant.
constexpr std::uint64_t halfWidth = REDEngine::worldWindowHalfWidth;

std::uint64_t address(const void* pointer) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

// The members play the game's globals. The table is given the addresses of the pointer variables,
// not of the objects, so a lookup has to read through its entry once to reach the camera or the
// registry.
class GameObjectLookups : public testing::Test {
protected:
    void SetUp() override {
        addressTable.resetForTesting();
        StandInGame::instance().reset();
    }
    void TearDown() override {
        addressTable.resetForTesting();
        StandInGame::instance().reset();
    }

    // Every entry goes in before the one publish at the end, since the lookups see nothing of the
    // table until then.
    static void publish(const std::vector<std::pair<std::string_view, std::uint64_t>>& entries) {
        for (const auto& [name, value] : entries) {
            addressTable.insertIfAbsent(std::string(name), value);
        }
        addressTable.publish();
    }

    // The world entity registry global, holding the chain's registry P.
    void publishWorld() { publish({{blockName::worldEntityRegistry, address(&registryGlobal)}}); }

    // Declaration order matters: registryGlobal is initialised from chain and cameraGlobal from
    // camera, so each must follow the member it points to.
    WorldChain chain;
    void* registryGlobal = chain.registry();
    REDEngine::CameraSystem camera{};
    void* cameraGlobal = &camera;
};

// The three entries are usable, so only the missing publish can explain the nulls. The empty call
// record shows that the registry getter was not called either.
TEST_F(GameObjectLookups, AllYieldNullAndCallNothingBeforeTheTableIsPublished) {
    addressTable.insertIfAbsent(std::string(blockName::cameraSystem), address(&cameraGlobal));
    addressTable.insertIfAbsent(std::string(blockName::worldEntityRegistry), address(&registryGlobal));
    addressTable.insertIfAbsent(std::string(blockName::getRttiHashMap),
                                address(reinterpret_cast<void*>(&StandInGame::getTypeRegistry)));

    EXPECT_EQ(findCameraSystem(), nullptr);
    EXPECT_EQ(findWorld(), nullptr);
    EXPECT_EQ(findLightClass(), nullptr);
    EXPECT_TRUE(StandInGame::instance().calls().empty());
}

// The table is published but holds only another name, so each lookup fails on its own missing
// entry.
TEST_F(GameObjectLookups, AllYieldNullWhenTheTableLacksTheirEntries) {
    publish({{blockName::gameEngine, address(&cameraGlobal)}});
    EXPECT_EQ(findCameraSystem(), nullptr);
    EXPECT_EQ(findWorld(), nullptr);
    EXPECT_EQ(findLightClass(), nullptr);
}

// Zero and the upper half of the address space are no game addresses: nothing there is read or called.
class EntriesThatAreNoAddresses : public GameObjectLookups,
                                  public testing::WithParamInterface<std::uint64_t> {};

// Following one of these values would normally crash the test, which is how a lost range check
// would show.
TEST_P(EntriesThatAreNoAddresses, YieldNullWithoutTouchingThem) {
    publish({{blockName::cameraSystem, GetParam()},
             {blockName::worldEntityRegistry, GetParam()},
             {blockName::getRttiHashMap, GetParam()}});
    EXPECT_EQ(findCameraSystem(), nullptr);
    EXPECT_EQ(findWorld(), nullptr);
    EXPECT_EQ(findLightClass(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ZeroOrNegative, EntriesThatAreNoAddresses,
                         testing::Values(0ull, 0x8000000000000000ull, 0xFFFFFFFFFFFFFFFFull,
                                         0xFFFF800000001000ull));

// The table is published once; changing the variable behind the entry is enough to change the
// answer.
TEST_F(GameObjectLookups, CameraSystemIsWhatItsGlobalHolds) {
    publish({{blockName::cameraSystem, address(&cameraGlobal)}});
    EXPECT_EQ(findCameraSystem(), &camera);
    cameraGlobal = nullptr; // nothing is cached: the global is read afresh
    EXPECT_EQ(findCameraSystem(), nullptr);
}

// The pointer is copied in three bytes from the start, filling bytes 3 to 10 of the 16 when
// pointers are eight bytes. It takes memcpy because a store through a misaligned pointer is
// undefined.
TEST_F(GameObjectLookups, CameraSystemGlobalMayLieAtAnOddAddress) {
    std::array<std::uint8_t, 16> bytes{};
    void* pointer = &camera;
    std::memcpy(bytes.data() + 3, &pointer, sizeof pointer);
    publish({{blockName::cameraSystem, address(bytes.data() + 3)}});
    EXPECT_EQ(findCameraSystem(), &camera);
}

// Entry 0 fails because the bounds are strict, entry 1 because its reference is too low to have a
// window. Entry 2 keeps the reference the chain gave it and is the first to pass.
TEST_F(GameObjectLookups, WorldIsTheFirstObjectInsideItsWindow) {
    chain.setObjectCount(3);
    chain.setReference(0, address(chain.object(0)) + halfWidth); // exactly the half width away
    chain.setReference(1, 0x1000);                               // below the half width: no window
    publishWorld();
    EXPECT_EQ(findWorld(), chain.object(2));
}

// The count stays at two, so the empty entry must be stepped over and not end the search.
TEST_F(GameObjectLookups, WorldSkipsEntriesWithoutAnObject) {
    chain.setObjectCount(2);
    chain.removeObject(0);
    publishWorld();
    EXPECT_EQ(findWorld(), chain.object(1));
}

// No entry passes: the references are null, too low and exactly a half width off. The answer is
// then object 0, whatever its own reference says.
TEST_F(GameObjectLookups, WorldFallsBackToTheFirstObjectWhenNoneIsInsideItsWindow) {
    chain.setObjectCount(3);
    chain.setReference(0, 0); // a null V is skipped by the test, yet the fallback takes the object
    chain.setReference(1, 0x1000);
    chain.setReference(2, address(chain.object(2)) + halfWidth);
    publishWorld();
    EXPECT_EQ(findWorld(), chain.object(0));
}

// The fallback looks at entry 0 alone. Object 1 exists but is outside any window, and it is not
// taken in place of the missing first object.
TEST_F(GameObjectLookups, WorldFallbackIsNullWhenTheFirstEntryHasNoObject) {
    chain.setObjectCount(2);
    chain.removeObject(0);
    chain.setReference(1, 0);
    publishWorld();
    EXPECT_EQ(findWorld(), nullptr);
}

// An empty list has no first entry, so the fallback yields null as well.
TEST_F(GameObjectLookups, WorldIsNullWithoutEntries) {
    chain.setObjectCount(0);
    publishWorld();
    EXPECT_EQ(findWorld(), nullptr);
}

TEST_F(GameObjectLookups, WorldIsNullWhenTheRegistryGlobalHoldsNull) {
    registryGlobal = nullptr;
    publishWorld();
    EXPECT_EQ(findWorld(), nullptr);
}

class WorldChainCutAt : public GameObjectLookups, public testing::WithParamInterface<WorldChain::Link> {};

// One link is null per run and the rest of the chain is intact, so each step's own null check is
// exercised separately.
TEST_P(WorldChainCutAt, YieldsNullInsteadOfFollowingTheNull) {
    chain.cut(GetParam());
    publishWorld();
    EXPECT_EQ(findWorld(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryLink, WorldChainCutAt,
                         testing::Values(WorldChain::Link::root, WorldChain::Link::branch,
                                         WorldChain::Link::entryList, WorldChain::Link::entryArray));

struct WindowCase {
    const char* what;
    std::uint64_t object;
    std::uint64_t reference;
    bool inside;
};

class WorldWindow : public testing::TestWithParam<WindowCase> {};

// The window test is called directly on plain numbers, so the cases can use addresses where
// nothing lies.
TEST_P(WorldWindow, HasStrictBoundsHalfAWidthOnEitherSide) {
    const WindowCase& c = GetParam();
    EXPECT_EQ(SolmaraAddon::liesInWorldWindow(c.object, c.reference), c.inside) << c.what;
}

// Large enough that taking a half width away still leaves a reference with a window; otherwise the
// cases above the reference would be decided by the low-reference rule and not by the bound.
constexpr std::uint64_t highObject = 0x7FF612340000ull;

// An object is inside when reference - half < object < reference + half. With the reference at
// object + half, the lower bound equals the object, so it is outside; one byte less puts the bound
// at object - 1, and it is inside. A reference below the half width would make the subtraction
// wrap, and one 0x1000 short of 2^64 would make the addition wrap, so both are refused even when
// object and reference are equal.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldWindow,
    testing::Values(WindowCase{"at its reference", highObject, highObject, true},
                    WindowCase{"a half width below", highObject, highObject + halfWidth, false},
                    WindowCase{"one byte less below", highObject, highObject + halfWidth - 1, true},
                    WindowCase{"a half width above", highObject, highObject - halfWidth, false},
                    WindowCase{"one byte less above", highObject, highObject - halfWidth + 1, true},
                    WindowCase{"reference just below the half width", 0x100, halfWidth - 1, false},
                    WindowCase{"reference and object low and equal", 0x100, 0x100, false},
                    WindowCase{"reference at the half width", 0x100, halfWidth, true},
                    WindowCase{"reference within a half width of the top", 0xFFFFFFFFFFFFF000ull,
                               0xFFFFFFFFFFFFF000ull, false}));

TEST(WorldWindowOfTheStandIn, TakesInEveryObjectWhereverItLies) {
    for (const std::uint64_t object :
         std::initializer_list<std::uint64_t>{0x10000, 0x140001000, halfWidth - 1, highObject}) {
        const void* pointer = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(object));
        EXPECT_TRUE(SolmaraAddon::liesInWorldWindow(object, WorldChain::referenceInWindow(pointer)))
            << object;
    }
}

} // namespace
