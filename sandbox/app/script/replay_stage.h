#pragma once

// What a replay step acts on (step_runs.h): the headless world with its user's verbs, and what the replay
// adds to it, placed windows and screenshots. The headless replay (replay.cpp) is the one stage.

#include "sandbox/standins/result.h"
#include "sandbox/standins/world/world.h"

#include <imgui.h>

#include <string>

namespace sandbox::app {

class ReplayStage {
public:
    virtual ~ReplayStage() = default;

    virtual World& world() = 0;
    // The window moves there in the next frame; placementOutcome() then says why it did not.
    virtual void placeWindow(const std::string& name, ImVec2 at) = 0;
    virtual const Result<>& placementOutcome() const = 0;
    // One frame whose pictures are read back, the overlay over the world written as NAME.png.
    virtual Result<> screenshot(const std::string& name) = 0;
};

} // namespace sandbox::app
