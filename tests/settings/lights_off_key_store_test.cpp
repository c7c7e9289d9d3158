// The lights-off key in the settings file: none until one is chosen, then its line after ToggleKey's, which
// stays as it was; loaded as the toggle shortcut is, with no default; kept by both captures' saves.

#include "memory/log_capture.h"
#include "sandbox/standins/host/stand_in_runtime.h"
#include "settings/key_capture.h"
#include "settings/lights_off_key.h"
#include "settings/published_picture_settings.h"
#include "settings/settings_store.h"
#include "support/scratch_directory.h"
#include "support/settings_file_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

namespace {

using namespace SolmaraAddon;
using testing_support::readBytes;
using testing_support::savedSettingsFile;
using testing_support::ScratchDirectory;
using testing_support::writeBytes;

// Sets the fields first and the text last, since updateText derives the text from them and
// isSameShortcut compares both. shortcut(0x4C, false, true), for example, packs to 0x4C000100,
// which is 1275068672 in the file, and reads "Ctrl + L".
KeyBinding shortcut(std::uint8_t keyCode, bool alt = false, bool ctrl = false, bool shift = false) {
    KeyBinding result;
    result.keyCode = keyCode;
    result.alt = alt;
    result.ctrl = ctrl;
    result.shift = shift;
    result.updateText();
    return result;
}

// The shortcut in force before each load, 1912602624 when packed. Cases whose file has no
// ToggleKey line expect exactly this one back.
KeyBinding f3() {
    KeyBinding result;
    setDefaultToggleKey(result);
    return result;
}

// Runs updateText even though nothing is held, because the comparison includes the text.
KeyBinding noKey() {
    KeyBinding result;
    result.updateText();
    return result;
}

testing::AssertionResult isSameShortcut(const KeyBinding& actual, const KeyBinding& expected) {
    // The packed number covers key code, Alt, Ctrl and Shift in one comparison. The text is a
    // stored copy, so it needs a check of its own: it could lag behind the keys.
    if (packToggleKey(actual) != packToggleKey(expected) || actual.text != expected.text) {
        return testing::AssertionFailure()
               << "0x" << std::hex << packToggleKey(actual) << " \"" << actual.text << "\", not 0x"
               << packToggleKey(expected) << " \"" << expected.text << "\"";
    }
    return testing::AssertionSuccess();
}

// The settings file lies in the working directory; loading one prints the file class's reports.
class LightsOffKeyFile : public testing::Test {
protected:
    // Only one capture of standard output may be open at a time, so TearDown has to end this one
    // before the next test's SetUp starts another.
    void SetUp() override { testing::internal::CaptureStdout(); }
    void TearDown() override {
        testing::internal::GetCapturedStdout();
        // These two objects outlive the test. A lights-off key left in lightsOffBinding would turn
        // up in the file that a later test's finishCapture saves.
        lightsOffBinding.set(KeyBinding{});
        pictureSettings.set(PictureSettings{});
    }

    // Loads as start-up does; the toggle shortcut loaded beside it goes into `toggle`.
    static KeyBinding loaded(KeyBinding& toggle) {
        // The default goes in before the load, so a file without a usable ToggleKey leaves F3 in
        // force.
        toggle = f3();
        PictureSettings picture;
        // No case expects Alt + A, so a load that left this argument untouched would fail
        // everywhere, also where no key is expected.
        KeyBinding lightsOff = shortcut(0x41, true); // whatever it held: the file decides
        loadSettings(toggle, picture, lightsOff);
        return lightsOff;
    }

