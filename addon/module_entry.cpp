#include "addon/module_entry.h"

#include "addon/camera_tools_link.h"
#include "addon/event_handlers.h"
#include "addon/module_lifetime.h"
#include "addon/startup.h"
#include "diagnostics/globals.h"
#include "host/gui.h"
#include "host/host_entry_points.h"
#include "host/imgui_function_table.h"
#include "lightsets/automatic_save.h"
#include "platform/function_address.h"
#include "platform/slim_lock.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace SolmaraAddon {
namespace {

// K32EnumProcessModules fills at most this many handles; a host listed after them is not looked for.
constexpr std::size_t moduleCapacity = 1024;

template <typename Function>
Function* exportOf(platform::ModuleHandle module, const char* name) noexcept {
    return reinterpret_cast<Function*>(platform::findExport(module, name));
}

// A host entry point for one use, looked up in the host module the first time that use needs it and kept
// for the life of the module, even when the lookup found nothing. The one-time lookup is a lock of the
// module's own (the runtime's once-only calls keep per-thread data of the loaded module that no unload
// takes back).
template <typename Function>
class LazyEntryPoint {
public:
    constexpr explicit LazyEntryPoint(const char* name) noexcept : name_(name) {}

    Function* get() noexcept {
        if (resolved_.load(std::memory_order_acquire)) {
            return function_;
        }
        std::lock_guard guard(lock_);
        if (!resolved_.load(std::memory_order_relaxed)) {
            const platform::ModuleHandle hostModule = findHostModule();
            function_ = hostModule != nullptr ? exportOf<Function>(hostModule, name_) : nullptr;
            resolved_.store(true, std::memory_order_release);
        }
        return function_;
    }

private:
    const char* name_;
    platform::SlimLock lock_;
    std::atomic<bool> resolved_{false};
    Function* function_ = nullptr;
};

struct ModuleState {
    platform::ModuleHandle addonModule = nullptr;
    std::atomic<platform::ModuleHandle> hostModule{nullptr};
    const host::ImGuiFunctionTable* imguiTable = nullptr;

    // One per use, as each step resolves its own. Registering the add-on and fetching the ImGui table look
    // their entry points up afresh instead, and so does the detach (see processDetach).
    LazyEntryPoint<host::RegisterEvent> registerOverlayFrameHandler{host::entryName::registerEvent};
    LazyEntryPoint<host::RegisterEvent> registerPresentHandler{host::entryName::registerEvent};
    LazyEntryPoint<host::RegisterOverlay> registerSettingsPage{host::entryName::registerOverlay};
};

// Constant-initialised, so that it is ready before any constructor of the module's globals and before the
// loader calls the entry point.
constinit ModuleState state;

// The first loaded module that exports both entry points, looked for afresh; null when there is none.
platform::ModuleHandle lookForHostModule() noexcept {
    std::array<platform::ModuleHandle, moduleCapacity> handles{};
    std::uint32_t bytesNeeded = 0;
    if (!platform::enumerateModules(handles.data(), sizeof handles, bytesNeeded)) {
        return nullptr;
    }
    const std::uint32_t bytes = std::min<std::uint32_t>(bytesNeeded, sizeof handles);
    const std::size_t count = bytes / sizeof(platform::ModuleHandle);
    for (std::size_t i = 0; i < count; ++i) {
        const platform::ModuleHandle module = handles[i];
        if (platform::findExport(module, host::entryName::registerAddon) != nullptr &&
            platform::findExport(module, host::entryName::unregisterAddon) != nullptr) {
            return module;
        }
    }
    return nullptr;
}

} // namespace

platform::ModuleHandle findHostModule() noexcept {
    if (const platform::ModuleHandle cached = state.hostModule.load(std::memory_order_acquire)) {
        return cached;
    }
    const platform::ModuleHandle module = lookForHostModule();
    if (module != nullptr) {
        state.hostModule.store(module, std::memory_order_release);
    }
    return module;
}

