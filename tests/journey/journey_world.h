#pragma once

#ifndef _WIN32

// The sandbox's world as a journey's user has it: headless, on a display tall enough that the editor, sized
// to its content, is never clipped by the screen's edge, with the host's window open on the add-on's page.
// Every frame its windows are put where the user keeps them apart. The camera tools connect only when a
// step says so. Build one inside a death test's child: Debian's ImGui aborts on an assertion.

#include "sandbox/standins/world/world.h"

namespace journey {

inline constexpr const char* lightWindowTitle = "Solmara Reshade Addon. By Pella & Dorvik.";

class JourneyWorld {
public:
    explicit JourneyWorld(float cameraToolsFieldOfView = 60.0f);

    bool attached() const noexcept { return started_; }
    sandbox::World world;

private:
    bool started_ = false;
};

} // namespace journey

#endif
