/*
 * Reads this process's TLS, handle, thread and committed memory use by asking the system directly.
 * Small helpers supply the first three and release the slot or snapshot they take, and one walk
 * over the address space supplies the memory totals. Nothing is kept between calls, so changes
 * show only by comparing two results.
 */
#include "process_resources.h"

#include <tlhelp32.h>

#include <cstdint>

namespace windows_testing {
namespace {

DWORD lowestFreeTlsSlot() {
    const DWORD slot = TlsAlloc();
    if (slot != TLS_OUT_OF_INDEXES) {
        TlsFree(slot);
    }
    return slot;
}

// Every value a handle of this process can take below the bound, asked one by one.
std::size_t openHandles() {
    std::size_t count = 0;
    // Handle values are multiples of four, so this asks 16383 of them, from 4 to 0xFFFC.
    for (std::uintptr_t value = 4; value < 0x10000; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
            ++count;
        }
    }
    return count;
}

std::size_t threadsOfThisProcess() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return 0;
    }
    std::size_t count = 0;
    THREADENTRY32 entry{};
    // Thread32First fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        // The snapshot lists the whole system's threads, whatever process id it was given.
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) {
            ++count;
        }
    }
    CloseHandle(snapshot);
    return count;
}

} // namespace

ProcessResources measureProcessResources() {
    ProcessResources resources;
    resources.lowestFreeTlsSlot = lowestFreeTlsSlot();
    resources.handles = openHandles();
    resources.threads = threadsOfThisProcess();
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    auto* address = static_cast<std::uint8_t*>(system.lpMinimumApplicationAddress);
    MEMORY_BASIC_INFORMATION region{};
    while (address < system.lpMaximumApplicationAddress &&
           VirtualQuery(address, &region, sizeof region) == sizeof region) {
        if (region.State == MEM_COMMIT) {
            if (region.Type == MEM_PRIVATE) {
                resources.privateBytes += region.RegionSize;
            } else if (region.Type == MEM_MAPPED) {
                resources.mappedBytes += region.RegionSize;
            } else if (region.Type == MEM_IMAGE) {
                resources.imageBytes += region.RegionSize;
            }
        }
        // Base 0x20000 with size 0x3000 leads on to 0x23000; free and reserved regions are passed
        // over uncounted.
        address = static_cast<std::uint8_t*>(region.BaseAddress) + region.RegionSize;
    }
    return resources;
}

} // namespace windows_testing
