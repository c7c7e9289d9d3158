#ifdef _WIN32

#include "addon/module_entry.h"

#include <windows.h>

// The loader's entry into the add-on: attach and detach are the module's own steps; thread notifications
// need nothing. C linkage, since the C runtime's start-up code calls it by that plain name.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        return SolmaraAddon::processAttach(instance) ? TRUE : FALSE;
    case DLL_PROCESS_DETACH:
        SolmaraAddon::processDetach();
        return TRUE;
    default:
        return TRUE;
    }
}

#endif
