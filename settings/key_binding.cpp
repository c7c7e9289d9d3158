#include "settings/key_binding.h"

#include "settings/key_names.h"

namespace SolmaraAddon {
namespace {

// Codes 1 to 6 are the mouse buttons and Cancel: they are never taken as the shortcut's key.
constexpr std::uint32_t firstCapturedCode = 7;
constexpr std::uint32_t lastCapturedCode = 255;

bool isModifierCode(std::uint32_t code) {
    return code == modifierKey::shift || code == modifierKey::ctrl || code == modifierKey::alt;
}

} // namespace

bool isCapturedKeyCode(std::uint8_t code) noexcept {
    return code >= firstCapturedCode && !isModifierCode(code);
}

bool firesOn(const KeyBinding& shortcut, const KeyBinding& keys) noexcept {
    return shortcut.keyCode == keys.keyCode && (!shortcut.alt || keys.alt) && (!shortcut.ctrl || keys.ctrl) &&
           (!shortcut.shift || keys.shift);
}

void KeyBinding::clearKeys() {
    keyCode = 0;
    shift = false;
    alt = false;
    ctrl = false;
}

void KeyBinding::updateText() {
    if (keyCode == 0 && !shift && !alt && !ctrl) {
        text = "Press a key";
        return;
    }
    text.clear();
    if (alt) {
        text += "Alt + ";
    }
    if (ctrl) {
        text += "Ctrl + ";
    }
    if (shift) {
        text += "Shift + ";
    }
    if (keyCode != 0) {
        text += keyNames[keyCode];
    }
}

bool KeyBinding::isTriggered(host::EffectRuntime* runtime) const {
    // An edge, so holding the key fires once. Each required modifier is asked even when the result is
    // already false; modifiers that are not required are not looked at.
    if (runtime == nullptr) {
        return false; // no host to ask
    }
    bool result = host::isKeyPressed(runtime, keyCode);
    if (alt) {
        const bool held = host::isKeyDown(runtime, modifierKey::alt);
        result = result && held;
    }
    if (shift) {
        const bool held = host::isKeyDown(runtime, modifierKey::shift);
        result = result && held;
    }
    if (ctrl) {
        const bool held = host::isKeyDown(runtime, modifierKey::ctrl);
        result = result && held;
    }
    return result;
}

void KeyBinding::captureHeldKey(host::EffectRuntime* runtime) {
    // The scan does not stop at the first held key, so the highest code wins. With nothing held the key of
    // an earlier frame stays: letting go does not undo the capture.
    for (std::uint32_t code = firstCapturedCode; runtime != nullptr && code <= lastCapturedCode; ++code) {
        if (isModifierCode(code) || !host::isKeyDown(runtime, code)) {
            continue;
        }
        keyCode = static_cast<std::uint8_t>(code);
        alt = host::isKeyDown(runtime, modifierKey::alt);
        ctrl = host::isKeyDown(runtime, modifierKey::ctrl);
        shift = host::isKeyDown(runtime, modifierKey::shift);
    }
    updateText();
}

} // namespace SolmaraAddon
