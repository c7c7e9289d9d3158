/*
 * Checks how a shortcut capture ends. Each test feeds frames of held keys into a pending binding,
 * then calls finishCapture with OK or Cancel. It then looks at three results: the pending binding
 * is cleared, the toggle binding is either replaced or left alone, and the settings file is either
 * written or absent.
 */
#include "sandbox/standins/host/stand_in_runtime.h"
#include "settings/key_capture.h"
#include "settings/published_picture_settings.h"
#include "settings/settings_store.h"
#include "support/scratch_directory.h"
#include "support/settings_file_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace {

using namespace SolmaraAddon;
using testing_support::readBytes;
using testing_support::savedSettingsFile;
using testing_support::ScratchDirectory;

// One capture on the settings page: the toggle shortcut in force, the pending one and the flag.
class KeyCapture : public testing::Test {
protected:
    KeyCapture() { setDefaultToggleKey(toggleBinding); }

    // One frame of the capture: the set replaces whatever the host held before, so an empty set
    // means all keys are released.
    void captureFrame(std::set<std::uint32_t> held) {
        host.holdOnly(held);
        pendingBinding.captureHeldKey(host.runtime());
    }

    // Holds after OK and Cancel alike, so a later capture starts with no key, no modifiers and the
    // prompt text.
    void expectPendingCleared() {
        EXPECT_FALSE(capturing);
        EXPECT_EQ(pendingBinding.keyCode, 0);
        EXPECT_FALSE(pendingBinding.alt || pendingBinding.ctrl || pendingBinding.shift);
        EXPECT_EQ(pendingBinding.text, "Press a key");
    }

    ScratchDirectory scratch;
    sandbox::StandInRuntime host;
    KeyBinding toggleBinding;
    KeyBinding pendingBinding;
    bool capturing = true;
};

TEST_F(KeyCapture, OkWithoutAKeyChangesAndStoresNothing) {
    captureFrame({});
    finishCapture(true, capturing, pendingBinding, toggleBinding);
    expectPendingCleared();
    EXPECT_EQ(toggleBinding.keyCode, defaultToggleKeyCode);
    EXPECT_EQ(toggleBinding.text, "F3");
    EXPECT_FALSE(std::filesystem::exists(settingsFileName));
}

TEST_F(KeyCapture, CancelAfterAKeyWasCapturedChangesAndStoresNothing) {
    captureFrame({0x41, 17});
    // Proves that there was something to cancel; without a captured key the checks below would
    // pass for the wrong reason.
    ASSERT_EQ(pendingBinding.text, "Ctrl + A");
    finishCapture(false, capturing, pendingBinding, toggleBinding);
    expectPendingCleared();
    EXPECT_EQ(toggleBinding.keyCode, defaultToggleKeyCode);
    EXPECT_FALSE(toggleBinding.ctrl);
    EXPECT_EQ(toggleBinding.text, "F3");
    EXPECT_FALSE(std::filesystem::exists(settingsFileName));
}

TEST_F(KeyCapture, OkWithAKeyMakesItTheToggleShortcutAndWritesItToTheSettingsFile) {
    captureFrame({0xC0, 18});
    captureFrame({}); // letting go keeps the capture
    finishCapture(true, capturing, pendingBinding, toggleBinding);
    expectPendingCleared();
    EXPECT_EQ(toggleBinding.keyCode, 0xC0);
    EXPECT_TRUE(toggleBinding.alt);
    EXPECT_FALSE(toggleBinding.ctrl || toggleBinding.shift);
    EXPECT_EQ(toggleBinding.text, "Alt + OEM ~");
    // The stored number has the key code in its top byte and Alt as 0x10000: 0xC0010000 is
    // 3221291008.
    EXPECT_EQ(readBytes(settingsFileName), savedSettingsFile("3221291008"));
}

TEST_F(KeyCapture, OkStoresThePictureSettingsInForceBesideTheShortcut) {
    pictureSettings.set(PictureSettings{false, 47.5f, FieldOfViewAxis::horizontal});
    captureFrame({0x74});
    finishCapture(true, capturing, pendingBinding, toggleBinding);
    // These settings outlive the fixture, so the defaults go back for later tests; the file was
    // already written by finishCapture. Its ToggleKey, 1946157056, is 0x74000000, key 0x74 without
    // modifiers.
    pictureSettings.set(PictureSettings{});
    EXPECT_EQ(readBytes(settingsFileName),
              "ToggleKey=1946157056\r\nShowLightsInPicture=0\r\n"
              "FieldOfView=47.5\r\nFieldOfViewSpans=Horizontal\r\nShowWhatLightsReach=0\r\nConeAngles=Full "
              "opening\r\n");
}

TEST_F(KeyCapture, OkOutsideACaptureCommitsNothing) {
    captureFrame({0x41});
    // The key is already pending when the flag drops, so the flag alone makes OK discard it.
    capturing = false;
    finishCapture(true, capturing, pendingBinding, toggleBinding);
    expectPendingCleared();
    EXPECT_EQ(toggleBinding.text, "F3");
    EXPECT_FALSE(std::filesystem::exists(settingsFileName));
}

} // namespace
