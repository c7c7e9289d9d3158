#pragma once

// The stand-in host DLL, loaded into this program as the real host would be loaded into the game: the
// add-on finds it among the process's modules. Its test exports set the host's switches and read what it
// recorded.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace windows_testing {

class StandInHostDll {
public:
    // Loads the DLL from beside this program; loaded() tells whether that worked.
    StandInHostDll();
    ~StandInHostDll();
    StandInHostDll(const StandInHostDll&) = delete;
    StandInHostDll& operator=(const StandInHostDll&) = delete;

    bool loaded() const;
    HMODULE module() const { return module_; }

    void reset() const;
    void setRefusesRegistration(bool refuses) const;
    void setImGuiTable(const void* table) const;

    std::vector<std::string> calls() const;
    // The add-on handle the host holds a registration for; null when it holds none.
    void* registeredAddon() const;
    std::size_t registeredEventCount() const;
    bool hasSettingsPage() const;

    void presentFrame() const;
    void drawOverlay() const;
    // The key goes down in the next presented frame.
    void setKeyPressed(unsigned keyCode) const;
    // The key codes the add-on asked "went down this frame" for since the last reset, in order.
    std::vector<unsigned> pressedQueries() const;

    // From now on each call the host records is appended to this file at once, one a line.
    void recordCallsInto(const std::string& path) const;
    // The host lets go of the add-on from its own module, as it does when it unloads its add-ons.
    bool unloadAddon(HMODULE addon) const;

private:
    HMODULE module_ = nullptr;
    void (*reset_)() = nullptr;
    void (*setRefusesRegistration_)(bool) = nullptr;
    void (*setImGuiTable_)(const void*) = nullptr;
    std::size_t (*calls_)(char*, std::size_t) = nullptr;
    void* (*registeredAddon_)() = nullptr;
    std::size_t (*registeredEventCount_)() = nullptr;
    bool (*hasSettingsPage_)() = nullptr;
    void (*presentFrame_)() = nullptr;
    void (*drawOverlay_)() = nullptr;
    void (*setKeyPressed_)(std::uint32_t) = nullptr;
    std::size_t (*pressedQueries_)(std::uint32_t*, std::size_t) = nullptr;
    void (*recordCallsInto_)(const char*) = nullptr;
    bool (*unloadAddon_)(HMODULE) = nullptr;
};

} // namespace windows_testing
