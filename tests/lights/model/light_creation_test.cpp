/*
 * Checks that createLightComponent only builds a component: one construct call through the light
 * class, on a block of its own, with no update and no entry in the light list. Those steps, and
 * the new-light defaults, are left to whoever calls it. With no light class, or one whose
 * instances are too small, it must return null before the game is called at all.
 */
#include "lights/light_game_fixture.h"

#include "support/new_light.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using REDEngine::entLightComponent;
using sandbox::GameCallKind;
using SolmaraAddon::createLightComponent;

using CreatingALight = lights_testing::LightsInTheGame;

TEST_F(CreatingALight, ConstructsAComponentThroughTheLightClass) {
    entLightComponent* component = createLightComponent();
    ASSERT_NE(component, nullptr);
    const auto calls = game.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, GameCallKind::construct);
    EXPECT_EQ(calls[0].object, game.lightClass());
    EXPECT_EQ(calls[0].component, component);
    EXPECT_TRUE(calls[0].accepted) << "the block was not a fresh zero-filled one";
    EXPECT_TRUE(game.isLive(component));
}

TEST_F(CreatingALight, NeitherUpdatesNorListsTheNewComponent) {
    ASSERT_NE(createLightComponent(), nullptr);
    EXPECT_EQ(game.callKinds(), (std::vector<GameCallKind>{GameCallKind::construct}));
    EXPECT_TRUE(SolmaraAddon::lightList.empty());
}

TEST_F(CreatingALight, GivesEachLightABlockOfItsOwn) {
    entLightComponent* first = createLightComponent();
    entLightComponent* second = createLightComponent();
    // Also fails if both calls return null, because the two pointers would then be equal.
    EXPECT_NE(first, second);
    expectEveryCallAccepted();
    EXPECT_EQ(game.liveComponents().size(), 2u);
}

TEST_F(CreatingALight, MakesNothingWithoutALightClass) {
    SolmaraAddon::lightClass.store(nullptr);
    EXPECT_EQ(createLightComponent(), nullptr);
    EXPECT_TRUE(game.calls().empty());
}

class CreatingALightOfAClassTooSmall : public lights_testing::LightsInTheGame,
                                       public testing::WithParamInterface<std::uint32_t> {};

// Every write to the light's fields would run past the end of such a block.
TEST_P(CreatingALightOfAClassTooSmall, MakesNothing) {
    // Changed after set-up, so the size has to be read from the class when the light is created.
    game.lightClass()->instanceSize = GetParam();
    EXPECT_EQ(createLightComponent(), nullptr);
    EXPECT_TRUE(game.calls().empty());
}

// The largest, 0x1DF, is 479 bytes: a check for zero alone would let it through, so the size needs
// a lower bound.
INSTANTIATE_TEST_SUITE_P(InstanceSizes, CreatingALightOfAClassTooSmall,
                         testing::Values(0u, 0x8u, 0x150u, 0x1DBu, 0x1DFu));

TEST_F(CreatingALight, WithTheNewLightDefaultsChangesOnlyTheirFourFields) {
    entLightComponent* component = createLightComponent();
    ASSERT_NE(component, nullptr);
    SolmaraAddon::applyNewLightDefaults(component);
    // Everything after the table pointer, as the constructor left it but for the defaults.
    EXPECT_TRUE(testing_support::isFreshNewLight(*component));
}

TEST_F(CreatingALight, WithTheNewLightDefaultsMakesNoCallIntoTheGame) {
    entLightComponent* component = createLightComponent();
    // Drops the construct call, so that an empty log afterwards speaks for the defaults alone.
    game.clearCalls();
    SolmaraAddon::applyNewLightDefaults(component);
    EXPECT_TRUE(game.calls().empty());
}

} // namespace
