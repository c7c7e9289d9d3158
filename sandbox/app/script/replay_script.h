#pragma once

// A replay script: the settings of the run, then the steps a user takes, one a line. docs/sandbox-scripts.md
// describes every command; scriptCommands() below is the list it is checked against.

#include "sandbox/standins/result.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sandbox::app {

struct ScriptSettings {
    int width = 1600;
    int height = 900;
    float cameraPosition[3] = {0.0f, -10.0f, 2.4f};
    float cameraYawDegrees = 0.0f;
    float cameraPitchDegrees = -8.0f;
    std::optional<float> cameraToolsDelay = 0.5f; // seconds from the first frame; none: never
    std::vector<std::string> leftOutSites;
};

enum class StepKind {
    wait,
    press,
    hold,
    click,
    hover,
    drag,
    close,
    set,
    type,
    move,
    turn,
    place,
    scroll,
    dragMarker,
    pickMarkers,
    release,
    screenshot,
    expectLights
};

struct ScriptStep {
    StepKind kind = StepKind::wait;
    int line = 0;
    std::string text;                // label, window name, screenshot name, direction
    std::vector<std::string> values; // set's values; type's text, in words; pick-markers' labels
    int occurrence = 1;
    int frames = 1;
    unsigned keyCode = 0;
    std::vector<unsigned> modifiers; // press's keys held with its key
    float amount = 0.0f;             // metres, degrees, lights, pixels
    float x = 0.0f;
    float y = 0.0f;
    bool shift = false;  // drag-marker: Shift held
    bool alt = false;    // drag-marker: Alt held
    bool escape = false; // drag-marker: Esc before letting go
    bool hold = false;   // drag and drag-marker: not let go, until a release step
};

struct ReplayScript {
    ScriptSettings settings;
    std::vector<ScriptStep> steps;
};

// A command of the script language, as the documentation writes it.
struct ScriptCommand {
    const char* name;
    const char* form; // e.g. "hold KEY FRAMES"
    bool setting;     // settings come before the first step
};

// Every command the parser knows, settings first.
std::span<const ScriptCommand> scriptCommands() noexcept;

// The script, or "NAME:LINE: fault". NAME is how messages call the script (its path); a script without a
// single step is refused.
Result<ReplayScript> parseScript(const std::string& text, const std::string& name);
// The script file at path, or the fault (the system's reason when it cannot be read).
Result<ReplayScript> loadScript(const std::string& path);

// A step as the script wrote it, for reports.
std::string describe(const ScriptStep& step);

} // namespace sandbox::app
