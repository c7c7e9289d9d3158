#ifndef _WIN32

#include "sandbox/standins/process/addon_module.h"

#include "addon/camera_tools_link.h"
#include "addon/module_exports.h"

namespace sandbox {
namespace {

template <typename Function>
void* address(Function* function) {
    return reinterpret_cast<void*>(function);
}

} // namespace

sandbox::StandInProcess::Module& installAddonModule(sandbox::StandInProcess& process) {
    auto& module = process.addModule("SolmaraAddon.addon");
    // The map stores plain void pointers, so const is cast away; what is exported is the
    // variable's own address.
    process.addExport(module, "NAME", const_cast<void*>(static_cast<const void*>(&NAME)));
    process.addExport(module, "DESCRIPTION", const_cast<void*>(static_cast<const void*>(&DESCRIPTION)));
    process.addExport(module, "connectFromCameraTools", address(&connectFromCameraTools));
    process.addExport(module, "getDataFromCameraToolsBuffer", address(&getDataFromCameraToolsBuffer));
    return module;
}

} // namespace sandbox

#endif
