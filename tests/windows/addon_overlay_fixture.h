#pragma once

// The real SolmaraAddon.addon drawing its overlay under Wine: the stand-in host DLL hands the add-on a
// scripted ImGui table that lives in this program, which is also the game, and each host frame raises the
// present event and then draws the overlay with the add-on's page.

#include "addon_in_game_fixture.h"
#include "sandbox/standins/imgui/scripted_imgui_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace windows_testing {

class AddonOverlayTest : public AddonInTheGameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(AddonInTheGameTest::SetUp());
        hostDll.setImGuiTable(&table.table());
    }

    // One frame of the host: the present event, then the overlay with the add-on's page.
    const std::vector<std::string>& hostFrame() {
        table.frame([this] {
            hostDll.presentFrame();
            hostDll.drawOverlay();
        });
        return table.transcript();
    }

    // Whether the last frame drew this call.
    bool drew(const std::string& line) const {
        const std::vector<std::string>& lines = table.transcript();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Host frames until one draws this call, as the add-on's start-up thread brings it about.
    bool drewAfterFrames(const std::string& line) {
        return eventually([&] {
            hostFrame();
            return drew(line);
        });
    }

    sandbox::ScriptedImGuiTable table;
};

} // namespace windows_testing
