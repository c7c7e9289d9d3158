#pragma once

#ifndef _WIN32

// A session of the whole add-on as a table of steps: what the user does (clicks, drags, keys, values
// entered), what the world does (the camera moves, the camera tools connect), and what must hold afterwards.
// The steps run in order; the first that fails stops the session and says on stderr which it was.

#include "addon_world.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace integration {

struct Step {
    std::string what;
    std::function<bool(AddonWorld&)> run; // true when the step did what it should
};

bool runSteps(AddonWorld& world, const std::vector<Step>& steps);

// The user.
Step click(std::string label, int occurrence = 1);
Step drag(std::string label, float pixelsRight, int occurrence = 1);
Step clickCloseBox(std::string window);
Step pressKey(std::uint32_t keyCode); // went down in one presented frame
Step holdKey(std::uint32_t keyCode);  // held for one frame, then let go
// A value entered where a click is not enough (a combo's item, a typed number), written as the widget would
// write it, before the next frame.
Step enter(std::string what, std::function<void(AddonWorld&)> write);

// The world.
Step idle(int frames);
Step waitForStartup();
Step happen(std::string what, std::function<void(AddonWorld&)> event);
// `frames` frames, each after `before(world, frame)` and checked by `after(world)`.
Step everyFrame(std::string what, int frames, std::function<void(AddonWorld&, int)> before,
                std::function<bool(AddonWorld&)> after);

// A check of the add-on's and the game's state; no frame.
Step expect(std::string what, std::function<bool(AddonWorld&)> holds);

} // namespace integration

#endif
