#pragma once

#include <windows.h>

#include <cstring>

namespace windows_testing {

// A module's export, looked up by name and given its type; null when the module does not export it.
// Copied rather than cast: FARPROC is unrelated to the export's own type.
template <typename Function>
[[nodiscard]] Function* typedExport(HMODULE module, const char* name) {
    const FARPROC procedure = GetProcAddress(module, name);
    Function* function = nullptr;
    static_assert(sizeof function == sizeof procedure);
    std::memcpy(&function, &procedure, sizeof function);
    return function;
}

// The address of a data export, such as an exported pointer variable.
template <typename Data>
const Data* dataExport(HMODULE module, const char* name) {
    const FARPROC procedure = GetProcAddress(module, name);
    const Data* data = nullptr;
    static_assert(sizeof data == sizeof procedure);
    std::memcpy(&data, &procedure, sizeof data);
    return data;
}

} // namespace windows_testing
