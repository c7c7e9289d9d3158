#pragma once

// A replay script: the settings of the run, then the steps a user takes, one a line.
//
//   # a comment                        settings, before the first step:
//   display 1600 900                   the picture's size
//   camera-pose X Y Z YAW PITCH        where the game camera starts (world units, degrees)
//   camera-tools-delay SECONDS|never   when the camera tools connect (default 0.5)
//   leave-out-site NAME                a game image without that code site
//
//   wait FRAMES                        steps:
//   press KEY                          the key goes down for one frame (names as the add-on shows them)
//   hold KEY FRAMES                    held for that many frames
//   click "LABEL" [@N]                 the N-th widget with that label in a frame (default the first)
//   close "WINDOW"                     the close box of that window
//   set "LABEL" [@N] VALUE...          a widget's new value: numbers, on/off, a combo item's name, a text
//   move forward|back|right|left|up|down METRES [over FRAMES]
//   turn left|right|up|down DEGREES [over FRAMES]
//   place "WINDOW" X Y                 moves a window, as dragging its title bar would
//   scroll "WINDOW" down|up NOTCHES    turns the mouse wheel over a window
//   screenshot NAME                    NAME.png in the output folder
//   expect lights N                    the game holds exactly N live lights, or the replay fails

#include <optional>
#include <string>
#include <vector>

namespace sandbox::program {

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
    close,
    set,
    move,
    turn,
    place,
    scroll,
    screenshot,
    expectLights
};

struct ScriptStep {
    StepKind kind = StepKind::wait;
    int line = 0;
    std::string text;                // label, window name, screenshot name, direction
    std::vector<std::string> values; // set's values
    int occurrence = 1;
    int frames = 1;
    unsigned keyCode = 0;
    float amount = 0.0f; // metres, degrees, lights
    float x = 0.0f;
    float y = 0.0f;
};

struct ReplayScript {
    ScriptSettings settings;
    std::vector<ScriptStep> steps;
};

// The script, or nothing with the line and reason in error.
std::optional<ReplayScript> parseScript(const std::string& text, std::string& error);
std::optional<ReplayScript> loadScript(const std::string& path, std::string& error);

// A step as the script wrote it, for reports.
std::string describe(const ScriptStep& step);

} // namespace sandbox::program
