/*
 * Builds the steps of a journey and runs them in order against one JourneyWorld. A builder such as
 * click or drag touches nothing when called: it returns a Step, a description paired with a
 * function that acts on the world later. runSteps calls these functions one after another, so each
 * step finds the world as the steps before it left it. On Windows the whole content is compiled
 * out.
 */
#ifndef _WIN32

#include "journey_steps.h"

#include "addon/startup.h"

#include <cstdio>
#include <utility>

namespace journey {
namespace {

// A verb's outcome as a step's: its reason on stderr when it failed.
bool done(const sandbox::Result<>& outcome) {
    if (!outcome) {
        std::fprintf(stderr, "%s\n", outcome.error().c_str());
    }
    return static_cast<bool>(outcome);
}

// The first occurrence adds nothing to a description; 2 adds " @2".
std::string nth(int occurrence) {
    return occurrence > 1 ? " @" + std::to_string(occurrence) : "";
}

} // namespace

// Stops at the first step that returns false, leaving the later ones unrun; an empty list
// succeeds. Steps are numbered from 1 in the message, which follows the reason that done has
// already printed.
bool runSteps(JourneyWorld& journey, const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].run(journey)) {
            std::fprintf(stderr, "step %zu failed: %s (after %d frames)\n", i + 1, steps[i].what.c_str(),
                         journey.world.framesDrawn());
            return false;
        }
    }
    return true;
}

Step click(std::string label, int occurrence) {
    // Written out before the lambda below moves the label away.
    std::string what = "click \"" + label + "\"" + nth(occurrence);
    return {std::move(what), [label = std::move(label), occurrence](JourneyWorld& journey) {
                return done(journey.world.click({label, occurrence}));
            }};
}

Step drag(std::string label, float pixelsRight, int occurrence) {
    std::string what = "drag \"" + label + "\"" + nth(occurrence);
    return {std::move(what), [label = std::move(label), pixelsRight, occurrence](JourneyWorld& journey) {
                return done(journey.world.drag({label, occurrence}, ImVec2(pixelsRight, 0)));
            }};
}

Step close(std::string window) {
    std::string what = "close \"" + window + "\"";
    return {std::move(what), [window = std::move(window)](JourneyWorld& journey) {
                return done(journey.world.close(window));
            }};
}

Step set(std::string label, std::vector<std::string> values, int occurrence) {
    // Label "Size", values "1" and "0", occurrence 2 read as: set "Size" @2 1 0.
    std::string what = "set \"" + label + "\"" + nth(occurrence);
    for (const std::string& value : values) {
        what += " " + value;
    }
    return {std::move(what),
            [label = std::move(label), values = std::move(values), occurrence](JourneyWorld& journey) {
                return done(journey.world.set({label, occurrence}, values));
            }};
}

Step press(std::uint32_t keyCode) {
    return {"press key " + std::to_string(keyCode), [keyCode](JourneyWorld& journey) {
                journey.world.press(keyCode);
                return true;
            }};
}

Step hold(std::uint32_t keyCode, int frames) {
    return {"hold key " + std::to_string(keyCode), [keyCode, frames](JourneyWorld& journey) {
                journey.world.hold(keyCode, frames);
                return true;
            }};
}

Step moveCamera(std::string what, int frames, sandbox::Vec3 stepEachFrame, float yawEachFrame,
                const std::function<bool(JourneyWorld&)>& after) {
    // Captures by copy, since the step runs after this call has returned and "after" is only a
    // reference here.
    return {std::move(what), [=](JourneyWorld& journey) {
                for (int i = 0; i < frames; ++i) {
                    // Moves one frame at a time so that "after" can check each one and end the
                    // step early. With no frames it is never called and the step passes.
                    journey.world.moveCamera(stepEachFrame, yawEachFrame, 0.0f, 1);
                    if (after && !after(journey)) {
                        return false;
                    }
                }
                return true;
            }};
}

Step wait(int frames) {
    return {"wait " + std::to_string(frames) + " frames", [frames](JourneyWorld& journey) {
                journey.world.wait(frames);
                return true;
            }};
}

Step waitForStartup() {
    return {"wait for start-up", [](JourneyWorld& journey) {
                SolmaraAddon::waitForStartupRuns();
                journey.world.frame();
                return true;
            }};
}

// Cannot fail by itself; follow it with expect to check its effect.
Step happen(std::string what, std::function<void(JourneyWorld&)> event) {
    return {std::move(what), [event = std::move(event)](JourneyWorld& journey) {
                event(journey);
                return true;
            }};
}

// The condition is evaluated once, when its turn comes, without drawing a frame first.
Step expect(std::string what, std::function<bool(JourneyWorld&)> holds) {
    return {"expect " + what, std::move(holds)};
}

} // namespace journey

#endif
