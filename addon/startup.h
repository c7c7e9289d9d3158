#pragma once

// The start-up sequence: on a thread of its own it scans the game's module image for the seven blocks,
// fills and publishes the game-address table, creates the game camera with the game's coordinate factor
// and looks up the light class, ending Ready or Incompatible.

#include "addon/solmara_manager.h"

namespace SolmaraAddon {

// Starts a detached thread that runs the start-up sequence on the module's manager. A request made while a
// run is in progress waits for that run to end and then runs. False when no thread could be created.
[[nodiscard]] bool startStartupThread();

// The sequence itself, on the calling thread; runs never overlap.
void runStartup(SolmaraManager& manager);

// The first run of a game session that ends Ready offers the lights the automatic save kept, when the set
// holds any: "Solmara Addon: Your last lights were saved automatically; load them from Light sets."
inline constexpr const char* lastLightsMessage =
    "Solmara Addon: Your last lights were saved automatically; load them from Light sets.";
// As at load: the next run that ends Ready is the session's first.
void resetStartupOfferForTesting();

// Blocks until every requested run has ended (for tests and the sandbox, which must not pull the world from
// under a running start-up).
void waitForStartupRuns();

} // namespace SolmaraAddon
