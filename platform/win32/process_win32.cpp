#ifdef _WIN32

#include "platform/process.h"

#include <cstring>
#include <windows.h>

#include <psapi.h>

namespace platform {

static_assert(sizeof(HMODULE) == sizeof(ModuleHandle));

bool enumerateModules(ModuleHandle* handles, std::uint32_t capacityBytes,
                      std::uint32_t& bytesNeeded) noexcept {
    DWORD needed = 0;
    // A buffer that is too small still succeeds: with 64 bytes and ten modules, eight 8-byte
    // handles are written and 80 is reported, so callers must compare the sizes.
    const BOOL listed = K32EnumProcessModules(GetCurrentProcess(), reinterpret_cast<HMODULE*>(handles),
                                              capacityBytes, &needed);
    bytesNeeded = needed;
    return listed != FALSE;
}

void* findExport(ModuleHandle module, const char* name) noexcept {
    const FARPROC procedure = GetProcAddress(static_cast<HMODULE>(module), name);
    void* address = nullptr;
    static_assert(sizeof address == sizeof procedure);
    // Copies the bits because a function pointer does not convert portably to void*; a null result
    // stays null.
    std::memcpy(&address, &procedure, sizeof address);
    return address;
}

bool firstModuleImage(ModuleImage& image) noexcept {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, GetCurrentProcessId());
    if (process == nullptr) {
        return false;
    }
    HMODULE first = nullptr;
    DWORD needed = 0;
    MODULEINFO information{};
    // Room for one handle is enough, as only the first module is wanted.
    const bool obtained =
        K32EnumProcessModulesEx(process, &first, sizeof first, &needed, LIST_MODULES_ALL) != FALSE &&
        first != nullptr &&
        K32GetModuleInformation(process, first, &information, sizeof information) != FALSE;
    CloseHandle(process);
    if (!obtained) {
        return false;
    }
    image.base = static_cast<const std::uint8_t*>(information.lpBaseOfDll);
    image.size = information.SizeOfImage;
    return true;
}

} // namespace platform

#endif
