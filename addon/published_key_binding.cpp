/*
 * Holds a shortcut twice: whole behind a lock for get and set, and packed into one atomic word
 * that isTriggered tests without locking.
 */
#include "addon/published_key_binding.h"

#include "settings/settings_store.h"

#include <mutex>

namespace SolmaraAddon {

KeyBinding PublishedKeyBinding::get() const {
    std::lock_guard guard(lock_);
    return binding_;
}

void PublishedKeyBinding::set(const KeyBinding& binding) {
    std::lock_guard guard(lock_);
    binding_ = binding;
    // Stored under the lock, so racing setters cannot leave the word and the binding from
    // different calls.
    packed_.store(packToggleKey(binding), std::memory_order_release);
}

bool PublishedKeyBinding::isTriggered(host::EffectRuntime* runtime) const {
    const std::uint32_t packed = packed_.load(std::memory_order_acquire);
    KeyBinding fields; // the four fields only: the test never reads the text
    unpackToggleKeyFields(packed, fields);
    return fields.isTriggered(runtime);
}

} // namespace SolmaraAddon
