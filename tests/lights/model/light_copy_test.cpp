/*
 * Checks how copyLight builds a second light from an existing one: the bytes from
 * lightAspectsBegin to lightAspectsEnd come from the source, the place from the camera system and
 * the world from the game. Set-up gives the source and its list record values a fresh light would
 * not have, so that anything wrongly carried over shows in the copy. The last tests take away the
 * camera system, the world or the light class before the call, and of these three only the missing
 * class stops the copy.
 */
#include "lights/light_game_fixture.h"

#include "addresses/startup_blocks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using REDEngine::entLightComponent;
using REDEngine::lightAspectsBegin;
using REDEngine::lightAspectsEnd;
using sandbox::GameCallKind;
using SolmaraAddon::copyLight;
using SolmaraAddon::lightList;

const unsigned char* bytes(const entLightComponent* component) {
    return reinterpret_cast<const unsigned char*>(component);
}

class CopyingALight : public lights_testing::LightsInTheGame {
protected:
    void SetUp() override {
        LightsInTheGame::SetUp();
        source = addLight();
        // Every aspect byte distinct from the constructor's, so that a short copy shows.
        for (std::size_t offset = lightAspectsBegin; offset < lightAspectsEnd; ++offset) {
            // Multiplying by an odd number keeps any 256 neighbouring offsets distinct in their
            // low byte; an offset of 0x150 would give 336 * 7 + 3 = 2355, stored as 51.
            reinterpret_cast<unsigned char*>(source)[offset] = static_cast<unsigned char>(offset * 7 + 3);
        }
        source->autoHideDistance = 321.0f; // before the aspects: not copied
        source->position[0] = 99;
        source->world = &source; // anything but the world
        // The flags go on the source's record, the last in the list at this point, so that the
        // copy's record can be seen to start clear.
        lightList.back().stickToCamera = true;
        lightList.back().switchedOff = true;
        lightList.back().editorOpen = true;
        lightList.back().savedIntensity = 8.0f;
        REDEngine::CameraSystem& camera = game.cameraSystem();
        camera.position[0] = -1000;
        camera.position[1] = 2000;
        camera.position[2] = 30;
        camera.orientation[0] = 0.5f;
        camera.orientation[1] = -0.5f;
        camera.orientation[2] = 0.5f;
        camera.orientation[3] = -0.5f;
    }

    entLightComponent* source = nullptr;
};

TEST_F(CopyingALight, CopiesExactlyTheSourcesAspects) {
    entLightComponent* copy = copyLight(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::memcmp(bytes(copy) + lightAspectsBegin, bytes(source) + lightAspectsBegin,
                          lightAspectsEnd - lightAspectsBegin),
              0);
    EXPECT_EQ(copy->unk17C, source->unk17C) << "a copy takes no new-light defaults";
    EXPECT_NE(copy->autoHideDistance, 321.0f);
}

TEST_F(CopyingALight, PlacesTheCopyAtTheCameraInTheCurrentWorld) {
    entLightComponent* copy = copyLight(source);
    ASSERT_NE(copy, nullptr);
    const REDEngine::CameraSystem& camera = game.cameraSystem();
    // Raw bytes are compared, so the camera's position has to arrive without any scaling.
    EXPECT_EQ(std::memcmp(copy->position, camera.position, sizeof copy->position), 0);
    EXPECT_EQ(std::memcmp(copy->orientation, camera.orientation, sizeof copy->orientation), 0);
    EXPECT_EQ(copy->world, game.world().object(0));
}

TEST_F(CopyingALight, ConstructsUpdatesAndListsTheCopyWithEveryFlagClear) {
    entLightComponent* copy = copyLight(source);
    ASSERT_NE(copy, nullptr);
    const auto calls = game.calls();
    // Asserted before calls[1] is read, since a shorter log would be indexed past its end.
    ASSERT_EQ(game.callKinds(), (std::vector<GameCallKind>{GameCallKind::construct, GameCallKind::update}));
    EXPECT_EQ(calls[1].component, copy);
    expectEveryCallAccepted();

    ASSERT_EQ(lightList.size(), 2u);
    const SolmaraAddon::LightRecord& record = lightList.back();
    EXPECT_EQ(record.component, copy);
    EXPECT_EQ(record.number, 2);
    EXPECT_FALSE(record.stickToCamera);
    EXPECT_FALSE(record.switchedOff);
    EXPECT_FALSE(record.editorOpen);
    EXPECT_FALSE(record.orientationSynced);
    EXPECT_EQ(record.savedIntensity, 0.0f);
}

TEST_F(CopyingALight, WithoutACameraSystemKeepsTheConstructorsPlaceAndStillAddsTheCopy) {
    ASSERT_TRUE(game.setGlobalPointer(SolmaraAddon::blockName::cameraSystem, nullptr));
    entLightComponent* copy = copyLight(source);
    ASSERT_NE(copy, nullptr);
    // With no camera to read, only the placing is skipped: these are the constructor's origin and
    // its identity quaternion, with w last.
    const std::int32_t origin[3] = {0, 0, 0};
    const float identity[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(std::memcmp(copy->position, origin, sizeof origin), 0);
    EXPECT_EQ(std::memcmp(copy->orientation, identity, sizeof identity), 0);
    EXPECT_EQ(callsOf(GameCallKind::update).size(), 1u);
    EXPECT_EQ(lightList.size(), 2u);
}

TEST_F(CopyingALight, WithoutAWorldStoresNull) {
    game.world().cut(sandbox::WorldChain::Link::branch);
    entLightComponent* copy = copyLight(source);
    ASSERT_NE(copy, nullptr);
    // The source's world is non-null, so null here also shows that its pointer was not carried
    // over.
    EXPECT_EQ(copy->world, nullptr);
}

TEST_F(CopyingALight, WithoutALightClassDoesNothing) {
    SolmaraAddon::lightClass.store(nullptr);
    EXPECT_EQ(copyLight(source), nullptr);
    EXPECT_TRUE(game.calls().empty());
    // The one entry left is the source's own.
    EXPECT_EQ(lightList.size(), 1u);
}

} // namespace
