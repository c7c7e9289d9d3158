// The table of traps that every stand-in host's ImGui table starts from: a call through any entry ends the
// program, naming the slot.

#include "sandbox/standins/imgui/trap_imgui_table.h"

#include <gtest/gtest.h>

namespace {

class TheTableOfTrapsDeathTest : public testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    const host::ImGuiFunctionTable& traps = sandbox::trapImGuiTable();
};

TEST_F(TheTableOfTrapsDeathTest, EndsTheProgramNamingTheSlotOfAGapEntry) {
    EXPECT_DEATH(traps.slots1to2[1](), "slot 2 \\(byte 16\\)");
    EXPECT_DEATH(traps.slots385to411[26](), "slot 411 \\(byte 3288\\)");
}

TEST_F(TheTableOfTrapsDeathTest, EndsTheProgramNamingTheSlotOfAnEntryNoStandInServed) {
    EXPECT_DEATH(traps.GetTime(), "slot 302 \\(byte 2416\\)");
    EXPECT_DEATH(traps.Button("Create light", {}), "slot 113 \\(byte 904\\)");
}

} // namespace
