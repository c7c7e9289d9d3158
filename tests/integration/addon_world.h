#pragma once

#ifndef _WIN32

// The whole add-on in its stand-ins, as a player's machine has it: the stand-in game is the process's first
// module, the stand-in host is entered beside it and hands out the real ImGui table of a headless session,
// and the add-on is entered by its exports and attached through the host's registration. Build one inside a
// death test's child: Debian's ImGui aborts on an assertion.

#include "sandbox/standins/camera_tools/stand_in_camera_tools.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/host/stand_in_host.h"
#include "sandbox/standins/imgui/headless_imgui_session.h"
#include "sandbox/standins/process/stand_in_process.h"

namespace integration {

inline constexpr const char* lightWindowTitle = "Solmara Reshade Addon. By Pella & Dorvik.";

class AddonWorld {
public:
    AddonWorld();
    ~AddonWorld(); // detaches the add-on unless a step did
    AddonWorld(const AddonWorld&) = delete;
    AddonWorld& operator=(const AddonWorld&) = delete;

    bool attached() const noexcept { return attached_; }
    // What the loader does when the host lets go of the add-on; once.
    void detach();

    // One frame of the host: the present event, then its overlay (event 81 and the add-on's settings page),
    // inside one ImGui frame. The windows are first put where the test's user keeps them apart.
    void frame();
    // Frames until the session's pending click or drag has been made; whether it was.
    bool frameUntilClicked(int maxFrames = 30);

    sandbox::HeadlessImGuiSession session;
    sandbox::StandInGame& game = sandbox::StandInGame::instance();
    sandbox::StandInHost& host = sandbox::StandInHost::instance();
    sandbox::StandInCameraTools cameraTools;

private:
    void arrangeWindows();

    bool attached_ = false;
    bool detached_ = false;
};

} // namespace integration

#endif
