/*
 * Keeps a shortcut as a whole binding under a lock and as a packed word that the trigger tests
 * read without locking.
 */
#include "settings/published_key_binding.h"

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
    // Stored while the lock is held, so that two overlapping calls cannot leave the word and the
    // binding from different shortcuts.
    packed_.store(packToggleKey(binding), std::memory_order_release);
}

KeyBinding PublishedKeyBinding::publishedFields() const {
    KeyBinding fields; // the four fields only: the test never reads the text
    unpackToggleKeyFields(packed_.load(std::memory_order_acquire), fields);
    return fields;
}

bool PublishedKeyBinding::isTriggered(host::EffectRuntime* runtime) const {
    return publishedFields().isTriggered(runtime);
}

bool PublishedKeyBinding::isTriggeredWithAKey(host::EffectRuntime* runtime) const {
    // One load serves both checks, so key and modifiers belong together.
    const KeyBinding fields = publishedFields();
    return fields.keyCode != 0 && fields.isTriggered(runtime);
}

} // namespace SolmaraAddon
