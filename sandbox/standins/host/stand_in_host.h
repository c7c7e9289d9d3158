#pragma once

// The stand-in of the add-on's host: it exports the registration entry points by their names, keeps what
// the add-on registers, records every entry-point call as the host sees it, and raises the per-frame events
// with its effect runtime. It is a careful host: a frame holds its registrations while it calls them, so
// that a handler it has begun to call is never unregistered under it, and an unregistration waits for the
// frame (it records the call first, so that a test sees it begun).

#include "host/host_entry_points.h"
#include "sandbox/standins/host/stand_in_runtime.h"
#include "sandbox/standins/imgui/trap_imgui_table.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

class StandInHost {
public:
    static StandInHost& instance();

    // Forgets registrations, calls and switches; the runtime's key state is cleared too.
    void reset();

    // Behaviour switches.
    bool refusesRegistration = false; // ReShadeRegisterAddon answers false
    // What ReShadeGetImGuiFunctionTable(19000) hands out; unless set, the table of traps only.
    const void* imguiTable = &trapImGuiTable();
    std::uint32_t imguiTableVersion = 19000; // the one version the host has a table for

    // What the add-on did, as "ReShadeRegisterEvent(81)", "ReShadeRegisterOverlay(null)", ...
    std::vector<std::string> calls() const;
    bool addonRegistered() const;
    std::vector<std::uint32_t> registeredEvents() const;
    bool hasSettingsPage() const;

    // One presented frame: every handler of event 75, in registration order; then the frame's key presses
    // end.
    void presentFrame();
    // The overlay: every handler of event 81, then the add-on's settings page when it has one.
    void drawOverlay();
    // Its two parts, for a host that shows the settings page only while its own window is open.
    void raiseOverlayEvent();
    void drawSettingsPage();

    StandInRuntime& runtime() { return runtime_; }

    // The add-on the host holds, as it was handed in when it registered; null when none.
    host::ModuleHandle registeredAddon() const;

    // From now on each recorded call is also appended to this file at once, one a line (the test of the
    // process's exit reads it from outside). Empty: none.
    void recordCallsInto(std::string path);

    // The entry points, as the host module exports them (host/host_entry_list.h).
    using ModuleHandle = host::ModuleHandle;
    using OverlayCallback = host::OverlayCallback;
#define SOLMARA_HOST_ENTRY(Type, member, exportName, result, parameters, arguments)                          \
    static result member parameters;
#include "host/host_entry_list.h"

private:
    StandInHost() = default;
    void record(std::string call);
    std::vector<host::EventHandler*> handlersOf(std::uint32_t event) const;

    // Held shared by a frame while it calls the handlers and the page, exclusively to change them.
    std::shared_mutex registrations_;
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::string callFile_;
    host::ModuleHandle addon_ = nullptr;
    std::vector<std::pair<std::uint32_t, void*>> events_;
    std::vector<std::pair<std::optional<std::string>, host::OverlayCallback*>> overlays_;
    StandInRuntime runtime_;
};

} // namespace sandbox
