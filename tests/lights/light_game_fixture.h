#pragma once

// Lights against the stand-in game: the address table filled from the game's planted sites as start-up
// fills it, the game's light class known, and the game's record of calls empty.

#include "addon/addon_globals.h"
#include "addresses/address_table.h"
#include "addresses/startup_blocks.h"
#include "game/light_class.h"
#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"
#include "sandbox/standins/game/publish_game_sites.h"
#include "sandbox/standins/game/stand_in_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lights_testing {

// The stand-in game reset, and the add-on's address table and light class as a finished start-up leaves
// them.
inline void startInTheStandInGame(sandbox::StandInGame& game) {
    game.reset();
    ASSERT_THAT(sandbox::publishGameSites(game), testing::IsEmpty()) << "sites the game left out";
    SolmaraAddon::lightClass.store(game.lightClass());
}

class LightsInTheGame : public addon_testing::AddonGlobalsTest {
protected:
    void SetUp() override {
        AddonGlobalsTest::SetUp();
        startInTheStandInGame(game);
    }

    void TearDown() override {
        AddonGlobalsTest::TearDown();
        game.reset();
    }

    // A constructed light in the list, with the game's record of calls cleared afterwards.
    [[nodiscard]] REDEngine::entLightComponent* addLight() {
        REDEngine::entLightComponent* component = SolmaraAddon::createLightComponent();
        EXPECT_NE(component, nullptr);
        EXPECT_TRUE(SolmaraAddon::appendLight(component));
        game.clearCalls();
        return component;
    }

    // The calls of one kind, in order.
    std::vector<sandbox::GameCall> callsOf(sandbox::GameCallKind kind) const {
        std::vector<sandbox::GameCall> result;
        for (const sandbox::GameCall& call : game.calls()) {
            if (call.kind == kind) {
                result.push_back(call);
            }
        }
        return result;
    }

    // Every call the game saw, each one honoured.
    void expectEveryCallAccepted() const {
        for (const sandbox::GameCall& call : game.calls()) {
            EXPECT_TRUE(call.accepted) << "slot " << call.slot;
        }
    }

    sandbox::StandInGame& game = sandbox::StandInGame::instance();
};

} // namespace lights_testing
