#pragma once

// The headless replay: the add-on in its stand-ins, drawn offscreen with real Dear ImGui over the lit
// world, driven by a script's steps. It takes the screenshots the script asks for and records, after every
// step, what the game holds and what the overlay showed.

#include "sandbox/app/render/image.h"
#include "sandbox/app/script/game_inventory.h"
#include "sandbox/app/script/replay_script.h"
#include "sandbox/standins/game/game_call.h"
#include "sandbox/standins/world/view_pose.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sandbox::app {

struct StepRecord {
    ScriptStep step;
    int frame = 0;                    // frames run when the step ended
    std::vector<LightState> lights;   // the game's live lights after the step
    std::vector<GameCall> calls;      // the calls the add-on made into the game during the step
    std::string callSummary;          // the same, as words
    std::vector<std::string> windows; // the ImGui windows shown in the step's last frame
    std::vector<std::string> texts;   // the texts drawn in it
    std::vector<std::string> buttons; // and the labels of the buttons drawn in it
    ViewPose camera;                  // the game camera after the step
    std::string screenshot;           // the picture's path, for a screenshot step
};

// A screenshot step's pictures: the world alone, and with the overlay over it, as the PNG holds it.
struct StepPictures {
    const Image& world;
    const Image& composite;
};

struct ReplayOutcome {
    bool completed = false; // every step done and every expectation met
    bool badInput = false;  // a folder the options name cannot be used: nothing was replayed
    std::string error;      // why not
    int stoppedAtLine = 0;  // the script's line of the step that failed; 0 when none did
    std::vector<StepRecord> steps;
    int frames = 0;
    float coordinateFactor = 0;
    Lens lens;
    std::string summaryPath;
    // The light sets in SolmaraLights at the end, the automatic save's written: name, lights, bytes.
    struct LightSet {
        std::string name;
        std::size_t lights = 0;
        std::uintmax_t bytes = 0;
    };
    std::vector<LightSet> lightSets;
};

struct ReplayOptions {
    std::string outputDirectory;
    std::string lightSetsDirectory;    // the sets it starts with; none: SolmaraLights starts empty
    std::string scriptName = "script"; // for the summary's title
    // Called after every step; pictures only for screenshot steps.
    std::function<void(const StepRecord&, const StepPictures* pictures)> afterStep;
};

ReplayOutcome runReplay(const ReplayScript& script, const ReplayOptions& options);

} // namespace sandbox::app
