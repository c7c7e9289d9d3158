#pragma once

#ifndef _WIN32

#include "sandbox/standins/process/stand_in_process.h"

namespace sandbox {

// The native counterpart of loading SolmaraAddon.addon: enters the add-on, which is linked into this
// program, into the stand-in process as a module with its four exports, so that the host and the camera tools
// find it by name as they would find the DLL.
sandbox::StandInProcess::Module& installAddonModule(sandbox::StandInProcess& process);

} // namespace sandbox

#endif
