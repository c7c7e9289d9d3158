// The host's seven registration entry points, as its module exports them: the one place they are written.
// The add-on's declarations (host_entry_points.h) and every stand-in host (its static entry points, the
// native module's exports, the DLL's exports) are made from this list. It has no include guard: whoever
// includes it defines
//
//   SOLMARA_HOST_ENTRY(Type, member, exportName, result, parameters, arguments)
//       Type: the entry's function type in namespace host; member: its name in code; exportName: the name
//       the host's module exports it under; parameters with their names, and arguments: those names.
//
// and it is undefined again at the end. The types are named as in host/host_entry_points.h, unqualified.

// clang-format off
SOLMARA_HOST_ENTRY(RegisterAddon, registerAddon, ReShadeRegisterAddon, bool,
    (ModuleHandle addonModule, std::uint32_t apiVersion), (addonModule, apiVersion))
SOLMARA_HOST_ENTRY(UnregisterAddon, unregisterAddon, ReShadeUnregisterAddon, void,
    (ModuleHandle addonModule), (addonModule))
SOLMARA_HOST_ENTRY(GetImGuiFunctionTable, getImGuiFunctionTable, ReShadeGetImGuiFunctionTable, const void*,
    (std::uint32_t version), (version))
SOLMARA_HOST_ENTRY(RegisterEvent, registerEvent, ReShadeRegisterEvent, void,
    (std::uint32_t event, void* handler), (event, handler))
SOLMARA_HOST_ENTRY(UnregisterEvent, unregisterEvent, ReShadeUnregisterEvent, void,
    (std::uint32_t event, void* handler), (event, handler))
SOLMARA_HOST_ENTRY(RegisterOverlay, registerOverlay, ReShadeRegisterOverlay, void,
    (const char* title, OverlayCallback* callback), (title, callback))
SOLMARA_HOST_ENTRY(UnregisterOverlay, unregisterOverlay, ReShadeUnregisterOverlay, void,
    (const char* title, OverlayCallback* callback), (title, callback))
// clang-format on

#undef SOLMARA_HOST_ENTRY
