// The per-frame update's upkeep of the lights: the light class, the world and the stuck lights.

#include "lights/light_game_fixture.h"

#include "addon/event_handlers.h"
#include "addresses/startup_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

using REDEngine::entLightComponent;
using sandbox::GameCallKind;
using SolmaraAddon::lightList;

// One presented frame; no key is pressed.
void frame() {
    SolmaraAddon::onPresent(nullptr);
}

// Three lights with a foreign world pointer, the middle one stuck, and a camera away from where
// the lights start. One frame then shows in the pointer whether the world was written and in the
// pose whether a light was moved.
class ThePerFrameUpdate : public lights_testing::LightsInTheGame {
protected:
    void SetUp() override {
        LightsInTheGame::SetUp();
        for (auto*& light : lights) {
            light = addLight();
            // Neither null nor the game's world, so three outcomes stay distinct: the world
            // written, null written, and nothing written.
            light->world = &notTheWorld;
        }
        lightList[1].stickToCamera = true;
        moveCamera(100, -200, 300, 0.25f);
    }

    // The orientation need not be a unit quaternion, since it is only copied and compared. The w
    // differs from call to call to tell one pose from the next.
    void moveCamera(std::int32_t x, std::int32_t y, std::int32_t z, float w) {
        REDEngine::CameraSystem& camera = game.cameraSystem();
        camera.position[0] = x;
        camera.position[1] = y;
        camera.position[2] = z;
        camera.orientation[0] = 0.1f;
        camera.orientation[1] = 0.2f;
        camera.orientation[2] = 0.3f;
        camera.orientation[3] = w;
    }

    // Compares bytes, not values: the update has to copy the camera's pose unconverted.
    bool isAtTheCamera(const entLightComponent* light) {
        const REDEngine::CameraSystem& camera = game.cameraSystem();
        return std::memcmp(light->position, camera.position, sizeof camera.position) == 0 &&
               std::memcmp(light->orientation, camera.orientation, sizeof camera.orientation) == 0;
    }

    // Keeps call order and repeats, so comparing with a list of one light also proves that this
    // light was updated just once.
    std::vector<const void*> updated() const {
        std::vector<const void*> result;
        for (const sandbox::GameCall& call : callsOf(GameCallKind::update)) {
            result.push_back(call.component);
        }
        return result;
    }

    int notTheWorld = 0;
    entLightComponent* lights[3] = {};
};

TEST_F(ThePerFrameUpdate, WritesTheWorldIntoEveryLightWithoutUpdatingIt) {
    // With no stuck light left, the world is the frame's one write to a light, and that write
    // alone must not cause an update call.
    lightList[1].stickToCamera = false;
    frame();
    for (const entLightComponent* light : lights) {
        EXPECT_EQ(light->world, game.world().object(0));
    }
    EXPECT_TRUE(updated().empty());
}

// A failed search does not keep the old pointer: null replaces it, so no light goes on pointing at
// a world that could not be found.
TEST_F(ThePerFrameUpdate, StoresANullWorldWhenTheWorldIsNotFound) {
    game.world().cut(sandbox::WorldChain::Link::entryList);
    frame();
    for (const entLightComponent* light : lights) {
        EXPECT_EQ(light->world, nullptr);
    }
}

// The two halves of the upkeep depend on different things. Writing the world needs this frame's
// class lookup to succeed, while moving the stuck lights does not; the class found earlier also
// stays known.
TEST_F(ThePerFrameUpdate, WithoutTheLightClassLeavesTheWorldButStillMovesTheStuckLights) {
    game.setTypeRegistryMissing(true);
    frame();
    for (const entLightComponent* light : lights) {
        EXPECT_EQ(light->world, &notTheWorld);
    }
    EXPECT_TRUE(isAtTheCamera(lights[1]));
    EXPECT_EQ(updated(), (std::vector<const void*>{lights[1]}));
    EXPECT_EQ(SolmaraAddon::lightClass.load(), game.lightClass());
}

