// The lights-off key: none until one is chosen, then every light off and on again at its press as the light
// window's "Lights off" / "Lights on" does, by the toggle shortcut's rules; chosen on the settings page by
// the toggle shortcut's capture rules, stored and published.

#include "../lights/light_game_fixture.h"
#include "addon/event_handlers.h"
#include "addon/key_shortcut_capture.h"
#include "addon/solmara_manager.h"
#include "lights/history/light_history.h"
#include "lights/model/lights_off_look.h"
#include "lights/windows/light_list_window.h"
#include "sandbox/standins/host/stand_in_runtime.h"
#include "settings/key_capture.h"
#include "settings/lights_off_key.h"
#include "settings_page_fixture.h"
#include "support/settings_file_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using testing::Contains;
using testing::Not;
using testing_support::readBytes;

// Windows virtual-key codes; a letter's code is its capital's ASCII value, so L is 0x4C.
constexpr std::uint32_t keyL = 0x4C;
constexpr std::uint32_t keyF3 = 0x72;
constexpr std::uint32_t shiftKey = 16;
constexpr std::uint32_t ctrlKey = 17;
constexpr std::uint32_t altKey = 18;

// The text is a field of its own, worked out from the key and modifiers, so updateText() comes
// after they are set.
KeyBinding ctrlL() {
    KeyBinding binding;
    binding.keyCode = static_cast<std::uint8_t>(keyL);
    binding.ctrl = true;
    binding.updateText();
    return binding;
}

// Three lights with intensities 5, 6 and 7, the third already off. A test publishes a binding,
// sends presses through onPresent() and reads the outcome from the light list, with no overlay
// frame drawn in between.
class TheLightsOffKey : public lights_testing::LightsInTheGame {
protected:
    void SetUp() override {
        LightsInTheGame::SetUp();
        for (int i = 0; i < 3; ++i) {
            addLight()->intensity = 5.0f + static_cast<float>(i);
        }
        // A light that was off before the key's first press must still be off after its second, so
        // the look's "on" cannot simply switch on the whole list.
        toggleLight(lightList[2]); // one already off
        // Drops the calls made while setting up, so that a test counts just those its key presses
        // cause.
        game.clearCalls();
    }

    // One presented frame with these keys pressed now and held.
    void present(const std::vector<std::uint32_t>& pressed, const std::vector<std::uint32_t>& held = {}) {
        // Ends the previous frame first, so its presses do not count again. A key in "pressed" is
        // also put among the held ones, as a key going down is; a key in "held" alone is down
        // without a new press.
        keyboard.endFrame();
        keyboard.pressOnly(std::set<std::uint32_t>(pressed.begin(), pressed.end()));
        std::set<std::uint32_t> down(pressed.begin(), pressed.end());
        down.insert(held.begin(), held.end());
        keyboard.holdOnly(down);
        onPresent(keyboard.runtime());
    }

    std::vector<bool> switchedOff() const {
        std::vector<bool> off;
        for (const LightRecord& record : lightList) {
            off.push_back(record.switchedOff);
        }
        return off;
    }

    sandbox::StandInRuntime keyboard;
};

