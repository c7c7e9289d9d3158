#pragma once

// The stand-in game's code sites in the add-on's address table, as a finished start-up leaves it: for tests
// and benchmarks that start past the search.

#include "sandbox/standins/game/stand_in_game.h"

#include <string_view>
#include <vector>

namespace sandbox {

// Inserts each start-up block's value from its planted site and publishes the table. Answers the blocks
// whose site the game leaves out (none unless a test took one away); they are not inserted.
std::vector<std::string_view> publishGameSites(const StandInGame& game);

} // namespace sandbox
