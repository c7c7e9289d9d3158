// The host's overlay frame: the notifications always, the light window and the runtime's slot 65 only
// while the window is to be shown.

#include "addon/event_handlers.h"
#include "addon/notifications.h"
#include "addon/solmara_manager.h"
#include "game/light_component.h"
#include "host/imgui_flags.h"
#include "lights/geometry/light_position.h"
#include "lights/history/light_history.h"
#include "lights/history/light_steps.h"
#include "lights/light_game_fixture.h"
#include "lights/model/light_list.h"
#include "lights/model/light_messages.h"
#include "lights/windows/light_list_window.h"
#include "sandbox/standins/host/stand_in_runtime.h"
#include "scripted_overlay_test.h"
#include "settings/published_picture_settings.h"
#include "settings/settings_store.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using testing::ElementsAre;
using testing::IsEmpty;

// The window's title exactly as it is passed to Begin; the scripted close box finds the window by
// the same text.
constexpr const char* lightWindow = "Solmara Reshade Addon. By Pella & Dorvik.";

class OverlayFrame : public addon_testing::ScriptedOverlayTest {
protected:
    OverlayFrame() {
        // The size of the transcript at the moment of the call shows where in the frame it came:
        // equal to the final size means that nothing was drawn after it.
        host.watchAfterLightWindow([this] { afterLightWindowCalls.push_back(imgui.transcript().size()); });
    }

    const std::vector<std::string>& overlayFrame() {
        imgui.frame([this] { onOverlayFrame(host.runtime()); });
        return imgui.transcript();
    }

    // A line that is absent gives the transcript's size, one past the last index, so a caller that
    // wants to index with the result has to check it first.
    std::ptrdiff_t indexOf(const std::string& line) const {
        const auto& lines = imgui.transcript();
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    }

    sandbox::StandInRuntime host;
    // For each call of the runtime's slot 65, the number of ImGui calls the frame had made before it.
    std::vector<std::size_t> afterLightWindowCalls;
};

TEST_F(OverlayFrame, WithTheLightWindowHiddenDrawsOnlyTheNotificationsAndLeavesTheCursorAndSlot65Alone) {
    queueNotification("Solmara Addon: Camera tools connected.");
    // Both starting values are tried, since leaving the flag alone cannot be told from setting it
    // to one fixed value otherwise.
    for (const bool hostCursor : {false, true}) {
        imgui.io().MouseDrawCursor = hostCursor;
        EXPECT_THAT(overlayFrame(),
                    ElementsAre("GetTime", "SetNextWindowBgAlpha 0.9",
                                "SetNextWindowPos pos=10,10 cond=0 pivot=0,0",
                                "Begin \"TavoConnector_Notifications\" flags=325",
                                "Text \"Solmara Addon: Camera tools connected.\" fmt=\"%s\"", "End"));
        EXPECT_EQ(imgui.io().MouseDrawCursor, hostCursor);
    }
    EXPECT_THAT(afterLightWindowCalls, IsEmpty());
}

TEST_F(OverlayFrame,
       WithTheLightWindowShownSetsTheCursorDrawsTheWindowAfterTheNotificationsAndThenCallsSlot65) {
    queueNotification("connected");
    showLightWindow = true;
    const auto& lines = overlayFrame();

    EXPECT_TRUE(imgui.io().MouseDrawCursor);
    // The notification window's End comes right after its one text. GetIO, fetched to set the
    // cursor flag, must follow directly, which puts all of the light window's calls after the
    // notifications.
    const auto notificationsEnd = indexOf("Text \"connected\" fmt=\"%s\"") + 1;
    ASSERT_LT(notificationsEnd, static_cast<std::ptrdiff_t>(lines.size()));
    EXPECT_EQ(lines[static_cast<std::size_t>(notificationsEnd)], "End");
    EXPECT_EQ(indexOf("GetIO"), notificationsEnd + 1);
    EXPECT_GT(indexOf(std::string("Begin \"") + lightWindow + "\" p_open=true"), indexOf("GetIO"));
    EXPECT_EQ(lines.back(), "End");
    // Once, with nothing drawn after it: the light window had ended.
    EXPECT_THAT(afterLightWindowCalls, ElementsAre(lines.size()));
}

