#ifndef _WIN32

#include "addon_world.h"

#include "addon/module_entry.h"
#include "sandbox/standins/game/install_stand_in_game.h"
#include "sandbox/standins/host/install_stand_in_host.h"
#include "sandbox/standins/process/addon_module.h"

#include <string>

namespace integration {
namespace {

// Tall enough that the editor, sized to its content, is never clipped by the screen's edge.
const ImVec2 displaySize(1920, 2400);
// Where ImGui draws widgets made outside any window: the stand-in host draws the settings page there.
constexpr const char* settingsPageWindow = "Debug##Default";

} // namespace

AddonWorld::AddonWorld() : session(displaySize) {
    auto& process = sandbox::StandInProcess::instance();
    game.reset();
    host.reset();
    sandbox::installStandInGame(process); // first: the add-on scans the process's first module
    sandbox::installStandInHost(process);
    auto& addon = sandbox::installAddonModule(process);
    host.imguiTable = &session.table();
    attached_ = SolmaraAddon::processAttach(&addon);
}

AddonWorld::~AddonWorld() {
    detach();
}

void AddonWorld::detach() {
    if (!detached_) {
        detached_ = true;
        SolmaraAddon::processDetach();
    }
}

// ImGui opens every new window at the same place; the user drags them apart. The light window stays clear of
// the notifications at the top left, and one editor is open at a time.
void AddonWorld::arrangeWindows() {
    ImGui::SetWindowPos(settingsPageWindow, ImVec2(20, 420));
    ImGui::SetWindowSize(settingsPageWindow, ImVec2(700, 700));
    ImGui::SetWindowPos(lightWindowTitle, ImVec2(20, 80));
    for (int number = 1; number <= 9; ++number) {
        ImGui::SetWindowPos(("Edit light " + std::to_string(number) + "##").c_str(), ImVec2(760, 20));
    }
}

void AddonWorld::frame() {
    session.frame([this] {
        arrangeWindows();
        host.presentFrame();
        host.drawOverlay();
    });
}

bool AddonWorld::frameUntilClicked(int maxFrames) {
    for (int drawn = 0; drawn < maxFrames && session.clickPending(); ++drawn) {
        frame();
    }
    return !session.clickPending();
}

} // namespace integration

#endif
