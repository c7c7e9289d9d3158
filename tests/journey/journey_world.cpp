#ifndef _WIN32

#include "journey_world.h"

#include <imgui.h>

#include <string>

namespace journey {
namespace {

const ImVec2 displaySize(1920, 2400);

// ImGui opens every new window at the same place; the user drags them apart. The light window stays clear
// of the notifications at the top left, and one editor is open at a time.
void arrangeWindows() {
    ImGui::SetWindowPos(sandbox::World::hostWindowName, ImVec2(20, 420));
    ImGui::SetWindowSize(sandbox::World::hostWindowName, ImVec2(700, 760));
    ImGui::SetWindowPos(lightWindowTitle, ImVec2(20, 80));
    for (int number = 1; number <= 9; ++number) {
        ImGui::SetWindowPos(("Edit light " + std::to_string(number) + "##").c_str(), ImVec2(760, 20));
    }
}

} // namespace

JourneyWorld::JourneyWorld(float cameraToolsFieldOfView) {
    sandbox::WorldOptions options;
    options.cameraToolsDelay.reset();
    options.cameraToolsFieldOfView = cameraToolsFieldOfView;
    started_ = static_cast<bool>(world.startHeadless(options, displaySize));
    world.setHostWindowOpen(true);
    world.setFrameHooks({{}, &arrangeWindows, {}});
}

} // namespace journey

#endif
