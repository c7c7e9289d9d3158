// Capturing a new toggle shortcut on the settings page: the field, "OK" and "Cancel", and the stored key.

#include "addon/key_shortcut_capture.h"
#include "lights/windows/light_list_window.h"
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
using settings_page_testing::SettingsPage;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing_support::readBytes;
using testing_support::savedSettingsFile;

constexpr std::uint32_t keyA = 0x41;
constexpr std::uint32_t keyD = 0x44;
constexpr std::uint32_t keyF3 = 0x72;
constexpr std::uint32_t keyF5 = 0x74;
constexpr std::uint32_t shiftKey = 16;
constexpr std::uint32_t ctrlKey = 17;
constexpr std::uint32_t altKey = 18;

constexpr const char* field = "##Key shortcut";

std::string fieldShowing(const std::string& text) {
    return "InputText \"##Key shortcut\" v=\"" + text + "\" size=128 flags=16384";
}

class ShortcutCapture : public SettingsPage {
protected:
    void SetUp() override {
        SettingsPage::SetUp();
        makeReady();
    }

    // The key-shortcut section of one frame: the lines between the page's opening and closing spacing (which
    // the camera header and, the add-on being ready, the headers of the lights in the picture and of the
    // light sets follow).
    std::vector<std::string> drawSection() {
        const std::vector<std::string>& lines = drawPage();
        if (lines.size() < 8) {
            ADD_FAILURE() << "the page is too short for a section";
            return {};
        }
        return {lines.begin() + 2, lines.end() - 6}; // less the spacing and the page's four headers
    }

    // The field's line of one frame.
    std::string drawField() {
        const auto lines = drawSection();
        const auto at = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& line) { return line.starts_with("InputText"); });
        return at != lines.end() ? *at : std::string("no field");
    }

    void hold(std::initializer_list<std::uint32_t> keys, bool held = true) {
        for (const std::uint32_t key : keys) {
            host.setHeld(key, held);
        }
    }

    // One presented frame in which the key goes down, with the modifiers held.
    void present(std::uint32_t pressedKey, std::initializer_list<std::uint32_t> modifiers = {}) {
        host.setPressed(pressedKey, true);
        hold(modifiers);
        onPresent(host.runtime());
        hold(modifiers, false);
        host.endFrame();
    }

    static bool settingsFileExists() { return std::filesystem::exists(settingsFileName); }
};

TEST_F(ShortcutCapture, AClickOnTheFieldShowsOkAndCancelAtOnceAndPressAKeyFromTheNextFrame) {
    imgui.click(field);
    const std::vector<std::string> section{"Button \"Open window\"", "AlignTextToFramePadding",
                                           "Text \"Key shortcut\"",  "SameLine",
                                           "GetWindowWidth",         "PushItemWidth 150",
                                           fieldShowing("F3"),       "PopItemWidth",
                                           "IsItemClicked",          "SameLine",
                                           "Button \"OK\"",          "SameLine",
                                           "Button \"Cancel\""};
    auto whole = section;
    const auto lightsOff = settings_page_testing::lightsOffKeyField();
    whole.insert(whole.end(), lightsOff.begin(), lightsOff.end());
    EXPECT_EQ(drawSection(), whole);
    EXPECT_TRUE(solmaraManager.capturing);

    auto capturing = whole;
    capturing[6] = fieldShowing("Press a key");
    EXPECT_EQ(drawSection(), capturing);
}

TEST_F(ShortcutCapture, TheHighestHeldKeyWithTheModifiersHeldBecomesTheFieldsTextAndStaysAfterRelease) {
    struct Case {
        std::initializer_list<std::uint32_t> held;
        const char* shown;
    };
    for (const Case& c : {
             Case{{keyA, keyD}, "D"},
             Case{{0xA0, shiftKey}, "Shift + Left Shift"}, // the generic code tells the modifier
             Case{{keyF5, ctrlKey, altKey}, "Alt + Ctrl + F5"},
             Case{{0xFF, altKey}, "Alt + "},    // a key without a name
             Case{{0x01, 0x02}, "Press a key"}, // mouse buttons are never the key
             Case{{shiftKey}, "Press a key"},   // nor a modifier on its own
         }) {
        SCOPED_TRACE(c.shown);
        imgui.click(field);
        drawPage();
        hold(c.held);
        EXPECT_EQ(drawField(), fieldShowing(c.shown));
        hold(c.held, false);
        EXPECT_EQ(drawField(), fieldShowing(c.shown)); // letting go does not undo the capture
        imgui.click("Cancel");
        drawPage();
        EXPECT_EQ(drawField(), fieldShowing("F3"));
    }
}

