// How the summary tells the add-on's calls into the game.

#include "sandbox/app/script/game_inventory.h"

#include <gtest/gtest.h>

namespace {

using namespace sandbox;
using sandbox::app::describeCalls;
using sandbox::app::LightNames;

// Leaves accepted at the default GameCall gives it, so a test that needs a refused call clears the
// flag afterwards.
GameCall call(GameCallKind kind, const void* component = nullptr) {
    GameCall made;
    made.kind = kind;
    made.component = component;
    return made;
}

TEST(GameCallsDescription, NoCallsReadNone) {
    LightNames names;
    EXPECT_EQ(describeCalls({}, names), "none");
}

// The loop adds six calls with a period of two, which must fold into one bracketed group with x3.
// The construct before it and the update after it stay outside the group.
TEST(GameCallsDescription, AGroupRepeatedEveryFrameIsCountedOnce) {
    LightNames names;
    const int a = 0;
    std::vector<GameCall> calls;
    calls.push_back(call(GameCallKind::construct, &a));
    for (int frame = 0; frame < 3; ++frame) {
        calls.push_back(call(GameCallKind::getTypeRegistry));
        calls.push_back(call(GameCallKind::findClass));
    }
    calls.push_back(call(GameCallKind::update, &a));
    EXPECT_EQ(describeCalls(calls, names),
              "construct light 1, (get type registry + find class) x3, update light 1");
}

TEST(GameCallsDescription, LightsAreNumberedInTheOrderTheyAppearAndRefusalsAreSaid) {
    LightNames names;
    // Both ints hold 0 on purpose: a light is told apart by its address, not by the value there.
    // The call on b comes first, so b is light 1 and a is light 2, the reverse of their
    // declaration.
    const int a = 0;
    const int b = 0;
    GameCall refused = call(GameCallKind::destroy, &a);
    refused.accepted = false;
    EXPECT_EQ(describeCalls({call(GameCallKind::update, &b), call(GameCallKind::update, &a), refused}, names),
              "update light 1, update light 2, destroy light 2 (refused)");
    // The number given while summarising stays in names and can be asked for afterwards.
    EXPECT_EQ(names.numberOf(&b), 1);
}

} // namespace
