#pragma once

// The start-up sequence: on a thread of its own it scans the game's module image for the seven blocks,
// fills and publishes the game-address table, creates the game camera with the game's coordinate factor
// and looks up the light class, ending Ready or Incompatible.

#include "addon/solmara_manager.h"

namespace SolmaraAddon {

// Runs the start-up sequence on the module's manager off the calling thread, as background work of the
// module (platform/background_work.h), which nobody waits for and which holds no reference on the module.
// A request made while a run is in progress waits for that run to end and then runs. False when the run
// could not be requested.
[[nodiscard]] bool startStartupThread();

// The module's detach: a run under way ends at its next step, touching nothing more of the game; runs not
// yet begun are dropped; returns once none runs. Later requests are refused.
void stopStartupRuns() noexcept;
// Requests are taken again (for tests and the sandbox, which use the module after its detach).
void reopenStartupRuns() noexcept;

// The sequence itself, on the calling thread; runs never overlap.
void runStartup(SolmaraManager& manager);

// The first run of a game session that ends Ready offers the lights the automatic save kept, when the set
// holds any: "Solmara Addon: Your last lights were saved automatically; load them from Light sets."
inline constexpr const char* lastLightsMessage =
    "Solmara Addon: Your last lights were saved automatically; load them from Light sets.";
// As at load: the next run that ends Ready is the session's first.
void resetStartupOfferForTesting();

// Blocks until every requested run has ended (for tests and the sandbox, which must not pull the world from
// under a running start-up). Never on the host's threads.
void waitForStartupRuns();

} // namespace SolmaraAddon
