// The world's verbs need a headless world: one that draws in its user's frames (or has not started) has no
// hand of its own, and says so instead of reaching for a session it does not have.

#include "sandbox/standins/world/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using sandbox::Result;
using sandbox::World;

struct Verb {
    const char* name;
    std::function<Result<>(World&)> use;
};

class WorldWithoutASession : public testing::TestWithParam<Verb> {};

TEST_P(WorldWithoutASession, RefusesTheVerbAndDrawsNoFrame) {
    World world;
    const Result<> outcome = GetParam().use(world);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.error(), "the world draws in its user's frames, not headless");
    world.wait(3);
    EXPECT_EQ(world.framesDrawn(), 0);
    EXPECT_EQ(world.seconds(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryVerb, WorldWithoutASession,
    testing::Values(Verb{"click",
                         [](World& world) {
                             return world.click({"Create light", 1});
                         }},
                    Verb{"close", [](World& world) { return world.close("Edit light 1##"); }},
                    Verb{"drag",
                         [](World& world) {
                             return world.drag({"Radius", 1}, ImVec2(10, 0));
                         }},
                    Verb{"set",
                         [](World& world) {
                             return world.set({"Radius", 1}, {"5"});
                         }},
                    Verb{"type",
                         [](World& world) {
                             return world.type({"##Light set name", 1}, "Night");
                         }}),
    [](const testing::TestParamInfo<Verb>& param) { return std::string(param.param.name); });

} // namespace
