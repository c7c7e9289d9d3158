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
#include "settings/lights_off_key.h"
#include "settings_page_fixture.h"
#include "support/settings_file_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using testing::Contains;
using testing::Not;
using testing_support::readBytes;

constexpr std::uint32_t keyL = 0x4C;
constexpr std::uint32_t keyF3 = 0x72;
constexpr std::uint32_t shiftKey = 16;
constexpr std::uint32_t ctrlKey = 17;
constexpr std::uint32_t altKey = 18;

KeyBinding ctrlL() {
    KeyBinding binding;
    binding.keyCode = static_cast<std::uint8_t>(keyL);
    binding.ctrl = true;
    binding.updateText();
    return binding;
}

class TheLightsOffKey : public lights_testing::LightsInTheGame {
protected:
    void SetUp() override {
        LightsInTheGame::SetUp();
        for (int i = 0; i < 3; ++i) {
            addLight()->intensity = 5.0f + static_cast<float>(i);
        }
        toggleLight(lightList[2]); // one already off
        game.clearCalls();
    }

    // One presented frame with these keys pressed now and held.
    void present(std::initializer_list<std::uint32_t> pressed,
                 std::initializer_list<std::uint32_t> held = {}) {
        keyboard.endFrame();
        keyboard.pressOnly(pressed);
        std::vector<std::uint32_t> down(pressed);
        down.insert(down.end(), held.begin(), held.end());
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
    for (const std::uint32_t key : {0u, keyL, keyF3, 0x01u}) {
        present({key}, {ctrlKey, altKey, shiftKey});
        present({key});
    }
    EXPECT_EQ(switchedOff(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(callsOf(sandbox::GameCallKind::setIntensity).empty());

    lightsOffBinding.set(KeyBinding{}); // as start-up publishes a file without one: no key, no modifiers
    present({0u});
    EXPECT_EQ(switchedOff(), (std::vector<bool>{false, false, true}));
}

TEST_F(TheLightsOffKey, SwitchesTheLightsOffOncePerPressWithItsModifiersAndBackOnAtTheNext) {
    lightsOffBinding.set(ctrlL());
    present({keyL}); // Ctrl is required
    EXPECT_EQ(switchedOff(), (std::vector<bool>{false, false, true}));

    present({keyL}, {ctrlKey});
    EXPECT_EQ(switchedOff(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(lightsAreOffForALook());
    present({}, {keyL, ctrlKey}); // held: no second press
    present({}, {keyL, ctrlKey});
    EXPECT_TRUE(lightsAreOffForALook());

    showLightWindow = false;              // the key works with the window hidden
    present({keyL}, {ctrlKey, shiftKey}); // a modifier it does not need is not looked at
    EXPECT_EQ(switchedOff(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(lightList[0].component->intensity, 5.0f);
    EXPECT_EQ(lightList[1].component->intensity, 6.0f);
    EXPECT_EQ(lightList[2].savedIntensity, 7.0f);
    expectEveryCallAccepted();
    // Each press was one step of the history, as the button's is.
    EXPECT_EQ(lightHistory.nextUndo(), "switch on the lights after the look");
    EXPECT_EQ(lightHistory.undoCount(), 2u);
}

TEST_F(TheLightsOffKey, AndTheToggleShortcutWorkSideBySide) {
    KeyBinding f3;
    setDefaultToggleKey(f3);
    solmaraManager.toggleBinding.set(f3);
    lightsOffBinding.set(ctrlL());
    present({keyF3});
    EXPECT_TRUE(showLightWindow);
    EXPECT_FALSE(lightsAreOffForALook());
    present({keyL}, {ctrlKey});
    EXPECT_TRUE(showLightWindow);
    EXPECT_TRUE(lightsAreOffForALook());
}

// Choosing it on the settings page.
class ChoosingTheLightsOffKey : public settings_page_testing::SettingsPage {
protected:
    void SetUp() override {
        SettingsPage::SetUp();
        makeReady();
    }

    // The field's line of one frame.
    std::string drawField() {
        const auto& lines = drawPage();
        const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("InputText \"##Lights off key\"");
        });
        return at != lines.end() ? *at : std::string("no field");
    }

    static std::string fieldShowing(const std::string& text) {
        return "InputText \"##Lights off key\" v=\"" + text + "\" size=128 flags=16384";
    }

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
    EXPECT_TRUE(std::search(lines.begin(), lines.end(), field.begin(), field.end()) != lines.end());
    EXPECT_TRUE(solmaraManager.capturingLightsOffKey);
    EXPECT_EQ(drawField(), fieldShowing("Press a key"));

    struct Case {
        std::vector<std::uint32_t> held;
        const char* shown;
    };
    for (const Case& c : {Case{{keyL, ctrlKey}, "Ctrl + L"}, Case{{0x41, 0x44}, "D"},
                          Case{{0x01, 0x02}, "D"},  // mouse buttons are never the key
                          Case{{shiftKey}, "D"}}) { // nor a modifier on its own
        for (const std::uint32_t key : c.held) {
            host.setHeld(key, true);
        }
        EXPECT_EQ(drawField(), fieldShowing(c.shown));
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
    hold({keyL, ctrlKey}, false);
    imgui.click("OK##Lights off key");
    drawPage();

    EXPECT_FALSE(solmaraManager.capturingLightsOffKey);
    EXPECT_EQ(lightsOffBinding.get().text, "Ctrl + L");
    EXPECT_EQ(drawField(), fieldShowing("Ctrl + L"));
    EXPECT_EQ(solmaraManager.toggleBinding.get().text, "F3");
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
    imgui.click("Cancel##Lights off key");
    drawPage();
    hold({keyL}, false);
    EXPECT_EQ(drawField(), fieldShowing("None"));

    imgui.click("##Lights off key");
    drawPage();
    imgui.click("OK##Lights off key");
    drawPage();
    EXPECT_EQ(drawField(), fieldShowing("None"));
    EXPECT_EQ(lightsOffBinding.get().keyCode, 0);
    EXPECT_FALSE(std::filesystem::exists(settingsFileName));
}

TEST_F(ChoosingTheLightsOffKey, RunsOneCaptureAtATime) {
    imgui.click("##Key shortcut");
    drawPage();
    imgui.click("##Lights off key"); // ends the toggle shortcut's capture unaccepted
    drawPage();
    EXPECT_THAT(drawPage(), Not(Contains("Button \"OK\"")));
    EXPECT_FALSE(solmaraManager.capturing);
    EXPECT_TRUE(solmaraManager.capturingLightsOffKey);

    hold({keyL});
    imgui.click("##Key shortcut"); // and the other way round
    drawPage();
    EXPECT_FALSE(solmaraManager.capturingLightsOffKey);
    EXPECT_TRUE(solmaraManager.capturing);
    EXPECT_EQ(pendingLightsOffBinding.text, "Press a key");
    EXPECT_EQ(lightsOffBinding.get().keyCode, 0);
    EXPECT_FALSE(std::filesystem::exists(settingsFileName));
}

} // namespace
