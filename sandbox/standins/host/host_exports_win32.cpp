#ifdef _WIN32

// The stand-in host as a DLL: the registration entry points exported by their plain names, as the real
// host's module exports them, and a few functions through which a test program that loaded this DLL sets
// the host's switches and reads what it recorded. The host's C++ objects stay inside this DLL; only plain
// values cross.

#include "host/host_entry_points.h"
#include "sandbox/standins/host/stand_in_host.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>
#include <windows.h>

using host::ModuleHandle;
using host::OverlayCallback;
using sandbox::StandInHost;

extern "C" {

// Each entry point under its exported name, handed to the stand-in host's own (host/host_entry_list.h).
#define SOLMARA_HOST_ENTRY(Type, member, exportName, result, parameters, arguments)                          \
    __declspec(dllexport) result exportName parameters {                                                     \
        return StandInHost::member arguments;                                                                \
    }
#include "host/host_entry_list.h"

// For the tests.

__declspec(dllexport) void standInHostReset() {
    StandInHost::instance().reset();
}

__declspec(dllexport) void standInHostSetRefusesRegistration(bool refuses) {
    StandInHost::instance().refusesRegistration = refuses;
}

__declspec(dllexport) void standInHostSetImGuiTable(const void* table) {
    StandInHost::instance().imguiTable = table;
}

// The recorded calls, one a line, each ended by '\n'. Writes at most size - 1 characters and a NUL when
// size is not zero; returns the length of the whole text, so that a caller can retry with a larger buffer.
__declspec(dllexport) std::size_t standInHostCalls(char* buffer, std::size_t size) {
    std::string text;
    for (const std::string& call : StandInHost::instance().calls()) {
        text += call;
        text += '\n';
    }
    if (buffer != nullptr && size != 0) {
        const std::size_t copied = text.size() < size ? text.size() : size - 1;
        std::memcpy(buffer, text.data(), copied);
        buffer[copied] = '\0';
    }
    return text.size();
}

__declspec(dllexport) host::ModuleHandle standInHostRegisteredAddon() {
    return StandInHost::instance().registeredAddon();
}

__declspec(dllexport) std::size_t standInHostRegisteredEventCount() {
    return StandInHost::instance().registeredEvents().size();
}

__declspec(dllexport) bool standInHostHasSettingsPage() {
    return StandInHost::instance().hasSettingsPage();
}

// One presented frame and one overlay frame, for tests that run the add-on's callbacks.
__declspec(dllexport) void standInHostPresentFrame() {
    StandInHost::instance().presentFrame();
}

__declspec(dllexport) void standInHostDrawOverlay() {
    StandInHost::instance().drawOverlay();
}

// The key goes down for the next presented frame, as a user's press would; the frame ends the press.
__declspec(dllexport) void standInHostSetKeyPressed(std::uint32_t keyCode) {
    StandInHost::instance().runtime().setPressed(keyCode, true);
}

// The key codes the add-on asked "went down this frame" for, in order, since the last reset; writes at most
// capacity of them and returns how many there are.
__declspec(dllexport) std::size_t standInHostPressedQueries(std::uint32_t* codes, std::size_t capacity) {
    const std::vector<std::uint32_t> queries = StandInHost::instance().runtime().pressedQueries();
    for (std::size_t i = 0; i < queries.size() && i < capacity; ++i) {
        codes[i] = queries[i];
    }
    return queries.size();
}

// Each recorded call is also appended to this file from now on, one a line; null: no more.
__declspec(dllexport) void standInHostRecordCallsInto(const char* path) {
    StandInHost::instance().recordCallsInto(path != nullptr ? path : "");
}

// The host lets go of an add-on it loaded, from its own module, as it does when it unloads its add-ons.
__declspec(dllexport) bool standInHostUnloadAddon(HMODULE addon) {
    return FreeLibrary(addon) != FALSE;
}

} // extern "C"

// The exports must have exactly the types the add-on calls them through.
#define SOLMARA_HOST_ENTRY(Type, member, exportName, result, parameters, arguments)                          \
    static_assert(std::is_same_v<decltype(exportName), host::Type>);
#include "host/host_entry_list.h"

#endif
