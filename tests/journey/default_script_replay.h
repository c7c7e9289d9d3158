#pragma once

// The default script's replay, run once for every journey test of it, which may run in any order: each asks
// for it here, with every picture any of them reads (the world pictures without the overlay, and a few with
// it).

#include "sandbox/app/replay_run.h"

namespace journey {

inline const replay_testing::ReplayRun& defaultScriptReplay() {
    return replay_testing::replayOnce(
        "default.script",
        {"04-light-window", "06-red-point-light", "07-red-point-light-switched-off", "20-lights-to-save",
         "25-lights-back-where-they-were",
         // lights in the picture
         "28-lights-in-the-picture", "29-red-light-dragged-by-its-marker", "30-area-light-brought-nearer",
         "31-red-light-held-away-by-its-marker", "32-esc-put-the-red-light-back", "34-arrows-at-the-edge",
         "35-markers-hidden",
         // undo, names and the automatic save
         "36-red-light-removed", "38-undo-brought-it-back",
         // a photographer's controls
         "43-saved-automatically", "44-candle-preset-on-the-area-light",
         "46-spot-shines-where-the-camera-stood", "49-lights-off-for-a-look", "50-lights-on-again",
         "52-lights-off-by-the-key", "53-lights-on-by-the-key",
         // what the lights reach
         "54-spot-over-the-floor-switched-off", "55-spot-cone-over-its-pool",
         "56-cone-follows-an-outer-angle-drag", "57-what-every-light-reaches"},
        {"28-lights-in-the-picture", "34-arrows-at-the-edge", "35-markers-hidden",
         "55-spot-cone-over-its-pool", "56-cone-follows-an-outer-angle-drag", "57-what-every-light-reaches"});
}

} // namespace journey
