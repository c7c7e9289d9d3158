#ifndef _WIN32

#include "sandbox/standins/host/install_stand_in_host.h"

#include "platform/function_address.h"
#include "sandbox/standins/host/stand_in_host.h"

namespace sandbox {

sandbox::StandInProcess::Module& installStandInHost(sandbox::StandInProcess& process,
                                                    const char* moduleName) {
    auto& module = process.addModule(moduleName);
#define SOLMARA_HOST_ENTRY(Type, member, exportName, result, parameters, arguments)                          \
    process.addExport(module, host::entryName::member, platform::functionAddress(&StandInHost::member));
#include "host/host_entry_list.h"
    return module;
}

} // namespace sandbox

#endif