TEST_F(ThePerFrameUpdate, MovesAndUpdatesEachStuckLightOnceEveryFrame) {
    lightList[2].stickToCamera = true;
    frame();
    EXPECT_TRUE(isAtTheCamera(lights[1]));
    EXPECT_TRUE(isAtTheCamera(lights[2]));
    EXPECT_EQ(updated(), (std::vector<const void*>{lights[1], lights[2]}));

    // Clearing the calls makes the second frame's list stand alone, and the new pose exposes a
    // light that was placed once and then left at the first one.
    game.clearCalls();
    moveCamera(-7, 8, -9, 0.9f);
    frame();
    EXPECT_TRUE(isAtTheCamera(lights[1]));
    EXPECT_TRUE(isAtTheCamera(lights[2]));
    EXPECT_EQ(updated(), (std::vector<const void*>{lights[1], lights[2]}));
    expectEveryCallAccepted();
}

// The camera's x is 100, so a position still at 0 shows that light 0 was not even partly placed.
TEST_F(ThePerFrameUpdate, NeverMovesOrUpdatesALightThatIsNotStuck) {
    frame();
    EXPECT_FALSE(isAtTheCamera(lights[0]));
    EXPECT_FALSE(isAtTheCamera(lights[2]));
    EXPECT_EQ(lights[0]->position[0], 0);
    EXPECT_EQ(updated(), (std::vector<const void*>{lights[1]}));
}

// Without a pose to copy, the update call is dropped as well: a stuck light is updated only
// together with a move.
TEST_F(ThePerFrameUpdate, WithoutACameraSystemLeavesTheStuckLightsWhereTheyAre) {
    ASSERT_TRUE(game.setGlobalPointer(SolmaraAddon::blockName::cameraSystem, nullptr));
    frame();
    EXPECT_FALSE(isAtTheCamera(lights[1]));
    EXPECT_TRUE(updated().empty());
    EXPECT_EQ(lights[1]->world, game.world().object(0)); // the world is still kept current
}

TEST_F(ThePerFrameUpdate, TakesUpALightClassThatChanged) {
    // Null stands for a class not yet known; one frame's lookup has to replace it.
    SolmaraAddon::lightClass.store(nullptr);
    frame();
    EXPECT_EQ(SolmaraAddon::lightClass.load(), game.lightClass());
}

TEST_F(ThePerFrameUpdate, KeepsTheKnownLightClassWhenTheLookupFails) {
    // A local object, whose address cannot be the game's class. Finding it still stored proves
    // that a failed lookup overwrites the known class neither with null nor with another.
    REDEngine::LightClass earlier{};
    SolmaraAddon::lightClass.store(&earlier);
    game.setTypeRegistryMissing(true);
    frame();
    EXPECT_EQ(SolmaraAddon::lightClass.load(), &earlier);
}

using ThePerFrameUpdateOfAnEmptyList = lights_testing::LightsInTheGame;

TEST_F(ThePerFrameUpdateOfAnEmptyList, OnlyLooksUpTheLightClass) {
    SolmaraAddon::lightClass.store(nullptr);
    frame();
    EXPECT_EQ(SolmaraAddon::lightClass.load(), game.lightClass());
    // The order is fixed, as the class is searched for in the registry that the first call
    // returns. A third entry would mean work done for lights that are not there.
    EXPECT_EQ(game.callKinds(),
              (std::vector<GameCallKind>{GameCallKind::getTypeRegistry, GameCallKind::findClass}));
}

// With the address table reset, the update must end before the class lookup: the class stays null
// and not one game call is recorded.
TEST_F(ThePerFrameUpdateOfAnEmptyList, BeforeStartUpTouchesNothing) {
    SolmaraAddon::addressTable.resetForTesting();
    SolmaraAddon::lightClass.store(nullptr);
    frame();
    EXPECT_EQ(SolmaraAddon::lightClass.load(), nullptr);
    EXPECT_TRUE(game.calls().empty());
}

} // namespace
