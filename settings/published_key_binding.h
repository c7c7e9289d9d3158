#pragma once

// A shortcut (the toggle shortcut, the lights-off key) as the start-up thread writes it and the render thread
// reads it: the four key fields in one atomic word for the per-frame test, the whole binding (with its text)
// behind a lock for the settings page.

#include "platform/locked_value.h"
#include "settings/key_binding.h"

#include <atomic>
#include <cstdint>

namespace SolmaraAddon {

class PublishedKeyBinding {
public:
    KeyBinding get() const;
    void set(const KeyBinding& binding);

    // The binding's per-frame test, without copying its text.
    bool isTriggered(host::EffectRuntime* runtime) const;
    // The same for a shortcut that may have no key: never used while it has none.
    bool isTriggeredWithAKey(host::EffectRuntime* runtime) const;

private:
    KeyBinding publishedFields() const;

    platform::LockedValue<KeyBinding> binding_; // all zero with an empty text until start-up sets it
    std::atomic<std::uint32_t> packed_{0};
};

} // namespace SolmaraAddon
