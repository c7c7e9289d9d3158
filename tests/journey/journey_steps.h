#pragma once

#ifndef _WIN32

// A journey through the whole add-on as a table of steps: what the user does, through the world's verbs
// (click, set a value, close a window, drag, press and hold keys, move the camera), what the world does
// (the camera tools connect, the host lets go), and what must hold afterwards. The steps run in order; the
// first that fails stops the journey and says on stderr which it was and why.

#include "journey_world.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace journey {

struct Step {
    std::string what;
    std::function<bool(JourneyWorld&)> run; // true when the step did what it should
};

[[nodiscard]] bool runSteps(JourneyWorld& journey, const std::vector<Step>& steps);

// The user.
Step click(std::string label, int occurrence = 1);
Step drag(std::string label, float pixelsRight, int occurrence = 1);
Step close(std::string window);
Step set(std::string label, std::vector<std::string> values, int occurrence = 1);
Step press(std::uint32_t keyCode);                // down in one frame
Step hold(std::uint32_t keyCode, int frames = 1); // held for that many frames, then let go
// The camera moved along its own axes and turned by these steps in each of `frames` frames, each frame
// checked by `after`.
Step moveCamera(std::string what, int frames, sandbox::Vec3 stepEachFrame, float yawEachFrame,
                const std::function<bool(JourneyWorld&)>& after = {});

// The world.
Step wait(int frames);
Step waitForStartup();
Step happen(std::string what, std::function<void(JourneyWorld&)> event);

// A check of the add-on's and the game's state; no frame.
Step expect(std::string what, std::function<bool(JourneyWorld&)> holds);

} // namespace journey

#endif
