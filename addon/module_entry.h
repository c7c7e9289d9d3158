#pragma once

// The module's outer shell: what the DLL entry does when the loader attaches and detaches the add-on, and
// how the add-on finds its host among the process's modules.

#include "platform/process.h"

namespace host::imgui {
struct ImGuiFunctionTable;
}
namespace host {
using imgui::ImGuiFunctionTable;
}

namespace SolmaraAddon {

// Registers the add-on, its two event handlers and its settings page with the host. False when there is
// no host, the host refuses the add-on or hands out no ImGui table; the loader then unloads the module.
[[nodiscard]] bool processAttach(platform::ModuleHandle addonModule) noexcept;

// Takes down what attach registered, when the host lets go of the module (its FreeLibrary) and after a
// failed attach, on that thread and under the loader's lock; at the process's exit the DLL's entry runs
// nothing at all. From its start every handler, page and export that comes in does nothing; the host it
// finds loaded now is told, never one that was cached; the calls still inside are waited for; then the
// start-up and the automatic save stop: a start-up run not begun is dropped, a save not begun is made on
// this thread, and what runs is waited for. When it returns, no code of the module runs any more. The
// camera-data block is kept for the process's life.
void processDetach() noexcept;

// The first module of the process that exports both ReShadeRegisterAddon and ReShadeUnregisterAddon, or
// null. A module found is kept for good; when none is found the next call looks again.
platform::ModuleHandle findHostModule() noexcept;

// What attach recorded and obtained; null before a successful attach.
platform::ModuleHandle addonModule() noexcept;
const host::ImGuiFunctionTable* imguiFunctionTable() noexcept;

// Puts the module-wide state back to that of a freshly loaded module: no add-on or host handle, no table,
// every host entry point unresolved, calls and background work taken again after a detach. For tests only,
// while no other thread uses the module.
void resetModuleStateForTesting() noexcept;

} // namespace SolmaraAddon
