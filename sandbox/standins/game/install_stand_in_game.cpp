/*
 * Registers the singleton game's image, by base address and size, as a module of the process model
 * and returns that module's entry.
 */
#ifndef _WIN32

#include "sandbox/standins/game/install_stand_in_game.h"

#include "sandbox/standins/game/stand_in_game.h"

namespace sandbox {

sandbox::StandInProcess::Module& installStandInGame(sandbox::StandInProcess& process,
                                                    const char* moduleName) {
    const StandInGame& game = StandInGame::instance();
    return process.addModule(moduleName, game.imageBase(), game.imageSize());
}

} // namespace sandbox

#endif
