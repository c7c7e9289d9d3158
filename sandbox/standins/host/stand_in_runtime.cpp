/*
 * Answers an add-on's calls through a table of function pointers, as if they were virtual calls on
 * an effect runtime. Each entry receives only the EffectRuntime pointer, gets from it to the
 * owning StandInRuntime, and reads or records state there under mutex_. Tests set keys through the
 * setters, and endFrame() ends the presses but leaves held keys down.
 */
#include "sandbox/standins/host/stand_in_runtime.h"
#include "platform/function_address.h"

#include <cstddef>
#include <type_traits>

namespace sandbox {
namespace {

// Slot 65 is the highest one filled, which makes 66 entries.
constexpr std::size_t tableSize = host::runtimeSlot::afterLightWindow + 1;

} // namespace

static_assert(std::is_standard_layout_v<StandInRuntime::Object>);
// ownerOf() casts the runtime pointer back to its Object, which holds only while runtime sits at
// offset 0 of a standard-layout type.
static_assert(offsetof(StandInRuntime::Object, runtime) == 0);

StandInRuntime& StandInRuntime::ownerOf(host::EffectRuntime* runtime) {
    return *reinterpret_cast<Object*>(runtime)->owner;
}

bool StandInRuntime::answer(Query query, std::uint32_t keyCode) {
    std::lock_guard guard(mutex_);
    // Recorded before the range check, so a query for code 300 is listed too, though it answers
    // false because the state covers 0 to 255.
    queries_.emplace_back(query, keyCode);
    const std::array<bool, 256>& state = query == Query::Down ? held_ : pressed_;
    return keyCode < state.size() && state[keyCode];
}

bool StandInRuntime::isKeyDown(host::EffectRuntime* runtime, std::uint32_t keyCode) {
    return ownerOf(runtime).answer(Query::Down, keyCode);
}

bool StandInRuntime::isKeyPressed(host::EffectRuntime* runtime, std::uint32_t keyCode) {
    return ownerOf(runtime).answer(Query::Pressed, keyCode);
}

void StandInRuntime::afterLightWindow(host::EffectRuntime* runtime) {
    StandInRuntime& self = ownerOf(runtime);
    std::function<void()> watcher;
    {
        std::lock_guard guard(self.mutex_);
        ++self.afterLightWindowCalls_;
        // The watcher is copied and called after the lock ends, so it may itself query this
        // runtime or replace the watcher.
        watcher = self.afterLightWindowWatcher_;
    }
    if (watcher) {
        watcher();
    }
}

namespace {

// One table for every stand-in runtime; slots the add-on must not call stay null, so a stray call fails.
struct Table {
    std::array<void*, tableSize> slots{};
    template <typename Function>
    void set(std::size_t slot, Function* function) {
        slots[slot] = platform::functionAddress(function);
    }
};

} // namespace

// object_ points back to this instance, which is why the class can't be copied.
StandInRuntime::StandInRuntime() : object_{{nullptr}, this} {
    // Static because the vtable pointer set below must stay valid after the constructor returns;
    // sharing it works since the entries find their instance through their argument.
    static Table table = [] {
        Table t;
        t.set(host::runtimeSlot::isKeyDown, &StandInRuntime::isKeyDown);
        t.set(host::runtimeSlot::isKeyPressed, &StandInRuntime::isKeyPressed);
        t.set(host::runtimeSlot::afterLightWindow, &StandInRuntime::afterLightWindow);
        return t;
    }();
    object_.runtime.vtable = table.slots.data();
}

void StandInRuntime::setHeld(std::uint32_t keyCode, bool held) {
    std::lock_guard guard(mutex_);
    // Codes past the array are ignored.
    if (keyCode < held_.size()) {
        held_[keyCode] = held;
    }
}

void StandInRuntime::setPressed(std::uint32_t keyCode, bool pressed) {
    std::lock_guard guard(mutex_);
    if (keyCode < pressed_.size()) {
        pressed_[keyCode] = pressed;
    }
}

void StandInRuntime::endFrame() {
    std::lock_guard guard(mutex_);
    pressed_.fill(false);
}

StandInRuntime::Queries StandInRuntime::queries() const {
    std::lock_guard guard(mutex_);
    return queries_;
}

std::vector<std::uint32_t> StandInRuntime::pressedQueries() const {
    std::lock_guard guard(mutex_);
    std::vector<std::uint32_t> codes;
    for (const auto& [query, keyCode] : queries_) {
        if (query == Query::Pressed) {
            codes.push_back(keyCode);
        }
    }
    return codes;
}

void StandInRuntime::clearQueries() {
    std::lock_guard guard(mutex_);
    queries_.clear();
}

int StandInRuntime::afterLightWindowCalls() const {
    std::lock_guard guard(mutex_);
    return afterLightWindowCalls_;
}

void StandInRuntime::watchAfterLightWindow(std::function<void()> watcher) {
    std::lock_guard guard(mutex_);
    afterLightWindowWatcher_ = std::move(watcher);
}

} // namespace sandbox
