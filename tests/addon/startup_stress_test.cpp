// Start-up requested from every side at once while the host's render thread keeps drawing and pressing the
// keys the start-up runs publish: the settings page's button, and several camera-tools threads connecting
// together, all against the stand-in game. The
// thread-sanitizer build runs this too; the checks here are what must hold whatever the timing.

#ifndef _WIN32

#include "addon/camera_tools_link.h"
#include "addon/event_handlers.h"
#include "addon/notifications.h"
#include "addon/solmara_manager.h"
#include "addon/startup.h"
#include "addon_globals.h"
#include "addresses/address_table.h"
#include "host/gui.h"
#include "lights/model/light_list.h"
#include "lights/windows/light_list_window.h"
#include "sandbox/standins/game/install_stand_in_game.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/host/stand_in_runtime.h"
#include "sandbox/standins/imgui/scripted_imgui_table.h"
#include "sandbox/standins/process/stand_in_process.h"
#include "settings/settings_store.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace SolmaraAddon;

constexpr int rounds = 20;
constexpr int cameraToolsThreads = 4;
// Frames the render thread draws after it has seen every request answered, so that the last run's
// results are drawn too.
constexpr int framesAfterwards = 20;
constexpr unsigned f3 = 0x72;
constexpr unsigned keyL = 0x4C; // the lights-off key of the settings file below

// The host's render thread: present and overlay events each frame, the settings page beside them. Its
// first frame presses "Initialize Solmara"; once the add-on is ready it opens the page's picture settings and
// creates one light through the light window, while a later start-up run may still be replacing the camera,
// the light class and the settings.
class RenderThread {
public:
    explicit RenderThread(std::atomic<bool>& requestsAnswered) : requestsAnswered_(requestsAnswered) {}

    // Runs on the render thread; `pageDrawn` is set after the first frame, whose page requested start-up.
    void run(std::atomic<bool>& pageDrawn) {
        sandbox::ScriptedImGuiTable table;
        gui::setFunctionTable(&table.table());
        sandbox::StandInRuntime runtime;
        showLightWindow = true;

        table.click("Initialize Solmara");
        frame(table, runtime);
        pageDrawn.store(true);

        int afterwards = 0;
        bool pictureHeaderOpened = false;
        while (afterwards < framesAfterwards) {
            if (solmaraManager.state.load() == StartupState::Ready && !pictureHeaderOpened) {
                // From then on the page reads the picture settings every frame, as later runs load them.
                table.click("Lights in the picture");
                pictureHeaderOpened = true;
            } else if (solmaraManager.state.load() == StartupState::Ready && lightList.empty()) {
                showLightWindow = true; // as the page's "Open window" does
                table.click(table.isPopupOpen("New light") ? "Create" : "Create light");
            } else if (frames_ % 7 == 0) {
                runtime.setPressed(f3, true); // the shortcut as the start-up thread publishes it
            } else if (frames_ % 5 == 0) {
                runtime.setPressed(keyL, true); // and the lights-off key
            }
            frame(table, runtime);
            if (requestsAnswered_.load()) {
                ++afterwards;
            }
        }
        problems_ = table.problems();
        gui::setFunctionTable(nullptr);
    }

    const std::vector<std::string>& problems() const { return problems_; }

private:
    void frame(sandbox::ScriptedImGuiTable& table, sandbox::StandInRuntime& runtime) {
        table.frame([&] {
            onPresent(runtime.runtime());
            onOverlayFrame(runtime.runtime());
            drawSettingsPage(runtime.runtime());
        });
        runtime.endFrame();
        ++frames_;
    }

    std::atomic<bool>& requestsAnswered_;
    int frames_ = 0;
    std::vector<std::string> problems_;
};

class StartupUnderLoad : public addon_testing::AddonGlobalsTest {
protected:
    void SetUp() override {
        AddonGlobalsTest::SetUp();
        startRound();
    }
    void TearDown() override {
        AddonGlobalsTest::TearDown();
        game.reset();
    }

    void startRound() {
        addon_testing::resetAddonGlobals();
        game.reset();
        sandbox::installStandInGame(sandbox::StandInProcess::instance());
        testing_support::writeBytes(settingsFileName, "ToggleKey=1912602624\r\nLightsOffKey=1275068416\r\n");
    }

    sandbox::StandInGame& game = sandbox::StandInGame::instance();
    testing_support::ScratchDirectory scratch;
};

std::size_t connectionNotices() {
    const auto notices = pendingNotifications();
    return static_cast<std::size_t>(std::count_if(notices.begin(), notices.end(), [](const Notification& n) {
        return n.text == "Solmara Addon: Camera tools connected.";
    }));
}

TEST_F(StartupUnderLoad, RequestsFromThePageAndFromCameraToolsThreadsWhileFramesRunEndReadyWithOneBlock) {
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round > 0) {
            startRound();
        }

        std::atomic<bool> pageDrawn{false};
        std::atomic<bool> requestsAnswered{false};
        RenderThread render(requestsAnswered);
        std::thread renderThread([&] { render.run(pageDrawn); });

        std::vector<void*> blocks(cameraToolsThreads);
        std::vector<char> connected(cameraToolsThreads, 0);
        std::vector<std::thread> cameraTools;
        for (int i = 0; i < cameraToolsThreads; ++i) {
            cameraTools.emplace_back([&, i] {
                while (!pageDrawn.load()) {
                    std::this_thread::yield();
                }
                connected[static_cast<std::size_t>(i)] = connectFromCameraTools() ? 1 : 0;
                blocks[static_cast<std::size_t>(i)] = getDataFromCameraToolsBuffer();
            });
        }
        for (std::thread& thread : cameraTools) {
            thread.join();
        }
        waitForStartupRuns();
        requestsAnswered.store(true);
        renderThread.join();

        EXPECT_EQ(solmaraManager.state.load(), StartupState::Ready);
        EXPECT_EQ(addressTable.size(), 7u);
        EXPECT_TRUE(std::all_of(connected.begin(), connected.end(), [](char c) { return c == 1; }));
        EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), 1u);
        EXPECT_NE(blocks.front(), nullptr);
        EXPECT_EQ(connectionNotices(), 1u);
        EXPECT_EQ(lightList.size(), 1u);
        EXPECT_EQ(game.liveComponents().size(), 1u);
        EXPECT_EQ(render.problems(), std::vector<std::string>{});
        if (testing::Test::HasFailure()) {
            break; // one round's report is enough to read
        }
    }
}

} // namespace

#endif
