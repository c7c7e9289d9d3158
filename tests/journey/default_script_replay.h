#pragma once

// The default script, replayed once for every test of the process, with the world pictures (without the
// overlay) that the checks of its blocks compare.

#include "sandbox/app/replay_run.h"

namespace journey {

inline const replay_testing::ReplayRun& defaultScriptReplay() {
    return replay_testing::replayOnce(
        "default.script", {"04-light-window", "06-red-point-light", "07-red-point-light-switched-off",
                           "20-lights-to-save", "25-lights-back-where-they-were",
                           // a photographer's controls
                           "47-spot-shines-where-the-camera-stood", "50-lights-off-for-a-look",
                           "51-lights-on-again", "53-lights-off-by-the-key", "54-lights-on-by-the-key"});
}

} // namespace journey
