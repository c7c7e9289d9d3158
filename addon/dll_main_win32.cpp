#ifdef _WIN32

#include "addon/module_entry.h"

#include <windows.h>

// The C runtime's entry of a DLL: it runs the module's constructors and then DllMain at attach, and DllMain
// and then the destructors at detach.
extern "C" BOOL WINAPI DllMainCRTStartup(HANDLE module, DWORD reason, LPVOID reserved);

// The C++ runtime's release of what it keeps for the life of a program: the emergency pool from which it
// allocates exceptions when memory runs out, about 72 KiB, made by the module's constructors. A program ends
// with it; a DLL loaded again and again would leave one behind at every unload.
namespace __gnu_cxx {
void __freeres() noexcept;
}

// The loader's entry into the add-on (the linker's -e), in front of the C runtime's. At the process's exit
// (a detach with `reserved` set) every other thread is already gone, killed wherever it was, maybe holding
// a lock, and the host may be partly gone too: nothing runs then, neither the detach nor a destructor, and
// the system takes the memory back. The settings file loses nothing by it: it is written when a setting
// changes, never at destruction.
extern "C" BOOL WINAPI solmaraDllEntry(HANDLE module, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_DETACH && reserved != nullptr) {
        return TRUE;
    }
    const BOOL result = DllMainCRTStartup(module, reason, reserved);
    if (reason == DLL_PROCESS_DETACH) {
        __gnu_cxx::__freeres(); // after the destructors: nothing of the module throws any more
    }
    return result;
}

// Attach and detach are the module's own steps; thread notifications need nothing. C linkage, since the C
// runtime's entry calls it by that plain name.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        return SolmaraAddon::processAttach(instance) ? TRUE : FALSE;
    case DLL_PROCESS_DETACH:
        SolmaraAddon::processDetach(); // the host's FreeLibrary, or after a failed attach
        return TRUE;
    default:
        return TRUE;
    }
}

#endif