TEST_F(OverlayFrame, OnTheFrameTheCloseBoxHidesTheWindowSlot65IsStillCalledOnceAndThenNoMore) {
    showLightWindow = true;
    overlayFrame();
    ASSERT_EQ(afterLightWindowCalls.size(), 1u);

    imgui.pressCloseBox(lightWindow);
    // The close box clears showLightWindow in the middle of this frame. The runtime's slot is
    // still called because the window was shown when the frame began, and again after the last
    // ImGui call.
    const std::size_t closing = overlayFrame().size();
    EXPECT_FALSE(showLightWindow);
    ASSERT_EQ(afterLightWindowCalls.size(), 2u);
    EXPECT_EQ(afterLightWindowCalls[1], closing);

    imgui.io().MouseDrawCursor = true; // as the add-on left it: never set back
    // With the window hidden the frame does not touch the cursor flag, so the value set above
    // survives, and the count of slot calls stays at 2.
    EXPECT_THAT(overlayFrame(), ElementsAre("GetTime"));
    EXPECT_EQ(afterLightWindowCalls.size(), 2u);
    EXPECT_TRUE(imgui.io().MouseDrawCursor);
}

TEST_F(OverlayFrame, WithoutARuntimeStillDrawsTheWindowAndCallsNothing) {
    showLightWindow = true;
    // A null runtime leaves nobody to call after the window, but the drawing itself must not
    // depend on it.
    imgui.frame([] { onOverlayFrame(nullptr); });
    EXPECT_EQ(imgui.transcript().back(), "End");
}

TEST_F(OverlayFrame, ShowsWhatTheLightsHadToSayAsNotificationsInTheOrderTheySaidIt) {
    // Reported before the frame, the messages are moved to the notifications early enough to be
    // drawn in that same frame.
    reportLightMessage("Solmara Addon: first");
    reportLightMessage("Solmara Addon: second");
    overlayFrame();
    EXPECT_THAT(imgui.transcript(), testing::IsSupersetOf({"Text \"Solmara Addon: first\" fmt=\"%s\"",
                                                           "Text \"Solmara Addon: second\" fmt=\"%s\""}));
    EXPECT_LT(indexOf("Text \"Solmara Addon: first\" fmt=\"%s\""),
              indexOf("Text \"Solmara Addon: second\" fmt=\"%s\""));
    overlayFrame(); // taken once: shown, not queued again
    // Two and not four: the first frame emptied the lights' own list, and the second just draws
    // the notifications that are still within their time.
    ASSERT_EQ(pendingNotifications().size(), 2u);
    EXPECT_THAT(takeLightMessages(), IsEmpty());
}

// The light window cannot reach the settings file; the frame that draws it stores what its checkboxes
// changed: "Show lights in the picture" (ticked at first) and "Show what lights reach" (unticked), each kept
// on its line after the other picture settings' lines.
TEST_F(OverlayFrame, TheLightWindowsPictureCheckboxesAreInForceAndStoredBesideTheShortcutOnThatFrameOnly) {
    testing_support::ScratchDirectory scratch;
    KeyBinding f3;
    setDefaultToggleKey(f3);
    solmaraManager.toggleBinding.set(f3);
    showLightWindow = true;
    overlayFrame();
    EXPECT_FALSE(std::filesystem::exists(settingsFileName)) << "a frame without a change stores nothing";

    const auto file = [](bool lightsShown, bool reachShown) {
        return std::string("ToggleKey=1912602624\r\nShowLightsInPicture=") + (lightsShown ? "1" : "0") +
               "\r\nFieldOfView=60\r\nFieldOfViewSpans=Vertical\r\nShowWhatLightsReach=" +
               (reachShown ? "1" : "0") + "\r\nConeAngles=Full opening\r\n";
    };
    const struct {
        const char* checkbox;
        bool lightsShown;
        bool reachShown;
    } clicks[] = {{"Show lights in the picture", false, false},
                  {"Show lights in the picture", true, false},
                  {"Show what lights reach", true, true},
                  {"Show what lights reach", true, false}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.checkbox);
        imgui.click(click.checkbox);
        overlayFrame();
        EXPECT_EQ(pictureSettings.get().showLights, click.lightsShown);
        EXPECT_EQ(pictureSettings.get().showReach, click.reachShown);
        EXPECT_EQ(testing_support::readBytes(settingsFileName), file(click.lightsShown, click.reachShown));
        std::filesystem::remove(settingsFileName);
        overlayFrame();
        EXPECT_FALSE(std::filesystem::exists(settingsFileName));
    }
}

