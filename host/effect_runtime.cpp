/*
 * Forwards both key queries to the host through the runtime's virtual table, keeping no state.
 */
#include "host/effect_runtime.h"

#include "platform/virtual_slot.h"

namespace host {

bool isKeyDown(EffectRuntime* runtime, std::uint32_t keyCode) {
    // Table entries are untyped pointers, so KeyQuery must match the host's signature for this
    // slot.
    return platform::callSlot<runtimeSlot::isKeyDown, KeyQuery>(runtime, keyCode);
}

bool isKeyPressed(EffectRuntime* runtime, std::uint32_t keyCode) {
    return platform::callSlot<runtimeSlot::isKeyPressed, KeyQuery>(runtime, keyCode);
}

} // namespace host
