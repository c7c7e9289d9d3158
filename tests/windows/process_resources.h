#pragma once

// What this process holds of the system's resources, measured from inside it, so that a test can see that
// loading and unloading the add-on again and again leaves them as they were.

#include <windows.h>

#include <cstddef>

namespace windows_testing {

struct ProcessResources {
    DWORD lowestFreeTlsSlot = 0;  // the slot TlsAlloc hands out next: it rises as slots leak
    std::size_t handles = 0;      // open handles (Wine counts none for GetProcessHandleCount)
    std::size_t threads = 0;      // threads of this process
    std::size_t privateBytes = 0; // committed private memory (the heaps among it)
    std::size_t mappedBytes = 0;  // committed views of sections
    std::size_t imageBytes = 0;   // committed images of loaded modules
};

ProcessResources measureProcessResources();

} // namespace windows_testing
