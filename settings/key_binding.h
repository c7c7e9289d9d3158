#pragma once

#include "host/effect_runtime.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace SolmaraAddon {

// Virtual-key codes of the modifiers. They are always asked through these generic codes, never through the
// left/right specific ones.
namespace modifierKey {
inline constexpr std::uint32_t shift = 16;
inline constexpr std::uint32_t ctrl = 17;
inline constexpr std::uint32_t alt = 18;
} // namespace modifierKey

// A keyboard shortcut: a key and the modifiers that must be held with it, and the text it is shown by.
struct KeyBinding {
    std::uint8_t keyCode = 0; // Windows virtual-key code; 0 is no key
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
    std::string text; // rebuilt by updateText after every change of the fields above

    // Clears the key and the three modifiers together.
    void clearKeys();

    // "Press a key" when all four fields are clear, else "Alt + ", "Ctrl + ", "Shift + " for the modifiers
    // that are set, followed by the key's name.
    void updateText();

    // Whether the shortcut was used in this frame: the key went down now and every required modifier is held.
    // Without a runtime nothing was used.
    bool isTriggered(host::EffectRuntime* runtime) const;

    // One frame of capturing a new shortcut: the highest held key from code 7 upwards (the modifiers
    // themselves excluded) becomes the key, together with the modifiers held at that moment. Without a
    // runtime nothing is held.
    void captureHeldKey(host::EffectRuntime* runtime);
};

// Whether a capture can take the code as a shortcut's key: no mouse button, no Cancel, no modifier on its
// own.
bool isCapturedKeyCode(std::uint8_t code) noexcept;

// Whether `shortcut`'s per-frame test fires when `keys` is used: the same key, with at least the modifiers
// the shortcut requires (it does not look at the others, so F3 fires on Ctrl + F3 too).
bool firesOn(const KeyBinding& shortcut, const KeyBinding& keys) noexcept;

// The four one-byte fields lie together in this order, so the whole shortcut can be cleared at once.
static_assert(std::is_standard_layout_v<KeyBinding>);
static_assert(sizeof(bool) == 1);
static_assert(offsetof(KeyBinding, keyCode) == 0);
static_assert(offsetof(KeyBinding, shift) == 1);
static_assert(offsetof(KeyBinding, alt) == 2);
static_assert(offsetof(KeyBinding, ctrl) == 3);
static_assert(offsetof(KeyBinding, text) > offsetof(KeyBinding, ctrl));

} // namespace SolmaraAddon
