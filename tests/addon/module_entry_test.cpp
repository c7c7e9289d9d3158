#include "addon/module_entry.h"

#include "addon/camera_tools_link.h"
#include "addon_globals.h"
#include "host/gui.h"
#include "host/host_entry_points.h"
#include "host/imgui_function_table.h"
#include "host_call_sequences.h"
#include "sandbox/standins/host/install_stand_in_host.h"
#include "sandbox/standins/host/stand_in_host.h"
#include "sandbox/standins/imgui/trap_imgui_table.h"
#include "sandbox/standins/process/stand_in_process.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using addon_testing::joined;
using addon_testing::registrationCalls;
using addon_testing::unregistrationCalls;
using sandbox::StandInHost;
using sandbox::StandInProcess;

using Strings = std::vector<std::string>;

// The add-on's module and its host in the stand-in process; the module state, the stand-in host and
// the stand-in process start afresh for every test.
class ModuleEntry : public addon_testing::AddonGlobalsTest {
protected:
    void SetUp() override {
        AddonGlobalsTest::SetUp();
        resetHostSide();
    }
    void TearDown() override {
        resetHostSide();
        AddonGlobalsTest::TearDown();
    }

    static void resetHostSide() {
        StandInHost::instance().reset();
        // The add-on remembers the host module and some entry points once it has resolved them.
        // Without this reset a test would start with the host found by the one before it.
        SolmaraAddon::resetModuleStateForTesting();
    }

    // The stand-in host, entered as a module, with an ImGui table to hand out.
    StandInProcess::Module& installHost() {
        // The table has to be in place before an attach asks for it; a test that wants none sets
        // the pointer back to null afterwards. The module is returned so that a test can compare
        // its handle or remove single exports.
        standInHost.imguiTable = &table;
        return sandbox::installStandInHost(process);
    }

    // Every name is exported with the address of a plain int. That is enough for a search that
    // looks names up, but such an export must not be called, so tests do not attach to a module
    // made here.
    StandInProcess::Module& addModuleExporting(const Strings& names) {
        StandInProcess::Module& module = process.addModule("other.dll");
        for (const std::string& name : names) {
            process.addExport(module, name, &unrelatedExport);
        }
        return module;
    }

    void addModules(int count) {
        for (int i = 0; i < count; ++i) {
            process.addModule("filler.dll");
        }
    }

    static platform::ModuleHandle handleOf(StandInProcess::Module& module) { return &module; }

    StandInProcess& process = StandInProcess::instance();
    StandInHost& standInHost = StandInHost::instance();
    host::ImGuiFunctionTable table = sandbox::trapImGuiTable(); // nothing here draws the overlay
    int addonImage = 0;
    const platform::ModuleHandle addon = &addonImage; // the handle the loader would pass
    int unrelatedExport = 0;
};

// --- Finding the host
// ---------------------------------------------------------------------------------------

using HostModuleSearch = ModuleEntry;

TEST_F(HostModuleSearch, FindsNothingInAProcessWithoutModules) {
    EXPECT_EQ(SolmaraAddon::findHostModule(), nullptr);
}

TEST_F(HostModuleSearch, SkipsModulesThatExportOnlyOneOfTheTwoRegistrationEntryPoints) {
    addModuleExporting({host::entryName::registerAddon});
    addModuleExporting({host::entryName::unregisterAddon});
    // This one offers nearly everything the add-on calls while attaching, but not the entry point
    // that unregisters the add-on. The search needs both registering and unregistering, so that a
    // detach can undo the attach.
    addModuleExporting({host::entryName::registerAddon, host::entryName::getImGuiFunctionTable,
                        host::entryName::registerEvent, host::entryName::registerOverlay});
    StandInProcess::Module& hostModule = installHost();

    EXPECT_EQ(SolmaraAddon::findHostModule(), handleOf(hostModule));
}

TEST_F(HostModuleSearch, TakesTheFirstOfTwoHosts) {
    // The two required exports make this module a host, and being first counts for more than the
    // fuller set of exports on the one installed after it.
    StandInProcess::Module& first =
        addModuleExporting({host::entryName::registerAddon, host::entryName::unregisterAddon});
    installHost();

    EXPECT_EQ(SolmaraAddon::findHostModule(), handleOf(first));
}

// The number of modules ahead of the host is also the host's zero-based index: 1023 is the last
// place within the first 1024, and 1024 is the first one beyond them.
struct ModuleCountCase {
    int modulesAhead;
    bool hostFound;
};

