#ifndef _WIN32

#include "sandbox/standins/game/install_stand_in_game.h"

#include "platform/process.h"
#include "sandbox/standins/game/stand_in_game.h"

#include <gtest/gtest.h>

namespace {

using sandbox::StandInGame;
using sandbox::StandInProcess;

class InstallStandInGame : public testing::Test {
protected:
    // Both objects are shared by the whole test program, so modules left over from another test
    // could otherwise come first.
    void SetUp() override {
        StandInProcess::instance().reset();
        StandInGame::instance().reset();
    }
    void TearDown() override {
        StandInProcess::instance().reset();
        StandInGame::instance().reset();
    }
};

TEST_F(InstallStandInGame, MakesTheGameImageTheFirstModulesImage) {
    sandbox::installStandInGame(StandInProcess::instance());
    StandInProcess::instance().addModule("ReShade64.dll");

    platform::ModuleImage image;
    ASSERT_TRUE(platform::firstModuleImage(image));
    EXPECT_EQ(image.base, StandInGame::instance().imageBase());
    EXPECT_EQ(image.size, StandInGame::instance().imageSize());
}

} // namespace

#endif
