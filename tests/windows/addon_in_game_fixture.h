#pragma once

// The real SolmaraAddon.addon loaded into this program, which is the game: the stand-in host DLL beside it,
// the stand-in game's state and the settings file fresh for every test, the add-on's clock in the test's
// hands, and the stand-in camera tools to start it. The overlay tests build on it (addon_overlay_fixture.h).

#include "addon_clock_control.h"
#include "eventually.h"
#include "program_directory.h"
#include "sandbox/standins/camera_tools/stand_in_camera_tools.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "stand_in_host_dll.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>

namespace windows_testing {

inline constexpr const char* addonFileName = "SolmaraAddon.addon";
inline constexpr const char* settingsFileName = "SolmaraAddon.ini"; // the working directory is this program's

inline bool addonIsLoaded() {
    return GetModuleHandleA(addonFileName) != nullptr;
}

class AddonInTheGameTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(hostDll.loaded());
        hostDll.reset();
        game.reset();
        std::remove(settingsFileName);
    }
    void TearDown() override {
        unload();
        std::remove(settingsFileName);
        game.reset();
    }

    // Loaded, with its clock taken over: it stands until the test moves it on, as a game's frames would.
    void load() {
        addon = LoadLibraryA(besideThisProgram(addonFileName).c_str());
        ASSERT_NE(addon, nullptr) << "LoadLibrary failed with error " << GetLastError();
        ASSERT_TRUE(takeOverTheAddonsClock(addon));
    }

    // Loaded, and the camera tools connected, which starts the add-on's start-up thread.
    void loadAndConnect() {
        ASSERT_NO_FATAL_FAILURE(load());
        ASSERT_TRUE(cameraTools.connect());
    }

    // The host lets go of the add-on: when FreeLibrary returns, the module is gone.
    void unload() {
        if (addon != nullptr) {
            FreeLibrary(addon);
            addon = nullptr;
        }
    }

    StandInHostDll hostDll;
    sandbox::StandInGame& game = sandbox::StandInGame::instance();
    sandbox::StandInCameraTools cameraTools;
    HMODULE addon = nullptr;
};

} // namespace windows_testing
