#pragma once

// A light class much lighter than the stand-in game, for programs that make lights by the thousand (the
// light-set fuzzer and benchmark): it constructs the game's defaults, frees a light when it is destroyed,
// so that nothing is left behind, and its lights' update does nothing. No call is recorded.

namespace sandbox {

// Makes it the add-on's light class, with a game camera of the game's coordinate factor beside it. For the
// life of the program.
void installMinimalLightClass();

} // namespace sandbox
