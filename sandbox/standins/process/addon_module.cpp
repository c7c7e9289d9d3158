/*
 * Registers a module without an image and maps four export names to the add-on's own variables and
 * functions; the returned module's address is its handle.
 */
#ifndef _WIN32

#include "sandbox/standins/process/addon_module.h"

#include "addon/camera_tools_link.h"
#include "addon/module_exports.h"
#include "platform/function_address.h"

namespace sandbox {

sandbox::StandInProcess::Module& installAddonModule(sandbox::StandInProcess& process) {
    auto& module = process.addModule("SolmaraAddon.addon");
    // The address is the variable's own, so a reader dereferences it once to reach the text.
    process.addExport(module, "NAME", const_cast<void*>(static_cast<const void*>(&NAME)));
    process.addExport(module, "DESCRIPTION", const_cast<void*>(static_cast<const void*>(&DESCRIPTION)));
    process.addExport(module, "connectFromCameraTools", platform::functionAddress(&connectFromCameraTools));
    process.addExport(module, "getDataFromCameraToolsBuffer",
                      platform::functionAddress(&getDataFromCameraToolsBuffer));
    return module;
}

} // namespace sandbox

#endif
