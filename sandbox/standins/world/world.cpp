#include "sandbox/standins/world/world.h"

#include "addon/module_entry.h"
#include "addon/solmara_manager.h"
#include "addon/startup.h"
#include "sandbox/standins/game/code_sites.h"
#include "sandbox/standins/game/install_stand_in_game.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/host/install_stand_in_host.h"
#include "sandbox/standins/host/stand_in_host.h"
#include "sandbox/standins/process/addon_module.h"
#include "sandbox/standins/process/stand_in_process.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace sandbox::program {
namespace {

constexpr unsigned homeKey = 0x24;

// An exported text of the add-on (NAME, DESCRIPTION), read as the host reads it.
std::string exportedText(sandbox::StandInProcess::Module& module, const char* name) {
    void* address = sandbox::StandInProcess::instance().exportOf(&module, name);
    if (address == nullptr) {
        return "";
    }
    const char* text = *static_cast<const char* const*>(address);
    return text != nullptr ? text : "";
}

} // namespace

SandboxWorld::~SandboxWorld() {
    stop();
}

bool SandboxWorld::start(const WorldOptions& options, const host::ImGuiFunctionTable& table,
                         std::string& error) {
    stop();
    options_ = options;
    StandInGame& game = StandInGame::instance();
    game.reset();
    for (const std::string& site : options.leftOutSites) {
        if (!isCodeSite(site)) {
            error = "the game has no code site \"" + site + "\"; sites are " + codeSiteNames();
            return false;
        }
        game.leaveOutSite(site);
    }
    writePose(game.cameraSystem(), options.cameraPose, game.coordinateFactor());

    auto& process = sandbox::StandInProcess::instance();
    process.reset();
    installStandInGame(process);
    installStandInHost(process);
    StandInHost& host = StandInHost::instance();
    host.reset();
    host.imguiTable = &table;
    auto& addon = installAddonModule(process);
    addonName_ = exportedText(addon, "NAME");
    addonDescription_ = exportedText(addon, "DESCRIPTION");
    if (!SolmaraAddon::processAttach(&addon)) {
        SolmaraAddon::processDetach();
        error = "the add-on did not attach to the stand-in host";
        return false;
    }
    cameraTools_ = StandInCameraTools();
    connectedAt_.reset();
    hostWindowOpen_ = false;
    started_ = true;
    return true;
}

void SandboxWorld::stop() {
    if (!started_) {
        return;
    }
    SolmaraAddon::waitForStartupRuns();
    SolmaraAddon::processDetach();
    started_ = false;
}

void SandboxWorld::beforeFrame(double seconds) {
    if (!cameraTools_.block() && options_.cameraToolsDelay && seconds >= *options_.cameraToolsDelay) {
        if (cameraTools_.connect()) {
            connectedAt_ = seconds;
        }
    }
    publishCameraState();
}

void SandboxWorld::publishCameraState() {
    if (cameraTools_.block() == nullptr) {
        return;
    }
    const ViewPose pose = cameraPose();
    const Vec3 forward = pose.forward();
    const Vec3 right = pose.right();
    const Vec3 up = pose.up();
    CameraToolsState state;
    state.enabled = true;
    state.fieldOfView = options_.cameraToolsFieldOfView;
    state.position = {pose.position.x, pose.position.y, pose.position.z};
    state.quaternion = {pose.orientation.x, pose.orientation.y, pose.orientation.z, pose.orientation.w};
    state.up = {up.x, up.y, up.z};
    state.right = {right.x, right.y, right.z};
    state.forward = {forward.x, forward.y, forward.z};
    state.pitch = std::asin(std::clamp(forward.z, -1.0f, 1.0f));
    state.yaw = std::atan2(-forward.x, forward.y);
    state.roll = 0.0f;
    cameraTools_.write(state);
}

void SandboxWorld::drawOverlay() {
    StandInHost& host = StandInHost::instance();
    host.raiseOverlayEvent();
    if (!hostWindowOpen_) {
        return;
    }
    // The host's own window, with the add-on's entry and its settings page below it, as the host lists
    // its add-ons.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(display.x - 560.0f, 20.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(540.0f, 520.0f), ImGuiCond_FirstUseEver);
    if (ImGui::Begin(hostWindowName, &hostWindowOpen_)) {
        ImGui::TextUnformatted(addonName_.c_str());
        ImGui::PushTextWrapPos(0.0f); // the description is a sentence or two: wrapped, as the host shows it
        ImGui::TextDisabled("%s", addonDescription_.c_str());
        ImGui::PopTextWrapPos();
        ImGui::Separator();
        host.drawSettingsPage();
    }
    ImGui::End();
}

bool SandboxWorld::keyShortcutBeingCaptured() const {
    return started_ && SolmaraAddon::solmaraManager.capturing;
}

void SandboxWorld::present() {
    StandInHost::instance().presentFrame();
    SolmaraAddon::waitForStartupRuns();
}

void SandboxWorld::pressKey(unsigned code) {
    if (code >= 256) {
        return;
    }
    StandInRuntime& keys = StandInHost::instance().runtime();
    keys.setHeld(code, true);
    keys.setPressed(code, true);
    if (code == homeKey) {
        hostWindowOpen_ = !hostWindowOpen_;
    }
}

void SandboxWorld::setKeyHeld(unsigned code, bool held) {
    if (code < 256) {
        StandInHost::instance().runtime().setHeld(code, held);
    }
}

ViewPose SandboxWorld::cameraPose() const {
    StandInGame& game = StandInGame::instance();
    return readPose(game.cameraSystem(), game.coordinateFactor());
}

void SandboxWorld::setCameraPose(const ViewPose& pose) {
    StandInGame& game = StandInGame::instance();
    writePose(game.cameraSystem(), pose, game.coordinateFactor());
}

float SandboxWorld::coordinateFactor() const {
    return StandInGame::instance().coordinateFactor();
}

} // namespace sandbox::program
