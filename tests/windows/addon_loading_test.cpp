// The real SolmaraAddon.addon, loaded with LoadLibrary beside the stand-in host DLL: the DLL entry, the
// exports, the real module enumeration and the real loader.

#include "addon/host_call_sequences.h"
#include "addon_in_game_fixture.h"
#include "decoy_host_export.h"
#include "program_directory.h"
#include "stand_in_host_dll.h"
#include "typed_export.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using addon_testing::joined;
using addon_testing::registrationCalls;
using addon_testing::unregistrationCalls;
using windows_testing::besideThisProgram;
using Strings = std::vector<std::string>;

using windows_testing::addonFileName;
using windows_testing::addonIsLoaded;

// Returns null when loading fails; the reason stays in GetLastError only until a later Windows
// call overwrites it.
HMODULE loadAddon() {
    return LoadLibraryA(besideThisProgram(addonFileName).c_str());
}

// A fresh stand-in host for every test (its DLL is loaded anew), handing out its table of traps: nothing here
// draws the overlay.
class TheAddonDll : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(hostDll.loaded()) << "stand_in_host.dll or one of its test exports is missing";
        hostDll.reset();
        // If the module were still loaded from an earlier test, LoadLibrary would only raise its
        // reference count and not run the DLL entry again, so no registration would be recorded.
        ASSERT_FALSE(addonIsLoaded());
    }
    void TearDown() override { unload(); }

    void unload() {
        if (addon != nullptr) {
            // Clearing the handle lets TearDown call this again after a test has unloaded the
            // add-on itself, without releasing the module twice.
            FreeLibrary(addon);
            addon = nullptr;
        }
    }

    // TearDown runs before the fixture's members are destroyed, so the add-on detaches while this
    // host object still exists.
    windows_testing::StandInHostDll hostDll;
    HMODULE addon = nullptr;
};

TEST_F(TheAddonDll, RegistersWithTheHostItFindsAmongTheProcessModules) {
    addon = loadAddon();
    ASSERT_NE(addon, nullptr) << "LoadLibrary failed with error " << GetLastError();

    EXPECT_EQ(hostDll.calls(), registrationCalls);
    EXPECT_EQ(hostDll.registeredAddon(), static_cast<void*>(addon));
    EXPECT_EQ(hostDll.registeredEventCount(), 2u);
    EXPECT_TRUE(hostDll.hasSettingsPage());
    // This program's own ReShadeRegisterAddon would raise the count if the add-on settled for the
    // first module exporting that name.
    EXPECT_EQ(windows_testing::decoyRegistrationCalls(), 0);
}

TEST_F(TheAddonDll, PublishesItsNameAndDescriptionAsExportedTexts) {
    addon = loadAddon();
    ASSERT_NE(addon, nullptr);

    // The export is a pointer variable, so the lookup yields its address, and one dereference
    // gives the text.
    const auto* name = windows_testing::dataExport<const char*>(addon, "NAME");
    const auto* description = windows_testing::dataExport<const char*>(addon, "DESCRIPTION");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(description, nullptr);
    EXPECT_STREQ(*name, "Solmara");
    EXPECT_STREQ(*description,
                 "Add-on which allows you to create custom lights in Cyberpunk 2077. Requires Dorvik camera "
                 "tools to function. Do not distribute. Available on https://solmara.example/");
}

TEST_F(TheAddonDll, ExportsTheCameraToolsFunctionsByName) {
    addon = loadAddon();
    ASSERT_NE(addon, nullptr);

    EXPECT_NE(windows_testing::typedExport<bool()>(addon, "connectFromCameraTools"), nullptr);
    auto* getData = windows_testing::typedExport<void*()>(addon, "getDataFromCameraToolsBuffer");
    ASSERT_NE(getData, nullptr);
    EXPECT_EQ(getData(), nullptr); // the camera tools have not connected
}

TEST_F(TheAddonDll, UnregistersFromTheHostWhenUnloaded) {
    addon = loadAddon();
    ASSERT_NE(addon, nullptr);

    // The camera tools never connected, so no start-up thread holds the module, and it can be
    // expected gone as soon as this returns.
    unload();

    EXPECT_FALSE(addonIsLoaded());
    EXPECT_EQ(hostDll.calls(), joined(registrationCalls, unregistrationCalls));
    EXPECT_EQ(hostDll.registeredAddon(), nullptr);
    EXPECT_EQ(hostDll.registeredEventCount(), 0u);
    EXPECT_FALSE(hostDll.hasSettingsPage());
}

TEST_F(TheAddonDll, IgnoresThreadsStartingAndEndingInTheProcess) {
    addon = loadAddon();
    ASSERT_NE(addon, nullptr);

    // Windows also calls a DLL's entry for threads that start and end, unless the DLL turned that
    // off. An entry that mistook those calls for loading or unloading would change the recorded
    // calls below.
    std::thread([] {}).join();

    EXPECT_EQ(hostDll.calls(), registrationCalls);
    EXPECT_EQ(hostDll.registeredAddon(), static_cast<void*>(addon));
}

TEST_F(TheAddonDll, FailsToLoadWhenTheHostRefusesIt) {
    hostDll.setRefusesRegistration(true);

    addon = loadAddon();

    EXPECT_EQ(addon, nullptr);
    // LoadLibrary reports this error when a DLL's entry returns false while the process attaches.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
    EXPECT_FALSE(addonIsLoaded());
    // The loader still detaches the module, which asks the host to unregister what it may hold.
    EXPECT_EQ(hostDll.calls(), joined({"ReShadeRegisterAddon(10)"}, unregistrationCalls));
    EXPECT_EQ(hostDll.registeredAddon(), nullptr);
}

TEST_F(TheAddonDll, FailsToLoadWithoutAnImGuiTableAndLeavesNoRegistrationBehind) {
    hostDll.setImGuiTable(nullptr);

    addon = loadAddon();

    EXPECT_EQ(addon, nullptr);
    EXPECT_FALSE(addonIsLoaded());
    // Registration has already succeeded when the table request yields null, so the unregistration
    // calls here take back a registration the host really holds.
    EXPECT_EQ(hostDll.calls(), joined({"ReShadeRegisterAddon(10)", "ReShadeGetImGuiFunctionTable(19000)"},
                                      unregistrationCalls));
    EXPECT_EQ(hostDll.registeredAddon(), nullptr);
}

// Uses TEST instead of the fixture, so no StandInHostDll is created and this program's lone
// register export must not pass for a host.
TEST(TheAddonDllWithoutAHost, FailsToLoad) {
    const HMODULE addon = loadAddon();

    EXPECT_EQ(addon, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
    EXPECT_FALSE(addonIsLoaded());
    // A handle here means the expectations above failed; releasing it keeps the module from
    // staying loaded into later tests, whose SetUp requires it to be absent.
    if (addon != nullptr) {
        FreeLibrary(addon);
    }
}

} // namespace