    ScratchDirectory scratch;
};

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The file's bytes are written exactly as given; the two bindings are what the load must leave
// behind.
struct LoadCase {
    const char* name;
    std::string onDisk;
    KeyBinding lightsOff;
    KeyBinding toggle;
};

// GoogleTest finds this by argument type and prints the name in its messages instead of the
// struct's raw bytes.
void PrintTo(const LoadCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class LightsOffKeyLoad : public LightsOffKeyFile, public testing::WithParamInterface<LoadCase> {};

TEST_P(LightsOffKeyLoad, GivesThisKeyBesideTheToggleShortcut) {
    writeBytes(settingsFileName, GetParam().onDisk);
    KeyBinding toggle;
    // The call fills `toggle` as a side effect, so this check has to come before the one on the
    // toggle shortcut.
    EXPECT_TRUE(isSameShortcut(loaded(toggle), GetParam().lightsOff));
    EXPECT_TRUE(isSameShortcut(toggle, GetParam().toggle));
}

// The numbers are packed bindings in decimal, with the key code in the top byte, then Alt, Ctrl
// and Shift. So 33554688 is 0x02000100, the right mouse button with Ctrl, while 268435456 is
// 0x10000000, the Shift key itself as key code, unlike 1, which is the Shift modifier without a
// key. With the same key code, F3 and Shift + F3 exclude each other in either order, but Ctrl + F3
// and Shift + F3 may stand side by side, as neither fires while only the other's modifiers are
// held.
INSTANTIATE_TEST_SUITE_P(
    Files, LightsOffKeyLoad,
    testing::Values(
        LoadCase{"AFileWithoutItHasNone", "ToggleKey=1946157313\r\n", noKey(),
                 shortcut(0x74, false, true, true)},
        LoadCase{"L", "ToggleKey=1912602624\r\nLightsOffKey=1275068416\r\n", shortcut(0x4C), f3()},
        LoadCase{"CtrlLBeforeTheToggleKey", "LightsOffKey=1275068672\r\nToggleKey=1946157313\r\n",
                 shortcut(0x4C, false, true), shortcut(0x74, false, true, true)},
        LoadCase{"AltOemTildeAboveTheSignedRange", "LightsOffKey=3221291008\r\n", shortcut(0xC0, true), f3()},
        LoadCase{"OtherCaseAndBlanks", "lightsoffkey = 1275068416\n", shortcut(0x4C), f3()},
        // The capture's rules: what it never takes is no key.
        LoadCase{"AltWithoutAKeyIsNone", "LightsOffKey=65536\r\n", noKey(), f3()},
        LoadCase{"ShiftWithoutAKeyIsNone", "LightsOffKey=1\r\n", noKey(), f3()},
        LoadCase{"LeftMouseIsNone", "ToggleKey=1912602624\r\nLightsOffKey=16777216\r\n", noKey(), f3()},
        LoadCase{"RightMouseWithCtrlIsNone", "LightsOffKey=33554688\r\n", noKey(), f3()},
        LoadCase{"CancelIsNone", "LightsOffKey=50331648\r\n", noKey(), f3()},
        LoadCase{"ShiftAloneIsNone", "LightsOffKey=268435456\r\n", noKey(), f3()},
        // Nor a key that would fire together with the toggle shortcut; F3 beside another one is a key.
        LoadCase{"F3BesideF3IsNone", "LightsOffKey=1912602624\r\n", noKey(), f3()},
        LoadCase{"ShiftF3BesideF3IsNone", "ToggleKey=1912602624\r\nLightsOffKey=1912602625\r\n", noKey(),
                 f3()},
        LoadCase{"F3BesideShiftF3IsNone", "ToggleKey=1912602625\r\nLightsOffKey=1912602624\r\n", noKey(),
                 shortcut(0x72, false, false, true)},
        LoadCase{"F3BesideF4", "ToggleKey=1929379840\r\nLightsOffKey=1912602624\r\n", shortcut(0x72),
                 shortcut(0x73)},
        LoadCase{"CtrlF3BesideShiftF3", "ToggleKey=1912602625\r\nLightsOffKey=1912602880\r\n",
                 shortcut(0x72, false, true), shortcut(0x72, false, false, true)},
        LoadCase{"ZeroIsNone", "LightsOffKey=0\r\n", noKey(), f3()},
        LoadCase{"MinusOneIsNone", "LightsOffKey=-1\r\n", noKey(), f3()},
        LoadCase{"NoValueIsNone", "LightsOffKey=\r\n", noKey(), f3()},
        LoadCase{"TextIsNone", "LightsOffKey=L\r\n", noKey(), f3()},
        LoadCase{"InANamedSectionItIsNotSeen", "[Main]\r\nLightsOffKey=1275068416\r\n", noKey(), f3()}),
    [](const testing::TestParamInfo<LoadCase>& testCase) { return std::string(testCase.param.name); });

// The binding passed in holds Alt + A, so a missing file must clear it and not merely skip it. The
// load must not create the file either.
TEST_F(LightsOffKeyFile, WithoutAFileThereIsNone) {
    KeyBinding toggle;
    EXPECT_TRUE(isSameShortcut(loaded(toggle), noKey()));
    EXPECT_FALSE(std::filesystem::exists(settingsFileName));
}

TEST_F(LightsOffKeyFile, IsSavedAfterTheToggleKeysLineOnlyOnceThereIsOne) {
    saveSettings(shortcut(0x74, false, true, true), PictureSettings{}, noKey());
    EXPECT_EQ(readBytes(settingsFileName), savedSettingsFile("1946157313")); // as before there was one

    // The second save replaces the first file whole, now with the extra line directly below
    // ToggleKey and the picture settings unchanged after it.
    saveSettings(shortcut(0x74, false, true, true), PictureSettings{}, shortcut(0x4C, false, true));
    EXPECT_EQ(readBytes(settingsFileName),
              "ToggleKey=1946157313\r\nLightsOffKey=1275068672\r\n"
              "ShowLightsInPicture=1\r\nFieldOfView=60\r\nFieldOfViewSpans=Vertical\r\n"
              "ShowWhatLightsReach=0\r\nConeAngles=Full opening\r\n");
}

class LightsOffKeyRoundTrip : public LightsOffKeyFile, public testing::WithParamInterface<KeyBinding> {};

TEST_P(LightsOffKeyRoundTrip, LoadsBackTheSavedKeyAndTheToggleShortcutBesideIt) {
    // Shift + Space shares its key code with none of the saved keys, so the rule against two
    // shortcuts firing together cannot refuse one of them on loading.
    const KeyBinding toggle = shortcut(0x20, false, false, true);
    saveSettings(toggle, PictureSettings{}, GetParam());
    KeyBinding toggleLoaded;
    EXPECT_TRUE(isSameShortcut(loaded(toggleLoaded), GetParam()));
    EXPECT_TRUE(isSameShortcut(toggleLoaded, toggle));
}

// Key codes from 0x80 up set the top bit of the packed number: 0x80 alone is 2147483648, one more
// than a signed 32-bit number holds. The empty binding checks that a file saved without the line
// loads as no key.
INSTANTIATE_TEST_SUITE_P(Keys, LightsOffKeyRoundTrip,
                         testing::Values(noKey(), shortcut(0x4C), shortcut(0xC0, true), shortcut(0x80),
                                         shortcut(0xFF, true, true, true), shortcut(0x72, false, true)));

// A value the loader refuses is said in the log, with the value as the file has it.
TEST(ALightsOffKeyTheLoaderRefuses, IsNamedInTheLogWithWhy) {
    memory_testing::LogCapture log; // the working directory from here on
    testing::internal::CaptureStdout();
    // 16777216 is 0x01000000, key code 1 without modifiers, which the log names Left Mouse.
    writeBytes(settingsFileName, "ToggleKey=1912602624\r\nLightsOffKey=16777216\r\n");
    KeyBinding toggle = f3();
    PictureSettings picture;
    KeyBinding lightsOff;
    loadSettings(toggle, picture, lightsOff);
    // 1912602625 is 0x72000001, Shift + F3, refused for the other reason: its key code is that of
    // the toggle shortcut F3.
    writeBytes(settingsFileName, "ToggleKey=1912602624\r\nLightsOffKey=1912602625\r\n");
    loadSettings(toggle, picture, lightsOff);
    // Ends the capture before the checks, so that their failure messages reach the console.
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(isSameShortcut(lightsOff, noKey()));
    // ElementsAre wants exactly these two lines in this order, so an additional log line fails the
    // test as well.
    EXPECT_THAT(log.lines(),
                testing::ElementsAre(
                    memory_testing::infoLine("LightsOffKey=16777216 in SolmaraAddon.ini: Left Mouse "
                                             "cannot be the lights-off key: mouse buttons and "
                                             "modifiers alone never are. There is no lights-off key."),
                    memory_testing::infoLine("LightsOffKey=1912602625 in SolmaraAddon.ini: Shift + F3 "
                                             "and the key shortcut F3 would fire together; choose "
                                             "another lights-off key. There is no lights-off key.")));
}

TEST(TheLightsOffKeysText, IsNoneWithoutAKeyOrModifierAndTheShortcutsOwnOtherwise) {
    EXPECT_EQ(lightsOffKeyText(KeyBinding{}), "None");
    EXPECT_EQ(lightsOffKeyText(noKey()), "None");
    EXPECT_EQ(lightsOffKeyText(shortcut(0x4C, false, true)), "Ctrl + L");
    // A modifier without a key is not "None": the text keeps the modifier and the separator, with
    // nothing after it.
    EXPECT_EQ(lightsOffKeyText(shortcut(0, true)), "Alt + ");
}

// The captures' ends, as the settings page calls them.
class LightsOffKeyCapture : public LightsOffKeyFile {
protected:
    // Plays one frame. holdOnly replaces the set of held keys, so an empty set means that
    // everything was let go.
    void captureFrame(std::set<std::uint32_t> held) {
        host.holdOnly(held);
        pending.captureHeldKey(host.runtime());
    }

    // The state a capture works on from frame to frame. `capturing` starts true, as if the capture
    // had just been opened; the finishing call sets it to false.
    sandbox::StandInRuntime host;
    KeyBinding toggle = f3();
    KeyBinding lightsOff = noKey();
    KeyBinding pending;
    bool capturing = true;
};

TEST_F(LightsOffKeyCapture, OkWithAKeyMakesItTheLightsOffKeyAndStoresItBesideTheShortcutInForce) {
    // 17 is the virtual key code of Ctrl, so this frame gives 0x4C with the Ctrl modifier, stored
    // below as 1275068672.
    captureFrame({0x4C, 17});
    captureFrame({}); // letting go keeps the capture
    EXPECT_EQ(finishLightsOffCapture(true, capturing, pending, lightsOff, toggle), "");
    EXPECT_FALSE(capturing);
    // The pending binding is back at its prompt, ready for the next capture.
    EXPECT_EQ(pending.text, "Press a key");
    EXPECT_TRUE(isSameShortcut(lightsOff, shortcut(0x4C, false, true)));
    EXPECT_TRUE(isSameShortcut(toggle, f3()));
    EXPECT_EQ(readBytes(settingsFileName),
              "ToggleKey=1912602624\r\nLightsOffKey=1275068672\r\n"
              "ShowLightsInPicture=1\r\nFieldOfView=60\r\nFieldOfViewSpans=Vertical\r\n"
              "ShowWhatLightsReach=0\r\nConeAngles=Full opening\r\n");
}

TEST_F(LightsOffKeyCapture, CancelOrOkWithoutAKeyChangesAndStoresNothing) {
    captureFrame({0x4C});
    EXPECT_EQ(finishLightsOffCapture(false, capturing, pending, lightsOff, toggle), "");
    EXPECT_TRUE(isSameShortcut(lightsOff, noKey()));
    // The cancel above ended the capture, so the second half has to open it again.
    capturing = true;
    captureFrame({0x01, 0x02, 16}); // mouse buttons and a modifier alone are never the key
    EXPECT_EQ(finishLightsOffCapture(true, capturing, pending, lightsOff, toggle), "");
    // Also shows that the L dropped by the cancel did not come back with this OK.
    EXPECT_TRUE(isSameShortcut(lightsOff, noKey()));
    EXPECT_FALSE(capturing);
    EXPECT_FALSE(std::filesystem::exists(settingsFileName));
}

TEST_F(LightsOffKeyCapture, ANewToggleShortcutIsStoredWithTheLightsOffKeyInForce) {
    // finishCapture is given no lights-off key and takes it from lightsOffBinding, so that must be
    // set first; the fixture's own `lightsOff` plays no part here. As a save replaces the whole
    // file, leaving the key out would lose its line.
    lightsOffBinding.set(shortcut(0x4C));
    captureFrame({0x74});
    finishCapture(true, capturing, pending, toggle);
    EXPECT_EQ(readBytes(settingsFileName),
              "ToggleKey=1946157056\r\nLightsOffKey=1275068416\r\n"
              "ShowLightsInPicture=1\r\nFieldOfView=60\r\nFieldOfViewSpans=Vertical\r\n"
              "ShowWhatLightsReach=0\r\nConeAngles=Full opening\r\n");
}

} // namespace
