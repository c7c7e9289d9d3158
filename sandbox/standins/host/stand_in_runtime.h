#pragma once

// The stand-in host's effect runtime: a real object with a table of virtual operations whose keyboard
// queries (slots 12 and 13) answer from the key state the host's user (a test, the sandbox window) sets for
// the frame and are recorded in order, and whose slot 65 is counted. Unit tests use it on its own; the
// stand-in host hands it to the add-on's handlers.

#include "host/effect_runtime.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <utility>
#include <vector>

namespace sandbox {

class StandInRuntime {
public:
    enum class Query { Down, Pressed };
    using Queries = std::vector<std::pair<Query, std::uint32_t>>;

    StandInRuntime();
    StandInRuntime(const StandInRuntime&) = delete;
    StandInRuntime& operator=(const StandInRuntime&) = delete;

    host::EffectRuntime* runtime() { return &object_.runtime; }

    // Key state of the current frame, by virtual-key code.
    void setHeld(std::uint32_t keyCode, bool held);
    void setPressed(std::uint32_t keyCode, bool pressed); // for one frame: cleared by endFrame()
    // Exactly these keys held, or pressed, and no others.
    template <typename Keys>
    void holdOnly(const Keys& keys) {
        setOnly(held_, keys);
    }
    template <typename Keys>
    void pressOnly(const Keys& keys) {
        setOnly(pressed_, keys);
    }
    void holdOnly(std::initializer_list<std::uint32_t> keys) { setOnly(held_, keys); }
    void pressOnly(std::initializer_list<std::uint32_t> keys) { setOnly(pressed_, keys); }
    void endFrame();

    // The queries made, in order, since the last clearQueries().
    Queries queries() const;
    std::vector<std::uint32_t> pressedQueries() const;
    void clearQueries();

    int afterLightWindowCalls() const;
    // Called on each call of slot 65, on the caller's thread, after it was counted.
    void watchAfterLightWindow(std::function<void()> watcher);

    struct Object {
        host::EffectRuntime runtime; // first: the add-on reads the table pointer from the object's start
        StandInRuntime* owner;
    };

private:
    static bool isKeyDown(host::EffectRuntime* runtime, std::uint32_t keyCode);
    static bool isKeyPressed(host::EffectRuntime* runtime, std::uint32_t keyCode);
    static void afterLightWindow(host::EffectRuntime* runtime);
    static StandInRuntime& ownerOf(host::EffectRuntime* runtime);
    bool answer(Query query, std::uint32_t keyCode);

    template <typename Keys>
    void setOnly(std::array<bool, 256>& state, const Keys& keys) {
        std::lock_guard guard(mutex_);
        state.fill(false);
        for (const std::uint32_t keyCode : keys) {
            if (keyCode < state.size()) {
                state[keyCode] = true;
            }
        }
    }

    Object object_;
    mutable std::mutex mutex_; // the sandbox's window thread sets keys while the render thread asks
    std::array<bool, 256> held_{};
    std::array<bool, 256> pressed_{};
    Queries queries_;
    int afterLightWindowCalls_ = 0;
    std::function<void()> afterLightWindowWatcher_;
};

} // namespace sandbox
