#pragma once

// The real SolmaraAddon.addon drawing its overlay under Wine: the stand-in host DLL hands the add-on a
// scripted ImGui table that lives in this program, which is also the game, and each host frame raises the
// present event and then draws the overlay with the add-on's page.

#include "eventually.h"
#include "program_directory.h"
#include "sandbox/camera_tools/stand_in_camera_tools.h"
#include "sandbox/game/stand_in_game.h"
#include "sandbox/host/scripted_imgui_table.h"
#include "stand_in_host_dll.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace windows_testing {

class AddonOverlayTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(hostDll.loaded());
        hostDll.reset();
        hostDll.setImGuiTable(&table.table());
        game.reset();
        std::remove("SolmaraAddon.ini");
    }
    void TearDown() override {
        if (addon != nullptr) {
            FreeLibrary(addon);
        }
        std::remove("SolmaraAddon.ini");
        game.reset();
    }

    void load() {
        addon = LoadLibraryA(besideThisProgram("SolmaraAddon.addon").c_str());
        ASSERT_NE(addon, nullptr) << "LoadLibrary failed with error " << GetLastError();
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

    StandInHostDll hostDll;
    sandbox::ScriptedImGuiTable table;
    sandbox::StandInGame& game = sandbox::StandInGame::instance();
    sandbox::StandInCameraTools cameraTools;
    HMODULE addon = nullptr;
};

} // namespace windows_testing