// A marker held when the light window goes (its toggle key, its close box) is let go: the move it made is
// one step, as if the mouse had let go.
TEST_F(OverlayFrame, HidingTheLightWindowDuringADragLetsGoOfTheMarkerAndRecordsTheMove) {
    sandbox::StandInGame& game = sandbox::StandInGame::instance();
    lights_testing::startInTheStandInGame(game);
    REDEngine::entLightComponent* light = createLightComponent();
    ASSERT_NE(light, nullptr);
    ASSERT_TRUE(appendLight(light));
    const float lookingAlongY[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    std::memcpy(game.cameraSystem().orientation, lookingAlongY, sizeof lookingAlongY);
    // The light is placed straight ahead of the camera along Y, so its marker is drawn in the
    // middle of the 800 by 600 display. That is why the drag starts with the mouse at 400, 300.
    const FixedPointPosition start = {game.cameraSystem().position[0],
                                      game.cameraSystem().position[1] + 1000000,
                                      game.cameraSystem().position[2]};
    writeLightPosition(*light, start);
    imgui.io().DisplaySize = {800, 600};
    showLightWindow = true;
    imgui.io().MousePos = {400, 300};
    imgui.hold("Light 1##marker");
    overlayFrame();
    // The mouse moves 100 to the right and 50 up with the marker still held, and the light follows
    // within this frame.
    imgui.io().MousePos = {500, 250};
    imgui.hold("Light 1##marker");
    overlayFrame();
    // Makes sure that the drag really moved the light; otherwise the undo below would have nothing
    // to prove.
    ASSERT_NE(readLightPosition(*light), start);

    showLightWindow = false;
    // The window is hidden while the marker is still held, so this frame has to close the drag and
    // record it, although it no longer draws the window.
    overlayFrame();
    EXPECT_EQ(lightHistory.nextUndo(), "move Light 1");
    static_cast<void>(lightHistory.undo());
    // One undo leads back to the exact starting position, so the drag was recorded whole and not
    // frame by frame.
    EXPECT_EQ(readLightPosition(*light), start);
    game.reset();
}

// Ctrl+Z is read from Dear ImGui's keyboard in the overlay frame while the light window is shown; the
// runtime is asked about no key for it.
TEST_F(OverlayFrame, UndoesWithCtrlZFromDearImGuisKeyboardWhileTheWindowIsShownAndAsksTheRuntimeNothing) {
    REDEngine::entLightComponent component{};
    LightRecord& record = lightList.emplace_back();
    record.component = &component; // a rename writes nothing into the game
    record.number = 1;
    record.id = newLightId();
    ASSERT_TRUE(SolmaraAddon::renameLightAsAStep(record, "Key light"));
    imgui.io().KeyCtrl = true;

    imgui.pressKey(host::imgui::key::z);
    overlayFrame(); // hidden: the keys are the game's
    EXPECT_EQ(lightList[0].name, "Key light");

    showLightWindow = true;
    imgui.pressKey(host::imgui::key::z);
    overlayFrame();
    EXPECT_EQ(lightList[0].name, "");
    overlayFrame();
    EXPECT_THAT(imgui.transcript(),
                testing::Contains("Text \"Solmara Addon: Undid rename Light 1.\" fmt=\"%s\""));
    EXPECT_THAT(host.queries(), IsEmpty());
    lightList.clear();
}

TEST(LightMessages, KeepOnlyAFewWhileNoOverlayFrameTakesThem) {
    // Five more than the limit are reported. The earliest are kept and the surplus is dropped, so
    // the last one taken has the index of the limit minus one.
    for (std::size_t i = 0; i < maxPendingLightMessages + 5; ++i) {
        reportLightMessage("message " + std::to_string(i));
    }
    const std::vector<std::string> taken = takeLightMessages();
    ASSERT_EQ(taken.size(), maxPendingLightMessages);
    EXPECT_EQ(taken.front(), "message 0");
    EXPECT_EQ(taken.back(), "message " + std::to_string(maxPendingLightMessages - 1));
    // Taking the messages also empties the list, which makes room for new ones.
    EXPECT_THAT(takeLightMessages(), IsEmpty());
}

} // namespace