class HostModuleSearchByPosition : public ModuleEntry, public testing::WithParamInterface<ModuleCountCase> {};

TEST_P(HostModuleSearchByPosition, LooksAtTheFirst1024ModulesOnly) {
    addModules(GetParam().modulesAhead);
    StandInProcess::Module& hostModule = installHost();
    // With 1023 modules ahead, the process now holds 1023 + 1 + 10 = 1034. The host in the last
    // place must still be found, and the search may not run past its 1024 entries although the
    // reported count is higher.
    addModules(10); // the system reports more than fit in the array

    EXPECT_EQ(SolmaraAddon::findHostModule(), GetParam().hostFound ? handleOf(hostModule) : nullptr);
}

INSTANTIATE_TEST_SUITE_P(HostIndex, HostModuleSearchByPosition,
                         testing::Values(ModuleCountCase{0, true}, ModuleCountCase{1023, true},
                                         ModuleCountCase{1024, false}, ModuleCountCase{2000, false}));

// A search that found nothing is not remembered, so a host loaded later can still be found.
TEST_F(HostModuleSearch, LooksAgainAfterFindingNothing) {
    EXPECT_EQ(SolmaraAddon::findHostModule(), nullptr);
    StandInProcess::Module& hostModule = installHost();

    EXPECT_EQ(SolmaraAddon::findHostModule(), handleOf(hostModule));
}

TEST_F(HostModuleSearch, LooksAgainAfterTheEnumerationFailed) {
    StandInProcess::Module& hostModule = installHost();
    // The host is present, yet a failed enumeration must read as "nothing found". That result is
    // not remembered either, so the next search succeeds once enumeration works again.
    process.enumerationFails = true;
    EXPECT_EQ(SolmaraAddon::findHostModule(), nullptr);

    process.enumerationFails = false;
    EXPECT_EQ(SolmaraAddon::findHostModule(), handleOf(hostModule));
}

TEST_F(HostModuleSearch, KeepsAHostOnceFoundWithoutEnumeratingAgain) {
    StandInProcess::Module& hostModule = installHost();
    ASSERT_EQ(SolmaraAddon::findHostModule(), handleOf(hostModule));

    // Any further enumeration would now fail and give null, as the test before shows. Getting the
    // same handle therefore proves that it was remembered.
    process.enumerationFails = true;
    EXPECT_EQ(SolmaraAddon::findHostModule(), handleOf(hostModule));
}

// --- Attach
// -------------------------------------------------------------------------------------------------

using Attach = ModuleEntry;

TEST_F(Attach, RegistersTheAddonItsHandlersAndItsSettingsPageInOrder) {
    installHost();

    ASSERT_TRUE(SolmaraAddon::processAttach(addon));

    EXPECT_EQ(standInHost.calls(), registrationCalls);
    EXPECT_TRUE(standInHost.addonRegistered());
    // The events are compared in the order of registration, 81 before 75.
    EXPECT_EQ(standInHost.registeredEvents(), (std::vector<std::uint32_t>{81, 75}));
    EXPECT_TRUE(standInHost.hasSettingsPage());
    EXPECT_EQ(SolmaraAddon::addonModule(), addon);
}

TEST_F(Attach, DrawsWithTheTableTheHostHandedOut) {
    installHost();

    ASSERT_TRUE(SolmaraAddon::processAttach(addon));

    // The same address is checked in two places: what the module remembers, and what the drawing
    // layer calls through. Setting just the first would leave the drawing code without the host's
    // table.
    EXPECT_EQ(SolmaraAddon::imguiFunctionTable(), &table);
    EXPECT_EQ(&gui::functionTable(), &table);
}

TEST_F(Attach, FailsWithoutAHostAndCallsNothing) {
    addModuleExporting({host::entryName::registerAddon}); // not a host: it cannot unregister

    EXPECT_FALSE(SolmaraAddon::processAttach(addon));
    EXPECT_TRUE(standInHost.calls().empty());
    EXPECT_EQ(SolmaraAddon::imguiFunctionTable(), nullptr);
}

TEST_F(Attach, FailsWithoutAskingForTheTableWhenTheHostRefusesTheAddon) {
    installHost();
    standInHost.refusesRegistration = true;

    EXPECT_FALSE(SolmaraAddon::processAttach(addon));
    // The refusal ends the attach at once. The single recorded call shows that neither the table
    // nor any callback was asked for.
    EXPECT_EQ(standInHost.calls(), Strings{"ReShadeRegisterAddon(10)"});
    EXPECT_EQ(SolmaraAddon::imguiFunctionTable(), nullptr);
}

