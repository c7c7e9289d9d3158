#include "addon/module_entry.h"

#include "addon/camera_tools_link.h"
#include "addon/event_handlers.h"
#include "host/gui.h"
#include "host/host_entry_points.h"
#include "host/imgui_function_table.h"
#include "platform/function_address.h"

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
// for the life of the module, even when the lookup found nothing.
template <typename Function>
class LazyEntryPoint {
public:
    constexpr explicit LazyEntryPoint(const char* name) noexcept : name_(name) {}

    Function* get() noexcept {
        try {
            std::call_once(once_, [this] {
                const platform::ModuleHandle hostModule = findHostModule();
                function_ = hostModule != nullptr ? exportOf<Function>(hostModule, name_) : nullptr;
            });
        } catch (...) {
            return nullptr; // the system could not run the one-time initialisation: nothing to call
        }
        return function_;
    }

private:
    const char* name_;
    std::once_flag once_;
    Function* function_ = nullptr;
};

struct ModuleState {
    platform::ModuleHandle addonModule = nullptr;
    std::atomic<platform::ModuleHandle> hostModule{nullptr};
    const host::ImGuiFunctionTable* imguiTable = nullptr;

    // One per use, as each step resolves its own. Registering the add-on, fetching the ImGui table and
    // unregistering the add-on look their entry points up afresh instead.
    LazyEntryPoint<host::RegisterEvent> registerOverlayFrameHandler{host::entryName::registerEvent};
    LazyEntryPoint<host::RegisterEvent> registerPresentHandler{host::entryName::registerEvent};
    LazyEntryPoint<host::RegisterOverlay> registerSettingsPage{host::entryName::registerOverlay};
    LazyEntryPoint<host::UnregisterOverlay> unregisterSettingsPage{host::entryName::unregisterOverlay};
    LazyEntryPoint<host::UnregisterEvent> unregisterPresentHandler{host::entryName::unregisterEvent};
};

// Constant-initialised, so that it is ready before any constructor of the module's globals and before the
// loader calls the entry point.
constinit ModuleState state;

} // namespace

platform::ModuleHandle findHostModule() noexcept {
    if (const platform::ModuleHandle cached = state.hostModule.load(std::memory_order_acquire)) {
        return cached;
    }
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
            state.hostModule.store(module, std::memory_order_release);
            return module;
        }
    }
    return nullptr;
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
    return true;
}

void processDetach() noexcept {
    // Unregistering the add-on drops its event-81 handler with everything else it registered.
    if (auto* unregisterOverlay = state.unregisterSettingsPage.get()) {
        unregisterOverlay(nullptr, &drawSettingsPage);
    }
    if (auto* unregisterEvent = state.unregisterPresentHandler.get()) {
        unregisterEvent(host::event::present, platform::functionAddress(&onPresent));
    }
    if (const platform::ModuleHandle hostModule = findHostModule()) {
        if (auto* unregisterAddon =
                exportOf<host::UnregisterAddon>(hostModule, host::entryName::unregisterAddon)) {
            unregisterAddon(state.addonModule);
        }
    }
    releaseCameraToolsBuffer();
}

platform::ModuleHandle addonModule() noexcept {
    return state.addonModule;
}

const host::ImGuiFunctionTable* imguiFunctionTable() noexcept {
    return state.imguiTable;
}

void resetModuleStateForTesting() noexcept {
    // The once flags cannot be re-armed, so the whole state is made anew in place.
    std::destroy_at(&state);
    std::construct_at(&state);
    gui::setFunctionTable(nullptr);
}

} // namespace SolmaraAddon
