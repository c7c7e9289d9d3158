/*
 * Builds the steps of an integration session and runs them against an AddonWorld. Each builder
 * returns a text for the failure message and a closure that owns copies of its arguments, so a
 * table of steps can be put together before any world exists. The runner hands the same world to
 * one step after another, and each step finds the state the earlier ones left.
 */
#ifndef _WIN32

#include "session_steps.h"

#include "addon/startup.h"

#include <cstdio>
#include <utility>

namespace integration {

bool runSteps(AddonWorld& world, const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].run(world)) {
            // Steps are numbered from 1 in the message, and the frame count tells how far the
            // session had come.
            std::fprintf(stderr, "step %zu failed: %s (after %d frames)\n", i + 1, steps[i].what.c_str(),
                         world.session.framesDrawn());
            return false;
        }
    }
    return true;
}

Step click(std::string label, int occurrence) {
    // The text is made first, because the label is moved into the closure afterwards.
    std::string what = "click \"" + label + "\" #" + std::to_string(occurrence);
    return {std::move(what), [label = std::move(label), occurrence](AddonWorld& world) {
                // This only registers the click. Drawing frames carries it out, and the step fails
                // if it is still pending when frameUntilClicked reaches its limit of 30 frames.
                world.session.click(label, occurrence);
                return world.frameUntilClicked();
            }};
}

Step drag(std::string label, float pixelsRight, int occurrence) {
    std::string what = "drag \"" + label + "\" #" + std::to_string(occurrence);
    return {std::move(what), [label = std::move(label), pixelsRight, occurrence](AddonWorld& world) {
                // The drag is horizontal only and is carried out by the frames drawn next, like a
                // click.
                world.session.drag(label, ImVec2(pixelsRight, 0), occurrence);
                return world.frameUntilClicked();
            }};
}

Step clickCloseBox(std::string window) {
    std::string what = "close \"" + window + "\"";
    return {std::move(what), [window = std::move(window)](AddonWorld& world) {
                world.session.clickCloseBox(window);
                return world.frameUntilClicked();
            }};
}

Step pressKey(std::uint32_t keyCode) {
    return {"press key " + std::to_string(keyCode), [keyCode](AddonWorld& world) {
                world.host.runtime().setPressed(keyCode, true); // the present event ends the press
                world.frame();
                return true;
            }};
}

Step holdKey(std::uint32_t keyCode) {
    return {"hold key " + std::to_string(keyCode), [keyCode](AddonWorld& world) {
                world.host.runtime().setHeld(keyCode, true);
                world.frame();
                // The second frame is drawn with the key up, so the add-on also gets to see the
                // release before the next step.
                world.host.runtime().setHeld(keyCode, false);
                world.frame();
                return true;
            }};
}

Step enter(std::string what, std::function<void(AddonWorld&)> write) {
    return {"enter " + what, [write = std::move(write)](AddonWorld& world) {
                // Written before the frame, so that this frame already works with the new value.
                write(world);
                world.frame();
                return true;
            }};
}

Step idle(int frames) {
    return {"idle " + std::to_string(frames) + " frames", [frames](AddonWorld& world) {
                for (int i = 0; i < frames; ++i) {
                    world.frame();
                }
                return true;
            }};
}

Step waitForStartup() {
    return {"wait for start-up", [](AddonWorld& world) {
                // Blocks until the start-up runs are over; the frame after it lets the add-on act
                // on their outcome.
                SolmaraAddon::waitForStartupRuns();
                world.frame();
                return true;
            }};
}

// Draws no frame of its own, so the effect on the add-on may need a following step that does. It
// cannot fail.
Step happen(std::string what, std::function<void(AddonWorld&)> event) {
    return {std::move(what), [event = std::move(event)](AddonWorld& world) {
                event(world);
                return true;
            }};
}

Step everyFrame(std::string what, int frames, std::function<void(AddonWorld&, int)> before,
                std::function<bool(AddonWorld&)> after) {
    return {std::move(what),
            [frames, before = std::move(before), after = std::move(after)](AddonWorld& world) {
                // The frame index passed to before starts at 0. The first frame that after rejects
                // ends the step as failed, and with zero frames nothing is checked and the step
                // succeeds.
                for (int i = 0; i < frames; ++i) {
                    before(world, i);
                    world.frame();
                    if (!after(world)) {
                        return false;
                    }
                }
                return true;
            }};
}

Step expect(std::string what, std::function<bool(AddonWorld&)> holds) {
    // The condition itself becomes the step's action, so its result decides whether the session
    // goes on.
    return {"expect " + what, std::move(holds)};
}

} // namespace integration

#endif
