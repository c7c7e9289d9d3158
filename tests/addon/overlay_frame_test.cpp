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
#include "lightsets/automatic_save.h"
#include "sandbox/standins/host/stand_in_runtime.h"
#include "scripted_overlay_test.h"
#include "settings/published_picture_settings.h"
#include "settings/settings_store.h"
#include "support/scratch_directory.h"

#ifndef _WIN32
#include "sandbox/standins/process/stand_in_process.h"
#endif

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

constexpr const char* lightWindow = "Solmara Reshade Addon. By Pella & Dorvik.";

class OverlayFrame : public addon_testing::ScriptedOverlayTest {
protected:
    OverlayFrame() {
        host.watchAfterLightWindow([this] { afterLightWindowCalls.push_back(imgui.transcript().size()); });
    }

    const std::vector<std::string>& overlayFrame() {
        imgui.frame([this] { onOverlayFrame(host.runtime()); });
        return imgui.transcript();
    }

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
    for (const bool hostCursor : {false, true}) {
        imgui.io().MouseDrawCursor = hostCursor;
        EXPECT_THAT(overlayFrame(),
                    ElementsAre("SetNextWindowBgAlpha 0.9", "SetNextWindowPos pos=10,10 cond=0 pivot=0,0",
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
    const std::size_t closing = overlayFrame().size();
    EXPECT_FALSE(showLightWindow);
    ASSERT_EQ(afterLightWindowCalls.size(), 2u);
    EXPECT_EQ(afterLightWindowCalls[1], closing);

    imgui.io().MouseDrawCursor = true; // as the add-on left it: never set back
    EXPECT_THAT(overlayFrame(), IsEmpty());
    EXPECT_EQ(afterLightWindowCalls.size(), 2u);
    EXPECT_TRUE(imgui.io().MouseDrawCursor);
}

TEST_F(OverlayFrame, WithoutARuntimeStillDrawsTheWindowAndCallsNothing) {
    showLightWindow = true;
    imgui.frame([] { onOverlayFrame(nullptr); });
    EXPECT_EQ(imgui.transcript().back(), "End");
}

TEST_F(OverlayFrame, ShowsWhatTheLightsHadToSayAsNotificationsInTheOrderTheySaidIt) {
    reportLightMessage("Solmara Addon: first");
    reportLightMessage("Solmara Addon: second");
    overlayFrame();
    EXPECT_THAT(imgui.transcript(), testing::IsSupersetOf({"Text \"Solmara Addon: first\" fmt=\"%s\"",
                                                           "Text \"Solmara Addon: second\" fmt=\"%s\""}));
    EXPECT_LT(indexOf("Text \"Solmara Addon: first\" fmt=\"%s\""),
              indexOf("Text \"Solmara Addon: second\" fmt=\"%s\""));
    overlayFrame(); // taken once: shown, not queued again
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
    const FixedPointPosition start = {game.cameraSystem().position[0],
                                      game.cameraSystem().position[1] + 1000000,
                                      game.cameraSystem().position[2]};
    writeLightPosition(*light, start);
    imgui.io().DisplaySize = {800, 600};
    showLightWindow = true;
    imgui.io().MousePos = {400, 300};
    imgui.hold("Light 1##marker");
    overlayFrame();
    imgui.io().MousePos = {500, 250};
    imgui.hold("Light 1##marker");
    overlayFrame();
    ASSERT_NE(readLightPosition(*light), start);

    showLightWindow = false;
    overlayFrame();
    EXPECT_EQ(lightHistory.nextUndo(), "move Light 1");
    static_cast<void>(lightHistory.undo());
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
    for (std::size_t i = 0; i < maxPendingLightMessages + 5; ++i) {
        reportLightMessage("message " + std::to_string(i));
    }
    const std::vector<std::string> taken = takeLightMessages();
    ASSERT_EQ(taken.size(), maxPendingLightMessages);
    EXPECT_EQ(taken.front(), "message 0");
    EXPECT_EQ(taken.back(), "message " + std::to_string(maxPendingLightMessages - 1));
    EXPECT_THAT(takeLightMessages(), IsEmpty());
}

#ifndef _WIN32
// The host has an effect runtime, with an ImGui context and a clock of its own, for each swap chain; their
// overlay frames come in turn. Twenty seconds of edits, a change every half second, two runtimes whose
// ImGui clocks lie 1000 seconds apart: the automatic save waits its ten seconds once, and a notification
// shows for its two seconds, in whichever runtime draws.
TEST_F(OverlayFrame, TwoRuntimesDrawingInTurnTimeTheAutomaticSaveAndTheNotificationsByOneClock) {
    testing_support::ScratchDirectory scratch;
    sandbox::StandInGame& game = sandbox::StandInGame::instance();
    lights_testing::startInTheStandInGame(game);
    REDEngine::entLightComponent* light = createLightComponent();
    ASSERT_NE(light, nullptr);
    ASSERT_TRUE(appendLight(light));
    sandbox::StandInRuntime secondRuntime;
    constexpr int framesASecond = 60;
    constexpr int frames = 20 * framesASecond;
    constexpr int notifiedAt = 5 * framesASecond;
    int framesShowingIt = 0;
    for (int frame = 0; frame < frames; ++frame) {
        sandbox::StandInProcess::instance().setClock(static_cast<double>(frame) / framesASecond);
        const bool first = frame % 2 == 0; // each runtime's ImGui clock moves on in its own frames
        imgui.setTime((first ? 1000.0 : 0.0) + static_cast<double>(frame / 2) / framesASecond * 2.0);
        if (frame % (framesASecond / 2) == 0 && frame > 0) {
            ASSERT_TRUE(renameLightAsAStep(lightList[0], "Key light " + std::to_string(frame)));
        }
        if (frame == notifiedAt) {
            queueNotification("Solmara Addon: shown for two seconds.");
        }
        imgui.frame([&] { onOverlayFrame(first ? host.runtime() : secondRuntime.runtime()); });
        automaticSave.waitUntilWritten(); // a frame lasts longer than a write takes
        if (indexOf("Text \"Solmara Addon: shown for two seconds.\" fmt=\"%s\"") <
            static_cast<std::ptrdiff_t>(imgui.transcript().size())) {
            ++framesShowingIt;
        }
    }
    EXPECT_EQ(automaticSave.writesBegun(), 1u) << "one write after the first ten seconds of changes";
    EXPECT_EQ(automaticSave.writesDone(), 1u);
    EXPECT_GE(framesShowingIt, 2 * framesASecond);
    EXPECT_LE(framesShowingIt, 2 * framesASecond + 1);
    game.reset();
}
#endif

} // namespace
