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
// Applied to the included entry list, this makes one addExport call per entry, pairing its
// exported name with the member function.
#define SOLMARA_HOST_ENTRY(Type, member, exportName, result, parameters, arguments)                          \
    process.addExport(module, host::entryName::member, address(&StandInHost::member));
#include "host/host_entry_list.h"
    return module;
}

} // namespace sandbox

#endif
