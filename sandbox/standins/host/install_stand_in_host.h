#pragma once

#ifndef _WIN32

#include "sandbox/standins/process/stand_in_process.h"

namespace sandbox {

// Enters the stand-in host into the stand-in process as a module that exports the registration entry
// points by their names, as the real host's module does.
sandbox::StandInProcess::Module& installStandInHost(sandbox::StandInProcess& process,
                                                    const char* moduleName = "ReShade64.dll");

} // namespace sandbox

#endif
