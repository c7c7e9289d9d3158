#pragma once

// The stand-in host's effect runtime: a real object with a table of virtual operations whose keyboard
// queries answer from the key state the host's user (a test, the sandbox window) sets for the frame.

#include "host/effect_runtime.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

namespace sandbox {

class StandInRuntime {
public:
    StandInRuntime();
    StandInRuntime(const StandInRuntime&) = delete;
    StandInRuntime& operator=(const StandInRuntime&) = delete;

    host::EffectRuntime* runtime() { return &object_.runtime; }

    // Key state of the current frame, by virtual-key code.
    void setHeld(std::uint32_t keyCode, bool held);
    void setPressed(std::uint32_t keyCode, bool pressed); // for one frame: cleared by endFrame()
    void endFrame();

    // The codes asked for, in order, since the last clearQueries().
    std::vector<std::uint32_t> heldQueries() const;
    std::vector<std::uint32_t> pressedQueries() const;
    void clearQueries();
    int afterLightWindowCalls() const;

    struct Object {
        host::EffectRuntime runtime; // first: the add-on reads the table pointer from the object's start
        StandInRuntime* owner;
    };

private:
    static bool isKeyDown(host::EffectRuntime* runtime, std::uint32_t keyCode);
    static bool isKeyPressed(host::EffectRuntime* runtime, std::uint32_t keyCode);
    static void afterLightWindow(host::EffectRuntime* runtime);
    static StandInRuntime& ownerOf(host::EffectRuntime* runtime);

    Object object_;
    mutable std::mutex mutex_; // the sandbox's window thread sets keys while the render thread asks
    std::array<bool, 256> held_{};
    std::array<bool, 256> pressed_{};
    std::vector<std::uint32_t> heldQueries_;
    std::vector<std::uint32_t> pressedQueries_;
    int afterLightWindowCalls_ = 0;
};

} // namespace sandbox
