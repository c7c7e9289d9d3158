#pragma once

// The replay's summary file: what the add-on did to the game, step by step (the lights alive and the calls
// made), the lights' fields at the end, and what the overlay showed.

#include "sandbox/app/script/replay.h"

#include <string>

namespace sandbox {
class World;
}

namespace sandbox::app {

std::string summaryText(const ReplayOutcome& outcome, const std::string& scriptName, const World& world);

} // namespace sandbox::app
