#pragma once

#include <cstdint>

namespace platform {

// A loaded module of this process (an HMODULE on Windows).
using ModuleHandle = void*;

// Lists this process's modules in the order the system returns them, as K32EnumProcessModules does: at most
// capacityBytes / 8 handles are written, and bytesNeeded receives the size that all of them would take.
[[nodiscard]] bool enumerateModules(ModuleHandle* handles, std::uint32_t capacityBytes,
                                    std::uint32_t& bytesNeeded) noexcept;

// The address of an export of a module, looked up by name; null when the module does not export it.
[[nodiscard]] void* findExport(ModuleHandle module, const char* name) noexcept;

// Where a module's image lies in memory.
struct ModuleImage {
    const std::uint8_t* base = nullptr;
    std::uint32_t size = 0;
};

// The image of the process's first module, the executable. False when the process, its first module or the
// module's information cannot be obtained; the image is then left untouched.
[[nodiscard]] bool firstModuleImage(ModuleImage& image) noexcept;

} // namespace platform
