#ifndef _WIN32

#include "sandbox/standins/host/install_stand_in_host.h"

#include "sandbox/standins/host/stand_in_host.h"

namespace sandbox {
namespace {

template <typename Function>
void* address(Function* function) {
    return reinterpret_cast<void*>(function);
}

} // namespace

sandbox::StandInProcess::Module& installStandInHost(sandbox::StandInProcess& process,
                                                    const char* moduleName) {
    auto& module = process.addModule(moduleName);
    process.addExport(module, host::entryName::registerAddon, address(&StandInHost::registerAddon));
    process.addExport(module, host::entryName::unregisterAddon, address(&StandInHost::unregisterAddon));
    process.addExport(module, host::entryName::getImGuiFunctionTable,
                      address(&StandInHost::getImGuiFunctionTable));
    process.addExport(module, host::entryName::registerEvent, address(&StandInHost::registerEvent));
    process.addExport(module, host::entryName::unregisterEvent, address(&StandInHost::unregisterEvent));
    process.addExport(module, host::entryName::registerOverlay, address(&StandInHost::registerOverlay));
    process.addExport(module, host::entryName::unregisterOverlay, address(&StandInHost::unregisterOverlay));
    return module;
}

} // namespace sandbox

#endif
