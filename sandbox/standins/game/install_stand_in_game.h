#pragma once

#ifndef _WIN32

#include "sandbox/standins/process/stand_in_process.h"

namespace sandbox {

// Enters the stand-in game into the stand-in process with its image. The add-on's start-up scans the
// process's first module, so call this first, on an empty model. (On Windows the test executable itself is
// the game and carries the image.)
sandbox::StandInProcess::Module& installStandInGame(sandbox::StandInProcess& process,
                                                    const char* moduleName = "Cyberpunk2077.exe");

} // namespace sandbox

#endif
