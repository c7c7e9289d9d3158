#pragma once

// Light sets against the stand-in game, in a scratch working directory: the address table filled from the
// game's sites, the light class known, a game camera with the game's coordinate factor.

#include "lights/light_game_fixture.h"

#include "camera/camera.h"
#include "camera/game_camera.h"
#include "game/game_objects.h"
#include "game/light_component.h"
#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"
#include "support/scratch_directory.h"

namespace lightsets_testing {

class LightSetsInTheGame : public lights_testing::LightsInTheGame {
protected:
    void SetUp() override {
        LightsInTheGame::SetUp();
        // Other tests shrink the class's instance; a set's lights are made at the game's own size.
        game.lightClass()->instanceSize = sandbox::StandInGame::lightInstanceSize;
        camera.coordinateFactor = game.coordinateFactor();
        SolmaraAddon::gameCamera.store(&camera);
    }

    // A light made as "Create light" makes one, added to the list; the game's record of calls cleared.
    REDEngine::entLightComponent* createdLight() {
        REDEngine::entLightComponent* light = SolmaraAddon::createLightComponent();
        EXPECT_NE(light, nullptr);
        SolmaraAddon::applyNewLightDefaults(light);
        light->world = SolmaraAddon::findWorld();
        SolmaraAddon::update(light);
        EXPECT_TRUE(SolmaraAddon::appendLight(light));
        game.clearCalls();
        return light;
    }

    testing_support::ScratchDirectory scratch;
    Tavo::GameSpecific::Camera camera;
};

} // namespace lightsets_testing
