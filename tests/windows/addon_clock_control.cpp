/*
 * Makes a loaded module's time stand still until a test moves it. takeOverTheAddonsClock walks the
 * module's import table in memory and points its QueryPerformanceCounter slot at takenOverCounter,
 * which answers from the shared atomic tick count. moveTheAddonsClockOn adds to that count. Other
 * modules' imports are untouched, so their readings still come from the system.
 */
#include "addon_clock_control.h"

#include <atomic>
#include <cstdint>
#include <cstring>

namespace windows_testing {
namespace {

// In the system's own ticks (QueryPerformanceFrequency stays the system's), from where it stood at the
// first take-over, so that the add-on's clock never goes back.
std::atomic<std::int64_t> ticks{0};

BOOL WINAPI takenOverCounter(LARGE_INTEGER* value) {
    value->QuadPart = ticks.load();
    return TRUE;
}

std::int64_t systemFrequency() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

} // namespace

bool takeOverTheAddonsClock(HMODULE addon) {
    // Zero means no take-over has happened yet; a later load carries on from the count already
    // reached.
    if (ticks.load() == 0) {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        ticks.store(now.QuadPart);
    }
    auto* base = reinterpret_cast<std::uint8_t*>(addon);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         library->Name != 0; ++library) {
        if (_stricmp(reinterpret_cast<const char*>(base + library->Name), "kernel32.dll") != 0) {
            continue;
        }
        // The loader overwrites FirstThunk with addresses, so names are read from
        // OriginalFirstThunk, walked in step with it.
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA64*>(base + library->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA64*>(base + library->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            // An import by ordinal carries no name, so its value must not be followed as an
            // offset.
            if (IMAGE_SNAP_BY_ORDINAL64(names->u1.Ordinal)) {
                continue;
            }
            const auto* byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), "QueryPerformanceCounter") != 0) {
                continue;
            }
            // Import slots may be read-only once loaded, so the write needs the page opened and
            // its protection then put back.
            DWORD protection = 0;
            if (!VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE,
                                &protection)) {
                return false;
            }
            slots->u1.Function = reinterpret_cast<ULONGLONG>(&takenOverCounter);
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
            return true;
        }
    }
    return false;
}

void moveTheAddonsClockOn(double seconds) {
    // At 10,000,000 ticks a second, 0.5 seconds adds 5,000,000; fractions of a tick are dropped.
    static const std::int64_t frequency = systemFrequency();
    ticks.fetch_add(static_cast<std::int64_t>(seconds * static_cast<double>(frequency)));
}

} // namespace windows_testing