TEST_F(TheLightsOffKey, DoesNothingUntilOneIsChosenWhateverIsPressed) {
    // Key 0 is among them because an unset binding has key code 0 too and must not match it. Each
    // key is tried with all three modifiers and with none.
    for (const std::uint32_t key : {0u, keyL, keyF3, 0x01u}) {
        present({key}, {ctrlKey, altKey, shiftKey});
        present({key});
    }
    EXPECT_EQ(switchedOff(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(callsOf(sandbox::GameCallKind::setIntensity).empty());

    // Publishing an empty binding is a case of its own: it asks for no modifier, so a press of key
    // 0 would meet all its conditions if 0 were not taken as "no key".
    lightsOffBinding.set(KeyBinding{}); // as start-up publishes a file without one: no key, no modifiers
    present({0u});
    EXPECT_EQ(switchedOff(), (std::vector<bool>{false, false, true}));
}

TEST_F(TheLightsOffKey, SwitchesTheLightsOffOncePerPressWithItsModifiersAndBackOnAtTheNext) {
    lightsOffBinding.set(ctrlL());
    present({keyL}); // Ctrl is required
    EXPECT_EQ(switchedOff(), (std::vector<bool>{false, false, true}));

    // The first two lights go off and the third stays as it was, so all three now read as off.
    present({keyL}, {ctrlKey});
    EXPECT_EQ(switchedOff(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(lightsAreOffForALook());
    present({}, {keyL, ctrlKey}); // held: no second press
    present({}, {keyL, ctrlKey});
    EXPECT_TRUE(lightsAreOffForALook());

    showLightWindow = false;              // the key works with the window hidden
    present({keyL}, {ctrlKey, shiftKey}); // a modifier it does not need is not looked at
    // Back to the state before the first press: lights 1 and 2 have their 5 and 6 again, while the
    // third stays off and keeps its 7 as the saved intensity.
    EXPECT_EQ(switchedOff(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(lightList[0].component->intensity, 5.0f);
    EXPECT_EQ(lightList[1].component->intensity, 6.0f);
    EXPECT_EQ(lightList[2].savedIntensity, 7.0f);
    expectEveryCallAccepted();
    // Each press was one step of the history, as the button's is.
    EXPECT_EQ(lightHistory.nextUndo(), "switch on the lights after the look");
    // Two presses that fired make two steps. The press without Ctrl and the frames with the keys
    // merely held add none.
    EXPECT_EQ(lightHistory.undoCount(), 2u);
}

TEST_F(TheLightsOffKey, AndTheToggleShortcutWorkSideBySide) {
    KeyBinding f3;
    setDefaultToggleKey(f3);
    solmaraManager.toggleBinding.set(f3);
    lightsOffBinding.set(ctrlL());
    // The window starts hidden, so F3 shows it and leaves the lights alone; Ctrl + L then does the
    // reverse. Both bindings are read in the same presented frame.
    present({keyF3});
    EXPECT_TRUE(showLightWindow);
    EXPECT_FALSE(lightsAreOffForALook());
    present({keyL}, {ctrlKey});
    EXPECT_TRUE(showLightWindow);
    EXPECT_TRUE(lightsAreOffForALook());
}

// The toggle shortcut fires on its key whatever other modifiers are held, and so does the lights-off key.
// A lights-off key that would fire together with the toggle shortcut is refused at its capture, naming the
// toggle shortcut; one that is taken fires alone. Each case captures a key beside a toggle shortcut, then
// presses keys and sees what each press did.
struct Press {
    std::uint32_t key;
    std::vector<std::uint32_t> modifiers;
    const char* did; // "window", "lights", "both" or "nothing"
};

// One row of the table. The refusal text serves twice: it is the expected message, and whether it
// is empty tells if the capture should have ended.
struct BindingCase {
    // Also becomes the end of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    KeyBinding toggle;
    std::vector<std::uint32_t> captured; // held during the capture
    std::string refusal;                 // empty: taken
    // Played in order on the same state, so a press starts from what the one before it left.
    std::vector<Press> presses;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const BindingCase& bindings, std::ostream* out) {
    *out << bindings.name;
}

// The flags come in the order alt, ctrl, shift: binding(keyF3, false, false, true) is Shift + F3.
KeyBinding binding(std::uint32_t key, bool alt = false, bool ctrl = false, bool shift = false) {
    KeyBinding result;
    result.keyCode = static_cast<std::uint8_t>(key);
    result.alt = alt;
    result.ctrl = ctrl;
    result.shift = shift;
    result.updateText();
    return result;
}

constexpr std::uint32_t keyF4 = 0x73;

// The base fixture is not parameterised, so the parameter comes in through WithParamInterface.
class ALightsOffKeyBesideTheToggleShortcut : public TheLightsOffKey,
                                             public testing::WithParamInterface<BindingCase> {};

TEST_P(ALightsOffKeyBesideTheToggleShortcut, IsRefusedWhenBothWouldFireAndFiresAloneWhenTaken) {
    const BindingCase& bindings = GetParam();
    solmaraManager.toggleBinding.set(bindings.toggle);
    KeyBinding pending;
    sandbox::StandInRuntime capture;
    capture.holdOnly(bindings.captured);
    // One look at the held keys fills the pending binding, as a frame of the settings page would;
    // it uses a runtime of its own so that the fixture's keyboard stays untouched.
    pending.captureHeldKey(capture.runtime());
    bool capturing = true;
    KeyBinding lightsOff;
    // Works on the caller's variables: a taken key is copied to lightsOff and ends the capture, a
    // refused one leaves lightsOff empty and capturing true.
    const std::string refusal = finishLightsOffCapture(true, capturing, pending, lightsOff, bindings.toggle);
    EXPECT_EQ(refusal, bindings.refusal);
    EXPECT_EQ(capturing, !bindings.refusal.empty()) << "a refused key leaves the capture going on";
    // After a refusal this publishes an empty binding. That is why the refused rows expect
    // "window" and not "both" when their key is pressed.
    lightsOffBinding.set(lightsOff);

    for (const Press& press : bindings.presses) {
        // What a press did is seen as a change, not as a value. In ShiftF3BesideF3 the first press
        // shows the window and the second hides it, and both count as "window".
        const bool shown = showLightWindow;
        const bool look = lightsAreOffForALook();
        present({press.key}, press.modifiers);
        const bool window = showLightWindow != shown;
        const bool lights = lightsAreOffForALook() != look;
        const char* did = window && lights ? "both" : window ? "window" : lights ? "lights" : "nothing";
        EXPECT_STREQ(did, press.did) << "key 0x" << std::hex << press.key << " with "
                                     << press.modifiers.size() << " modifiers";
    }
}

// Two bindings clash when they share a key and the modifiers of one are all among the other's. F3
// needs none, so it clashes with Shift + F3 whichever of them is the toggle shortcut. Ctrl + F3
// and Shift + F3 each need something the other lacks and are allowed, though holding both
// modifiers fires both. Different keys, such as F3 and F4, are allowed with whatever modifiers.
INSTANTIATE_TEST_SUITE_P(
    Bindings, ALightsOffKeyBesideTheToggleShortcut,
    testing::Values(
        BindingCase{"ShiftF3BesideF3",
                    binding(keyF3),
                    {keyF3, shiftKey},
                    "Shift + F3 and the key shortcut F3 would fire together; choose another lights-off key.",
                    {{keyF3, {shiftKey}, "window"}, {keyF3, {}, "window"}}},
        BindingCase{"CtrlF3BesideF3",
                    binding(keyF3),
                    {keyF3, ctrlKey},
                    "Ctrl + F3 and the key shortcut F3 would fire together; choose another lights-off key.",
                    {{keyF3, {ctrlKey}, "window"}}},
        BindingCase{"AltF3BesideF3",
                    binding(keyF3),
                    {keyF3, altKey},
                    "Alt + F3 and the key shortcut F3 would fire together; choose another lights-off key.",
                    {{keyF3, {altKey}, "window"}}},
        BindingCase{"F3BesideF3",
                    binding(keyF3),
                    {keyF3},
                    "F3 and the key shortcut F3 would fire together; choose another lights-off key.",
                    {{keyF3, {}, "window"}}},
        BindingCase{"F3BesideShiftF3",
                    binding(keyF3, false, false, true),
                    {keyF3},
                    "F3 and the key shortcut Shift + F3 would fire together; choose another lights-off key.",
                    {{keyF3, {shiftKey}, "window"}, {keyF3, {}, "nothing"}}},
        BindingCase{"F3BesideF4",
                    binding(keyF4),
                    {keyF3},
                    "",
                    {{keyF3, {}, "lights"}, {keyF4, {}, "window"}, {keyF3, {shiftKey}, "lights"}}},
        BindingCase{"ShiftF4BesideF3",
                    binding(keyF3),
                    {keyF4, shiftKey},
                    "",
                    {{keyF4, {shiftKey}, "lights"}, {keyF3, {shiftKey}, "window"}, {keyF4, {}, "nothing"}}},
        // Neither's modifiers among the other's: each fires alone, both only with all of them held.
        BindingCase{"CtrlF3BesideShiftF3",
                    binding(keyF3, false, false, true),
                    {keyF3, ctrlKey},
                    "",
                    {{keyF3, {ctrlKey}, "lights"},
                     {keyF3, {shiftKey}, "window"},
                     {keyF3, {ctrlKey, shiftKey}, "both"}}}),
    [](const testing::TestParamInfo<BindingCase>& param) { return std::string(param.param.name); });

// Choosing it on the settings page.
class ChoosingTheLightsOffKey : public settings_page_testing::SettingsPage {
protected:
    void SetUp() override {
        SettingsPage::SetUp();
        makeReady();
    }

    // The field's line of one frame.
    std::string drawField() {
        // Draws a whole frame, so each call also moves a running capture on by one frame. A
        // missing field gives a readable text to compare instead of reading past the last line.
        const auto& lines = drawPage();
        const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("InputText \"##Lights off key\"");
        });
        return at != lines.end() ? *at : std::string("no field");
    }

    static std::string fieldShowing(const std::string& text) {
        return "InputText \"##Lights off key\" v=\"" + text + "\" size=128 flags=16384";
    }

    // Keys stay held over the following frames until they are let go by a call with false.
    void hold(std::initializer_list<std::uint32_t> keys, bool held = true) {
        for (const std::uint32_t key : keys) {
            host.setHeld(key, held);
        }
    }
};

TEST_F(ChoosingTheLightsOffKey, AClickShowsItsOkAndCancelAndTheHeldKeyFromTheNextFrame) {
    imgui.click("##Lights off key");
    const std::vector<std::string> lines = drawPage();
    std::vector<std::string> field = settings_page_testing::lightsOffKeyField();
    field.insert(field.end(), {"SameLine", "Button \"OK##Lights off key\"", "SameLine",
                               "Button \"Cancel##Lights off key\""});
    // The search wants one unbroken run of lines, so the two buttons must stand directly after the
    // field.
    EXPECT_TRUE(std::search(lines.begin(), lines.end(), field.begin(), field.end()) != lines.end());
    EXPECT_TRUE(solmaraManager.capturingLightsOffKey);
    EXPECT_EQ(drawField(), fieldShowing("Press a key"));

    struct Case {
        std::vector<std::uint32_t> held;
        const char* shown;
    };
    // The order of the cases matters: the second leaves "D" captured, and the last two show that
    // keys which cannot be chosen do not replace it. With A and D held together, D is the one
    // taken.
    for (const Case& c : {Case{{keyL, ctrlKey}, "Ctrl + L"}, Case{{0x41, 0x44}, "D"},
                          Case{{0x01, 0x02}, "D"},  // mouse buttons are never the key
                          Case{{shiftKey}, "D"}}) { // nor a modifier on its own
        for (const std::uint32_t key : c.held) {
            host.setHeld(key, true);
        }
        EXPECT_EQ(drawField(), fieldShowing(c.shown));
        // Let go before the next case, or its frame would see these keys as well.
        for (const std::uint32_t key : c.held) {
            host.setHeld(key, false);
        }
    }
}

TEST_F(ChoosingTheLightsOffKey, OkStoresItAfterTheToggleKeysLineAndPublishesIt) {
    imgui.click("##Lights off key");
    drawPage();
    hold({keyL, ctrlKey});
    drawPage();
    // Let go before "OK" is clicked: the capture keeps the last key it saw, so nothing needs to be
    // held at that moment.
    hold({keyL, ctrlKey}, false);
    imgui.click("OK##Lights off key");
    drawPage();

    EXPECT_FALSE(solmaraManager.capturingLightsOffKey);
    EXPECT_EQ(lightsOffBinding.get().text, "Ctrl + L");
    EXPECT_EQ(drawField(), fieldShowing("Ctrl + L"));
    EXPECT_EQ(solmaraManager.toggleBinding.get().text, "F3");
    // The key code is the top byte of the stored number. F3 is 0x72000000, which is 1912602624;
    // Ctrl + L is 0x4C000100, which is 1275068672, where the 0x100 comes with Ctrl.
    EXPECT_EQ(readBytes(settingsFileName),
              "ToggleKey=1912602624\r\nLightsOffKey=1275068672\r\n"
              "ShowLightsInPicture=1\r\nFieldOfView=60\r\nFieldOfViewSpans=Vertical\r\n"
              "ShowWhatLightsReach=0\r\nConeAngles=Full opening\r\n");
}

TEST_F(ChoosingTheLightsOffKey, CancelOrOkWithoutAKeyKeepsNoneAndStoresNothing) {
    imgui.click("##Lights off key");
    drawPage();
    hold({keyL});
    drawPage();
    // L has been captured by now, so this shows that "Cancel" drops a key already seen.
    imgui.click("Cancel##Lights off key");
    drawPage();
    hold({keyL}, false);
    EXPECT_EQ(drawField(), fieldShowing("None"));

    // The second round holds no key at all; "OK" then has nothing to take and must not write a
    // file with an empty choice.
    imgui.click("##Lights off key");
    drawPage();
    imgui.click("OK##Lights off key");
    drawPage();
    EXPECT_EQ(drawField(), fieldShowing("None"));
    EXPECT_EQ(lightsOffBinding.get().keyCode, 0);
    EXPECT_FALSE(std::filesystem::exists(settingsFileName));
}

// A key that would fire together with the toggle shortcut: "OK" refuses it, saying why under the field, and
// the capture goes on until another key is taken or it is cancelled.
TEST_F(ChoosingTheLightsOffKey, OkRefusesAKeyTheToggleShortcutFiresOnTooAndSaysWhy) {
    const std::string why = "Text \"Shift + F3 and the key shortcut F3 would fire together; choose another "
                            "lights-off key.\" fmt=\"%s\"";
    imgui.click("##Lights off key");
    drawPage();
    hold({keyF3, shiftKey});
    drawPage();
    hold({keyF3, shiftKey}, false);
    imgui.click("OK##Lights off key");
    drawPage();
    // A refusal changes neither the published binding nor the file. The reason is looked for in
    // the frame after the click, so it has to stay on the page while the capture goes on.
    EXPECT_TRUE(solmaraManager.capturingLightsOffKey);
    EXPECT_EQ(lightsOffBinding.get().keyCode, 0);
    EXPECT_THAT(drawPage(), Contains(why));
    EXPECT_EQ(drawField(), fieldShowing("Shift + F3"));
    EXPECT_FALSE(std::filesystem::exists(settingsFileName));

    // No second click on the field: the capture still runs and takes the new key in place of Shift
    // + F3. Once that is accepted, the reason disappears too.
    hold({keyL, ctrlKey});
    drawPage();
    hold({keyL, ctrlKey}, false);
    imgui.click("OK##Lights off key");
    drawPage();
    EXPECT_FALSE(solmaraManager.capturingLightsOffKey);
    EXPECT_EQ(lightsOffBinding.get().text, "Ctrl + L");
    EXPECT_THAT(drawPage(), Not(Contains(why)));
}

// And from the other side: a new toggle shortcut that would fire together with the lights-off key.
TEST_F(ChoosingTheLightsOffKey, TheToggleShortcutsOkRefusesAKeyThatWouldFireWithTheLightsOffKey) {
    // Published directly, not through the page, so no settings file exists and the check at the
    // end can tell that the refusal wrote none.
    lightsOffBinding.set(ctrlL());
    imgui.click("##Key shortcut");
    drawPage();
    // L alone ignores extra modifiers, so it would also fire at Ctrl + L; that makes it a clash
    // although the two bindings differ.
    hold({keyL});
    drawPage();
    hold({keyL}, false);
    imgui.click("OK");
    drawPage();
    EXPECT_TRUE(solmaraManager.capturing);
    EXPECT_EQ(solmaraManager.toggleBinding.get().text, "F3");
    EXPECT_THAT(drawPage(), Contains("Text \"L and the lights-off key Ctrl + L would fire together; choose "
                                     "another key shortcut.\" fmt=\"%s\""));
    imgui.click("Cancel");
    drawPage();
    EXPECT_FALSE(solmaraManager.capturing);
    EXPECT_EQ(solmaraManager.toggleBinding.get().text, "F3");
    EXPECT_FALSE(std::filesystem::exists(settingsFileName));
}

TEST_F(ChoosingTheLightsOffKey, RunsOneCaptureAtATime) {
    imgui.click("##Key shortcut");
    drawPage();
    imgui.click("##Lights off key"); // ends the toggle shortcut's capture unaccepted
    drawPage();
    // The match is on the whole line, so the lights-off key's own "OK##Lights off key" button does
    // not count.
    EXPECT_THAT(drawPage(), Not(Contains("Button \"OK\"")));
    EXPECT_FALSE(solmaraManager.capturing);
    EXPECT_TRUE(solmaraManager.capturingLightsOffKey);

    hold({keyL});
    imgui.click("##Key shortcut"); // and the other way round
    drawPage();
    EXPECT_FALSE(solmaraManager.capturingLightsOffKey);
    EXPECT_TRUE(solmaraManager.capturing);
    // L was held while the capture changed over; the abandoned one goes back to its prompt and
    // must not publish or keep that key.
    EXPECT_EQ(pendingLightsOffBinding.text, "Press a key");
    EXPECT_EQ(lightsOffBinding.get().keyCode, 0);
    EXPECT_FALSE(std::filesystem::exists(settingsFileName));
}

} // namespace
