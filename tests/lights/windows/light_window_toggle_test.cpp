// The toggle key's part of the per-frame update; the game is not started, so nothing else happens.

#include "addon/addon_globals.h"
#include "addon/event_handlers.h"
#include "addon/solmara_manager.h"
#include "lights/windows/light_list_window.h"
#include "sandbox/standins/host/stand_in_runtime.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using SolmaraAddon::showLightWindow;

// Presents frames with a scripted keyboard and checks when showLightWindow flips. bind() stores
// F3, with or without Ctrl, in the shared solmaraManager, and frame() sets the key's state and
// then calls onPresent, which acts on both. Each test expects the window to be hidden at its
// start.
constexpr std::uint32_t f3 = 0x72;

class TheToggleKey : public addon_testing::AddonGlobalsTest {
protected:
    void bind(bool ctrl) {
        SolmaraAddon::KeyBinding binding;
        binding.keyCode = static_cast<std::uint8_t>(f3);
        binding.ctrl = ctrl;
        binding.updateText();
        SolmaraAddon::solmaraManager.toggleBinding.set(binding);
    }

    // One presented frame in which F3 is pressed now, held from before, or neither.
    void frame(bool pressedNow, bool held) {
        keyboard.endFrame();
        keyboard.setPressed(f3, pressedNow);
        // A key pressed in this frame also counts as held, whatever the caller passes. The frames
        // after it pass only `held`, and these must not flip the window again.
        keyboard.setHeld(f3, pressedNow || held);
        SolmaraAddon::onPresent(keyboard.runtime());
    }

    sandbox::StandInRuntime keyboard;
};

TEST_F(TheToggleKey, FlipsTheLightWindowOncePerPress) {
    bind(false);
    frame(true, true);
    EXPECT_TRUE(showLightWindow);
    frame(false, true); // still held
    frame(false, true);
    EXPECT_TRUE(showLightWindow);
    frame(false, false); // released
    frame(true, true);
    EXPECT_FALSE(showLightWindow);
}

TEST_F(TheToggleKey, DoesNothingWithoutTheModifierTheShortcutNeeds) {
    bind(true);
    frame(true, true);
    EXPECT_FALSE(showLightWindow);
    // Ctrl is set by hand and onPresent called directly, since frame() handles F3 alone and would
    // first end the keyboard's frame.
    keyboard.setHeld(SolmaraAddon::modifierKey::ctrl, true);
    keyboard.setPressed(f3, true);
    SolmaraAddon::onPresent(keyboard.runtime());
    EXPECT_TRUE(showLightWindow);
}

TEST_F(TheToggleKey, DoesNothingBeforeStartUpHasSetTheShortcut) {
    frame(true, true);
    EXPECT_FALSE(showLightWindow);
}

TEST_F(TheToggleKey, DoesNothingWithoutARuntime) {
    bind(false);
    SolmaraAddon::onPresent(nullptr);
    EXPECT_FALSE(showLightWindow);
}

} // namespace
