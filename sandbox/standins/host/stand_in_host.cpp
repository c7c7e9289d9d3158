/*
 * Keeps what an add-on registers and calls it back when a frame or the overlay is raised. The
 * static entry points work on the one instance(): they record the call first and then take their
 * locks. Two locks guard the state, registrations_ taken before mutex_ wherever both are needed. A
 * frame holds registrations_ shared through its callbacks but mutex_ only while it copies pointers
 * out, so a callback must not register or unregister on the frame's own thread: that would wait
 * for the frame it runs in.
 */
#include "sandbox/standins/host/stand_in_host.h"

#include <algorithm>
#include <cstdio>

namespace sandbox {

StandInHost& StandInHost::instance() {
    static StandInHost host;
    return host;
}

// Waits for running frames to finish, so no callback sees its registration vanish midway.
void StandInHost::reset() {
    std::unique_lock registrations(registrations_);
    std::lock_guard guard(mutex_);
    callFile_.clear();
    refusesRegistration = false;
    imguiTable = &trapImGuiTable();
    imguiTableVersion = 19000;
    calls_.clear();
    addon_ = nullptr;
    events_.clear();
    overlays_.clear();
    runtime_.endFrame();
    runtime_.clearQueries();
    // The empty braces select the initializer_list overload and release all held keys; endFrame()
    // above clears only the pressed ones.
    runtime_.holdOnly({});
    runtime_.watchAfterLightWindow(nullptr);
}

// Takes mutex_ itself, so callers must not hold it yet. The file is opened and closed for each
// call, which leaves the line written even if the process ends right after; if it can't be opened,
// the call is still kept in calls_.
void StandInHost::record(std::string call) {
    std::lock_guard guard(mutex_);
    if (!callFile_.empty()) {
        if (std::FILE* file = std::fopen(callFile_.c_str(), "ab")) {
            std::fprintf(file, "%s\n", call.c_str());
            std::fclose(file);
        }
    }
    calls_.push_back(std::move(call));
}

void StandInHost::recordCallsInto(std::string path) {
    std::lock_guard guard(mutex_);
    callFile_ = std::move(path);
}

std::vector<std::string> StandInHost::calls() const {
    std::lock_guard guard(mutex_);
    return calls_;
}

bool StandInHost::addonRegistered() const {
    std::lock_guard guard(mutex_);
    return addon_ != nullptr;
}

host::ModuleHandle StandInHost::registeredAddon() const {
    std::lock_guard guard(mutex_);
    return addon_;
}

std::vector<std::uint32_t> StandInHost::registeredEvents() const {
    std::lock_guard guard(mutex_);
    std::vector<std::uint32_t> events;
    for (const auto& entry : events_) {
        events.push_back(entry.first);
    }
    return events;
}

bool StandInHost::hasSettingsPage() const {
    std::lock_guard guard(mutex_);
    return std::any_of(overlays_.begin(), overlays_.end(), [](const auto& entry) { return !entry.first; });
}

// Returns a copy so that mutex_ is free again when the handlers run, since they may call entry
// points that lock it.
std::vector<host::EventHandler*> StandInHost::handlersOf(std::uint32_t event) const {
    std::lock_guard guard(mutex_);
    std::vector<host::EventHandler*> handlers;
    for (const auto& [number, handler] : events_) {
        if (number == event) {
            handlers.push_back(reinterpret_cast<host::EventHandler*>(handler));
        }
    }
    return handlers;
}

void StandInHost::presentFrame() {
    std::shared_lock frame(registrations_);
    for (host::EventHandler* handler : handlersOf(host::event::present)) {
        handler(runtime_.runtime());
    }
    // Comes after the handlers, so each of them sees the same presses.
    runtime_.endFrame();
}

// Each part takes registrations_ on its own, so a waiting registration change can come between the
// two.
void StandInHost::drawOverlay() {
    raiseOverlayEvent();
    drawSettingsPage();
}

void StandInHost::raiseOverlayEvent() {
    std::shared_lock frame(registrations_);
    for (host::EventHandler* handler : handlersOf(host::event::reshadeOverlay)) {
        handler(runtime_.runtime());
    }
}

void StandInHost::drawSettingsPage() {
    std::shared_lock frame(registrations_);
    host::OverlayCallback* page = nullptr;
    {
        std::lock_guard guard(mutex_);
        for (const auto& [title, callback] : overlays_) {
            if (!title) {
                // No break: with several untitled overlays the last one registered is drawn.
                page = callback;
            }
        }
    }
    if (page != nullptr) {
        page(runtime_.runtime());
    }
}

bool StandInHost::registerAddon(host::ModuleHandle addonModule, std::uint32_t apiVersion) {
    StandInHost& self = instance();
    self.record("ReShadeRegisterAddon(" + std::to_string(apiVersion) + ")");
    std::unique_lock registrations(self.registrations_);
    std::lock_guard guard(self.mutex_);
    // A refused call has already been recorded and leaves addon_ as it was.
    if (self.refusesRegistration || apiVersion != host::addonApiVersion) {
        return false;
    }
    self.addon_ = addonModule;
    return true;
}

void StandInHost::unregisterAddon(host::ModuleHandle addonModule) {
    StandInHost& self = instance();
    self.record("ReShadeUnregisterAddon");
    std::unique_lock registrations(self.registrations_);
    std::lock_guard guard(self.mutex_);
    // A module other than the registered one changes nothing.
    if (self.addon_ == addonModule) {
        self.addon_ = nullptr;
        self.events_.clear(); // the host drops everything an add-on registered with it
        self.overlays_.clear();
    }
}

const void* StandInHost::getImGuiFunctionTable(std::uint32_t version) {
    StandInHost& self = instance();
    self.record("ReShadeGetImGuiFunctionTable(" + std::to_string(version) + ")");
    // Leaves registrations_ alone, so a handler can ask for the table during a frame.
    std::lock_guard guard(self.mutex_);
    return version == self.imguiTableVersion ? self.imguiTable : nullptr;
}

void StandInHost::registerEvent(std::uint32_t event, void* handler) {
    StandInHost& self = instance();
    self.record("ReShadeRegisterEvent(" + std::to_string(event) + ")");
    std::unique_lock registrations(self.registrations_);
    std::lock_guard guard(self.mutex_);
    self.events_.emplace_back(event, handler);
}

void StandInHost::unregisterEvent(std::uint32_t event, void* handler) {
    StandInHost& self = instance();
    self.record("ReShadeUnregisterEvent(" + std::to_string(event) + ")");
    std::unique_lock registrations(self.registrations_);
    std::lock_guard guard(self.mutex_);
    // Number and handler must both match; a pair registered twice loses both entries here.
    std::erase_if(self.events_, [&](const auto& entry) { return entry == std::pair{event, handler}; });
}

void StandInHost::registerOverlay(const char* title, host::OverlayCallback* callback) {
    StandInHost& self = instance();
    self.record(std::string("ReShadeRegisterOverlay(") + (title != nullptr ? title : "null") + ")");
    std::unique_lock registrations(self.registrations_);
    std::lock_guard guard(self.mutex_);
    // The title is copied, and null becomes nullopt, so an overlay titled "null" or "" stays
    // distinct from the settings page although the first is recorded alike.
    self.overlays_.emplace_back(title != nullptr ? std::optional<std::string>(title) : std::nullopt,
                                callback);
}

void StandInHost::unregisterOverlay(const char* title, host::OverlayCallback* callback) {
    StandInHost& self = instance();
    self.record(std::string("ReShadeUnregisterOverlay(") + (title != nullptr ? title : "null") + ")");
    std::unique_lock registrations(self.registrations_);
    std::lock_guard guard(self.mutex_);
    const std::optional<std::string> key =
        title != nullptr ? std::optional<std::string>(title) : std::nullopt;
    std::erase_if(self.overlays_,
                  [&](const auto& entry) { return entry.first == key && entry.second == callback; });
}

} // namespace sandbox
