#pragma once

// A fixture for the add-on's overlay drawing through the scripted ImGui table: the add-on's globals reset,
// the table installed as the host's, and every frame drawn checked for imbalances and scripting mistakes.

#include "addon_globals.h"
#include "host/gui.h"
#include "sandbox/standins/imgui/scripted_imgui_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace addon_testing {

class ScriptedOverlayTest : public AddonGlobalsTest {
protected:
    void SetUp() override {
        AddonGlobalsTest::SetUp();
        gui::setFunctionTable(&imgui.table());
    }
    void TearDown() override {
        EXPECT_THAT(imgui.problems(), testing::IsEmpty());
        gui::setFunctionTable(nullptr);
        AddonGlobalsTest::TearDown();
    }

    sandbox::ScriptedImGuiTable imgui;
};

} // namespace addon_testing