TEST_F(ShortcutCapture, OkBeforeAnyKeyWasHeldEndsTheCaptureAndStoresNothing) {
    imgui.click(field);
    drawPage();
    drawPage();
    imgui.click("OK");
    EXPECT_THAT(drawSection(), Contains("Button \"Cancel\"")); // the frame's section is drawn to its end

    EXPECT_FALSE(solmaraManager.capturing);
    EXPECT_THAT(drawSection(), Not(Contains("Button \"OK\"")));
    EXPECT_EQ(drawField(), fieldShowing("F3"));
    const KeyBinding binding = solmaraManager.toggleBinding.get();
    EXPECT_EQ(binding.keyCode, keyF3);
    EXPECT_FALSE(binding.alt || binding.ctrl || binding.shift);
    EXPECT_FALSE(settingsFileExists());
}

TEST_F(ShortcutCapture, OkAfterAKeyStoresItInTheSettingsFileAndItTogglesTheLightWindowFromThenOn) {
    imgui.click(field);
    drawPage();
    hold({keyF5, ctrlKey});
    drawPage();
    hold({keyF5, ctrlKey}, false);
    imgui.click("OK");
    drawPage();

    EXPECT_EQ(readBytes(settingsFileName), savedSettingsFile("1946157312")); // F5 in the top byte, Ctrl set
    EXPECT_EQ(solmaraManager.toggleBinding.get().text, "Ctrl + F5");
    EXPECT_EQ(drawField(), fieldShowing("Ctrl + F5"));

    present(keyF3);
    EXPECT_FALSE(showLightWindow); // the old key is gone
    present(keyF5);
    EXPECT_FALSE(showLightWindow); // Ctrl is required
    present(keyF5, {ctrlKey});
    EXPECT_TRUE(showLightWindow);
    present(keyF5, {ctrlKey});
    EXPECT_FALSE(showLightWindow);
}

TEST_F(ShortcutCapture, AKeyHeldOnTheFrameOfOkIsCapturedBeforeTheButtonCommits) {
    imgui.click(field);
    drawPage();
    hold({keyD});
    imgui.click("OK");
    drawPage();
    EXPECT_EQ(solmaraManager.toggleBinding.get().text, "D");
    EXPECT_EQ(readBytes(settingsFileName), savedSettingsFile("1140850688"));
}

TEST_F(ShortcutCapture, CancelAfterAKeyWasCapturedShowsTheShortcutInForceAgainAndStoresNothing) {
    imgui.click(field);
    drawPage();
    hold({keyA, altKey});
    EXPECT_EQ(drawField(), fieldShowing("Alt + A"));
    imgui.click("Cancel");
    drawPage();
    hold({keyA, altKey}, false);

    EXPECT_FALSE(solmaraManager.capturing);
    EXPECT_EQ(drawField(), fieldShowing("F3"));
    EXPECT_EQ(solmaraManager.toggleBinding.get().text, "F3");
    EXPECT_FALSE(settingsFileExists());
    EXPECT_EQ(pendingBinding.text, "Press a key");
    EXPECT_EQ(pendingBinding.keyCode, 0);
}

TEST_F(ShortcutCapture, GoesOnWhileStartUpRunsAgainAndIsAcceptedOnceReady) {
    imgui.click(field);
    drawPage();
    solmaraManager.state.store(StartupState::Initializing); // a second run, the camera tools connecting
    hold({keyA});
    EXPECT_THAT(drawPage(), Not(Contains(testing::HasSubstr("Key shortcut")))); // no field, no buttons
    hold({keyA}, false);
    EXPECT_EQ(pendingBinding.text, "A");

    solmaraManager.state.store(StartupState::Ready);
    EXPECT_EQ(drawField(), fieldShowing("A"));
    imgui.click("OK");
    drawPage();
    EXPECT_EQ(solmaraManager.toggleBinding.get().text, "A");
}

} // namespace
