#pragma once

#ifndef _WIN32

#include "sandbox/standins/process/stand_in_process.h"

namespace sandbox {

// Enters the stand-in host into the native process model as a module that exports the registration entry
// points by their names, as the real host's module does.
platform::native::ProcessModel::Module& installStandInHost(platform::native::ProcessModel& process,
                                                           const char* moduleName = "ReShade64.dll");

} // namespace sandbox

#endif