TEST_F(Attach, FailsWithoutRegisteringCallbacksWhenTheHostHasNoTableOfThatVersion) {
    installHost();
    // The add-on asks for version 19000 while the host now has 18600, so no table comes back. The
    // attach stops there, before any callback that would draw through the table is registered.
    standInHost.imguiTableVersion = 18600;

    EXPECT_FALSE(SolmaraAddon::processAttach(addon));
    EXPECT_EQ(standInHost.calls(),
              (Strings{"ReShadeRegisterAddon(10)", "ReShadeGetImGuiFunctionTable(19000)"}));
    EXPECT_TRUE(standInHost.registeredEvents().empty());
    EXPECT_FALSE(standInHost.hasSettingsPage());
    EXPECT_EQ(SolmaraAddon::imguiFunctionTable(), nullptr);
}

TEST_F(Attach, FailsWhenTheHostDoesNotExportTheTableEntryPoint) {
    // A missing table entry point fails the attach just as a missing table does, except that the
    // second call is never recorded because there is nothing to call.
    installHost().exports.erase(host::entryName::getImGuiFunctionTable);

    EXPECT_FALSE(SolmaraAddon::processAttach(addon));
    EXPECT_EQ(standInHost.calls(), Strings{"ReShadeRegisterAddon(10)"});
}

// One export to take away from the host, and the calls that must still arrive in their order
// without it.
struct MissingEntryPointCase {
    const char* missing;
    Strings calls;
};

class AttachWithoutAnEntryPoint : public ModuleEntry,
                                  public testing::WithParamInterface<MissingEntryPointCase> {};