bool processAttach(platform::ModuleHandle addonModule) noexcept {
    state.addonModule = addonModule;

    const platform::ModuleHandle hostModule = findHostModule();
    if (hostModule == nullptr) {
        return false;
    }
    auto* registerAddon = exportOf<host::RegisterAddon>(hostModule, host::entryName::registerAddon);
    if (registerAddon == nullptr || !registerAddon(addonModule, host::addonApiVersion)) {
        return false; // a refusal is the host's to report
    }
    auto* getImGuiFunctionTable =
        exportOf<host::GetImGuiFunctionTable>(hostModule, host::entryName::getImGuiFunctionTable);
    if (getImGuiFunctionTable == nullptr) {
        return false;
    }
    state.imguiTable =
        static_cast<const host::ImGuiFunctionTable*>(getImGuiFunctionTable(host::imguiTableVersion));
    gui::setFunctionTable(state.imguiTable);
    if (state.imguiTable == nullptr) {
        return false;
    }

    // A host without these entry points still runs the add-on, only without that callback.
    if (auto* registerEvent = state.registerOverlayFrameHandler.get()) {
        registerEvent(host::event::reshadeOverlay, platform::functionAddress(&onOverlayFrame));
    }
    if (auto* registerEvent = state.registerPresentHandler.get()) {
        registerEvent(host::event::present, platform::functionAddress(&onPresent));
    }
    if (auto* registerOverlay = state.registerSettingsPage.get()) {
        registerOverlay(nullptr, &drawSettingsPage);
    }
    // Camera tools that connected to an earlier load of the add-on still write into their block.
    findCameraToolsBlockOfAnEarlierLoad();
    return true;
}

void processDetach() noexcept {
    // A handler, page or export that comes in from now on does nothing.
    closeModuleEntries();

    // The host is looked for afresh among the loaded modules, and its entry points with it: under the
    // loader's lock, which this step holds, a module found now stays until the step ends, while one that
    // was cached may have been unloaded before this module. Unregistering the add-on drops its event-81
    // handler with everything else it registered.
    if (const platform::ModuleHandle hostModule = lookForHostModule()) {
        if (auto* unregisterOverlay =
                exportOf<host::UnregisterOverlay>(hostModule, host::entryName::unregisterOverlay)) {
            unregisterOverlay(nullptr, &drawSettingsPage);
        }
        if (auto* unregisterEvent =
                exportOf<host::UnregisterEvent>(hostModule, host::entryName::unregisterEvent)) {
            unregisterEvent(host::event::present, platform::functionAddress(&onPresent));
        }
        if (auto* unregisterAddon =
                exportOf<host::UnregisterAddon>(hostModule, host::entryName::unregisterAddon)) {
            unregisterAddon(state.addonModule);
        }
    }

    // No code of the module may run once this step has returned. The calls still inside leave first (they
    // never wait for the work below, and none can request more of it afterwards); then the work off the
    // host's threads stops: what has not begun is dropped (a save is made here instead) and what runs is
    // waited for.
    waitForModuleEntriesToLeave();
    stopStartupRuns();
    automaticSave.stopWriting();
    // The log's file is closed here, not by a destructor: its object lives in static storage for good.
    Tavo::Globals::instance().logFile.close();
    // The camera-data block stays: the camera tools may go on writing into it (camera_tools_link.h).
}

platform::ModuleHandle addonModule() noexcept {
    return state.addonModule;
}

const host::ImGuiFunctionTable* imguiFunctionTable() noexcept {
    return state.imguiTable;
}

void resetModuleStateForTesting() noexcept {
    std::destroy_at(&state);
    std::construct_at(&state);
    gui::setFunctionTable(nullptr);
    reopenModuleEntries();
    reopenStartupRuns();
    automaticSave.reopenForTesting();
}

} // namespace SolmaraAddon
