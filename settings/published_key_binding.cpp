/*
 * Serves a shortcut from two copies: get returns the locked one, while the trigger tests rebuild a
 * temporary binding from the atomic word that set also stores.
 */
#include "settings/published_key_binding.h"

#include "settings/settings_store.h"

namespace SolmaraAddon {

KeyBinding PublishedKeyBinding::get() const {
    return binding_.get();
}

void PublishedKeyBinding::set(const KeyBinding& binding) {
    binding_.set(binding, [&] { packed_.store(packToggleKey(binding), std::memory_order_release); });
}

KeyBinding PublishedKeyBinding::publishedFields() const {
    KeyBinding fields; // the four fields only: the test never reads the text
    // A single load, so the key and its modifiers come from the same set call.
    unpackToggleKeyFields(packed_.load(std::memory_order_acquire), fields);
    return fields;
}

bool PublishedKeyBinding::isTriggered(host::EffectRuntime* runtime) const {
    return publishedFields().isTriggered(runtime);
}

bool PublishedKeyBinding::isTriggeredWithAKey(host::EffectRuntime* runtime) const {
    const KeyBinding fields = publishedFields();
    // Until the first set the word is 0, which unpacks to key code 0 and gives false here.
    return fields.keyCode != 0 && fields.isTriggered(runtime);
}

} // namespace SolmaraAddon