// Unlike the table's entry point, these two are optional. Without the event entry point both event
// calls drop out and the overlay is still registered; without the overlay one the events remain.
TEST_P(AttachWithoutAnEntryPoint, SkipsThatRegistrationAndStillSucceeds) {
    installHost().exports.erase(GetParam().missing);

    EXPECT_TRUE(SolmaraAddon::processAttach(addon));
    EXPECT_EQ(standInHost.calls(), GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Registrations, AttachWithoutAnEntryPoint,
    testing::Values(MissingEntryPointCase{host::entryName::registerEvent,
                                          {"ReShadeRegisterAddon(10)", "ReShadeGetImGuiFunctionTable(19000)",
                                           "ReShadeRegisterOverlay(null)"}},
                    MissingEntryPointCase{host::entryName::registerOverlay,
                                          {"ReShadeRegisterAddon(10)", "ReShadeGetImGuiFunctionTable(19000)",
                                           "ReShadeRegisterEvent(81)", "ReShadeRegisterEvent(75)"}}));

// Stand-ins for entry points that a host swaps in after the first attach.
int replacedCalls = 0;
void countingRegisterEvent(std::uint32_t, void*) {
    ++replacedCalls;
}
void countingRegisterOverlay(const char*, host::OverlayCallback*) {
    ++replacedCalls;
}
// Refusing makes the swap visible in two ways: the counter goes up and the attach that used this
// function returns false.
bool refusingRegisterAddon(host::ModuleHandle, std::uint32_t) {
    ++replacedCalls;
    return false;
}

TEST_F(Attach, KeepsTheEventAndOverlayEntryPointsItResolvedFirst) {
    StandInProcess::Module& hostModule = installHost();
    ASSERT_TRUE(SolmaraAddon::processAttach(addon));
    // The counter belongs to the whole file and not to the fixture, so each test that reads it
    // sets it to zero first.
    replacedCalls = 0;
    process.addExport(hostModule, host::entryName::registerEvent,
                      reinterpret_cast<void*>(&countingRegisterEvent));
    process.addExport(hostModule, host::entryName::registerOverlay,
                      reinterpret_cast<void*>(&countingRegisterOverlay));

    ASSERT_TRUE(SolmaraAddon::processAttach(addon));

    EXPECT_EQ(replacedCalls, 0);
    // The second attach made the complete sequence again through the entry points resolved the
    // first time, so the recorded calls are the registration list twice over.
    EXPECT_EQ(standInHost.calls(), joined(registrationCalls, registrationCalls));
}

TEST_F(Attach, LooksUpTheAddonRegistrationAfreshEachTime) {
    StandInProcess::Module& hostModule = installHost();
    ASSERT_TRUE(SolmaraAddon::processAttach(addon));
    replacedCalls = 0;
    process.addExport(hostModule, host::entryName::registerAddon,
                      reinterpret_cast<void*>(&refusingRegisterAddon));

    // The attach now fails because it reached the swapped function. Compare the event and overlay
    // entry points above, which are kept from the first attach.
    EXPECT_FALSE(SolmaraAddon::processAttach(addon));
    EXPECT_EQ(replacedCalls, 1);
}

// --- Detach
// -------------------------------------------------------------------------------------------------

class Detach : public ModuleEntry {
protected:
    testing_support::ScratchDirectory scratch; // connecting starts a start-up run, which writes files
};

TEST_F(Detach, UnregistersTheSettingsPageThePresentHandlerAndTheAddonInOrder) {
    installHost();
    ASSERT_TRUE(SolmaraAddon::processAttach(addon));

    SolmaraAddon::processDetach();

    // The record runs on from the attach, so the expected list is the registrations followed by
    // the unregistrations.
    EXPECT_EQ(standInHost.calls(), joined(registrationCalls, unregistrationCalls));
    EXPECT_FALSE(standInHost.addonRegistered()); // the host knew the add-on by the handle passed
    // Event 75 has an unregistration call of its own in the sequence and 81 has none; its entry is
    // gone once the add-on itself is unregistered.
    EXPECT_TRUE(standInHost.registeredEvents().empty());
    EXPECT_FALSE(standInHost.hasSettingsPage());
}

TEST_F(Detach, ReleasesTheCameraToolsBlock) {
    installHost();
    ASSERT_TRUE(SolmaraAddon::processAttach(addon));
    ASSERT_TRUE(connectFromCameraTools());
    // The block must exist before the detach, or finding none afterwards would prove nothing.
    ASSERT_NE(getDataFromCameraToolsBuffer(), nullptr);

    SolmaraAddon::processDetach();

    EXPECT_EQ(getDataFromCameraToolsBuffer(), nullptr);
}

TEST_F(Detach, WithoutAHostOnlyReleasesTheCameraToolsBlock) {
    // The failed attach leaves no host to talk to. The detach must still release the block, which
    // does not depend on a host, and must not record any call.
    EXPECT_FALSE(SolmaraAddon::processAttach(addon));
    ASSERT_TRUE(connectFromCameraTools());

    SolmaraAddon::processDetach();

    EXPECT_EQ(getDataFromCameraToolsBuffer(), nullptr);
    EXPECT_TRUE(standInHost.calls().empty());
}

TEST_F(Detach, AfterARefusedAttachLeavesTheHostWithoutRegistrations) {
    installHost();
    standInHost.refusesRegistration = true;
    ASSERT_FALSE(SolmaraAddon::processAttach(addon));

    SolmaraAddon::processDetach();

    // The detach does not look at whether the attach succeeded: with a host found, it makes the
    // full unregistration sequence even though the host refused the add-on.
    EXPECT_EQ(standInHost.calls(), joined({"ReShadeRegisterAddon(10)"}, unregistrationCalls));
    EXPECT_FALSE(standInHost.addonRegistered());
    EXPECT_TRUE(standInHost.registeredEvents().empty());
}

TEST_F(Detach, AfterAnAttachWithoutTableUnregistersTheAddonTheHostAccepted) {
    installHost();
    standInHost.imguiTable = nullptr;
    ASSERT_FALSE(SolmaraAddon::processAttach(addon));
    // The host accepted the add-on before the missing table made the attach fail, and the failed
    // attach does not take that back. The detach has to, or the host would keep a registration for
    // a module that is going away.
    ASSERT_TRUE(standInHost.addonRegistered());

    SolmaraAddon::processDetach();

    EXPECT_FALSE(standInHost.addonRegistered());
}

TEST_F(Detach, SkipsAnUnregistrationTheHostDoesNotExport) {
    installHost().exports.erase(host::entryName::unregisterEvent);
    ASSERT_TRUE(SolmaraAddon::processAttach(addon));

    SolmaraAddon::processDetach();

    // The missing entry point costs just its own call; the calls before and after it are still
    // made in order.
    EXPECT_EQ(standInHost.calls(),
              joined(registrationCalls, {"ReShadeUnregisterOverlay(null)", "ReShadeUnregisterAddon"}));
    EXPECT_FALSE(standInHost.addonRegistered());
}

} // namespace
