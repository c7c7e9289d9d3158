// A game that ends with the add-on's threads in their middle: the test of the process's exit
// (addon_at_the_process_exit_test.cpp) runs it. It loads the stand-in host DLL and the real
// SolmaraAddon.addon, lets the camera tools connect and write into their block, a render thread draw frames
// one after the other, and then, at the moment its first argument names, has the host write every call it
// receives into the file of its second argument and ends the process with exit code 7:
//
//   starting   the start-up waits in the game's type-registry getter, and so does a frame
//   writing    the lights were made and the frame that begins the automatic save's write has just ended
//
// At the process's exit every other thread is gone, wherever it was: the add-on must call nothing of the
// host, take no lock and let the process end.

#include "addon_clock_control.h"
#include "program_directory.h"
#include "sandbox/standins/camera_tools/stand_in_camera_tools.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/imgui/scripted_imgui_table.h"
#include "stand_in_host_dll.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr UINT exitCode = 7;

bool drew(const sandbox::ScriptedImGuiTable& table, const std::string& line) {
    const auto& lines = table.transcript();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

template <typename Condition>
bool within20Seconds(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

int fail(const char* what) {
    std::fprintf(stderr, "game_at_its_exit: %s\n", what);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return fail("usage: game_at_its_exit starting|writing CALL-FILE");
    }
    const std::string moment = argv[1];
    const std::string callFile = argv[2];
    sandbox::StandInGame& game = sandbox::StandInGame::instance();
    game.reset();
    static windows_testing::StandInHostDll host; // never destroyed: the process ends first
    if (!host.loaded()) {
        return fail("no stand-in host");
    }
    host.reset();
    static sandbox::ScriptedImGuiTable table;
    host.setImGuiTable(&table.table());
    if (moment == "starting") {
        game.holdTypeRegistryGetter(true);
    }
    HMODULE addon = LoadLibraryA(windows_testing::besideThisProgram("SolmaraAddon.addon").c_str());
    if (addon == nullptr || !windows_testing::takeOverTheAddonsClock(addon)) {
        return fail("the add-on did not load");
    }
    static sandbox::StandInCameraTools cameraTools;
    if (!cameraTools.connect()) {
        return fail("the camera tools did not connect");
    }
    static std::thread tools([] {
        for (float fieldOfView = 1.0f;; fieldOfView += 1.0f) {
            sandbox::CameraToolsState state;
            state.enabled = true;
            state.fieldOfView = fieldOfView;
            static_cast<void>(cameraTools.write(state));
            std::this_thread::yield();
        }
    });
    tools.detach();

    if (moment == "starting") {
        static std::atomic<int> frames{0};
        static std::thread render([] {
            for (;;) {
                table.frame([] {
                    host.presentFrame();
                    host.drawOverlay();
                });
                frames.fetch_add(1);
            }
        });
        render.detach();
        if (!within20Seconds([&] { return game.callersInTheTypeRegistryGetter() == 2; })) {
            return fail("the start-up and a frame never waited in the game");
        }
    } else if (moment == "writing") {
        const auto frame = [] {
            table.frame([] {
                host.presentFrame();
                host.drawOverlay();
            });
        };
        if (!within20Seconds([&] {
                frame();
                return drew(table, "Button \"Open window\"");
            })) {
            return fail("the start-up never became ready");
        }
        table.click("Open window");
        frame();
        table.click("Create light");
        frame();
        frame();
        table.click("Create");
        frame();
        frame(); // the automatic save sees the change
        windows_testing::moveTheAddonsClockOn(4.0);
        frame(); // begins the write
    } else {
        return fail("no such moment");
    }
    host.recordCallsInto(callFile);
    ExitProcess(exitCode);
}
