// The world (world.h): the stand-ins assembled with the add-on, and the parts of a frame. The user's verbs
// are world_verbs.cpp.
//
// Index of this file:
//   [SECTION] Starting and stopping
//   [SECTION] The camera tools
//   [SECTION] The parts of a frame
//   [SECTION] Keys and the camera

#include "sandbox/standins/world/world.h"

#include "addon/addon_clock.h"
#include "addon/module_entry.h"
#include "addon/solmara_manager.h"
#include "addon/startup.h"
#include "lightsets/automatic_save.h"
#include "sandbox/standins/game/code_sites.h"
#include "sandbox/standins/game/install_stand_in_game.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/host/install_stand_in_host.h"
#include "sandbox/standins/host/stand_in_host.h"
#include "sandbox/standins/process/addon_module.h"
#include "sandbox/standins/process/stand_in_process.h"

#include <algorithm>
#include <cmath>

namespace sandbox {
namespace {

constexpr unsigned homeKey = 0x24;

// An exported text of the add-on (NAME, DESCRIPTION), read as the host reads it.
std::string exportedText(StandInProcess::Module& module, const char* name) {
    void* address = StandInProcess::instance().exportOf(&module, name);
    if (address == nullptr) {
        return "";
    }
    const char* text = *static_cast<const char* const*>(address);
    return text != nullptr ? text : "";
}

} // namespace

// [SECTION] Starting and stopping
World::~World() {
    stop();
}

StandInGame& World::game() const noexcept {
    return StandInGame::instance();
}

StandInHost& World::host() const noexcept {
    return StandInHost::instance();
}

Result<> World::start(const WorldOptions& options, const host::ImGuiFunctionTable& table) {
    stop();
    options_ = options;
    StandInGame& game = StandInGame::instance();
    game.reset();
    for (const std::string& site : options.leftOutSites) {
        if (!isCodeSite(site)) {
            return failure("the game has no code site \"" + site + "\"; sites are " + codeSiteNames());
        }
        game.leaveOutSite(site);
    }
    writePose(game.cameraSystem(), options.cameraPose, game.coordinateFactor());

    StandInProcess& process = StandInProcess::instance();
    process.reset();
    installStandInGame(process);
    installStandInHost(process);
    StandInHost& host = StandInHost::instance();
    host.reset();
    host.imguiTable = &table;
    // As a module loaded afresh: the add-on's entry state, and its clock begins at its first reading.
    SolmaraAddon::resetModuleStateForTesting();
    SolmaraAddon::resetAddonClockForTesting();
    auto& addon = installAddonModule(process);
    addonName_ = exportedText(addon, "NAME");
    addonDescription_ = exportedText(addon, "DESCRIPTION");
    if (!SolmaraAddon::processAttach(&addon)) {
        SolmaraAddon::processDetach();
        return failure("the add-on did not attach to the stand-in host");
    }
    cameraTools_ = StandInCameraTools();
    connectedAt_.reset();
    hostWindowOpen_ = false;
    seconds_ = 0;
    started_ = true;
    return {};
}

Result<> World::startHeadless(const WorldOptions& options, ImVec2 displaySize) {
    stop();
    session_ = std::make_unique<HeadlessImGuiSession>(displaySize, static_cast<float>(frameSeconds));
    return start(options, session_->table());
}

void World::stop() {
    if (!started_) {
        return;
    }
    SolmaraAddon::waitForStartupRuns();
    SolmaraAddon::automaticSave.waitUntilWritten(); // it writes into the working folder
    SolmaraAddon::processDetach();
    started_ = false;
}

// [SECTION] The camera tools
void World::beforeFrame(double seconds) {
    // The process's clock is the world's: the add-on's timings count a replay's frames, at any speed.
    StandInProcess::instance().setClock(seconds);
    if (!cameraTools_.block() && options_.cameraToolsDelay && seconds >= *options_.cameraToolsDelay) {
        if (cameraTools_.connect()) {
            connectedAt_ = seconds;
        }
    }
    publishCameraState();
}

bool World::connectCameraTools() {
    if (cameraTools_.block() == nullptr && cameraTools_.connect()) {
        connectedAt_ = seconds_;
    }
    return cameraTools_.block() != nullptr;
}

void World::publishCameraState() {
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
    static_cast<void>(cameraTools_.write(state)); // connected: the block is there
}

// [SECTION] The parts of a frame
void World::drawOverlay() {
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

void World::present() {
    StandInHost::instance().presentFrame();
    SolmaraAddon::waitForStartupRuns();
}

void World::frame() {
    if (!session_) {
        return; // a world drawn in its user's frames has none of its own
    }
    beforeFrame(seconds_);
    if (hooks_.before) {
        hooks_.before();
    }
    session_->frame([&] {
        if (hooks_.inside) {
            hooks_.inside();
        }
        drawOverlay();
    });
    present();
    seconds_ += frameSeconds;
    if (hooks_.after) {
        hooks_.after();
    }
}

// [SECTION] Keys and the camera
bool World::keyShortcutBeingCaptured() const {
    return started_ && SolmaraAddon::solmaraManager.capturing;
}

void World::pressKey(unsigned code) {
    if (code >= 256) {
        return;
    }
    StandInRuntime& keys = StandInHost::instance().runtime();
    keys.setHeld(code, true);
    keys.setPressed(code, true);
    if (session_) { // the host's Dear ImGui sees the keyboard too; a user's own frames feed theirs
        session_->setKeyDown(code, true);
    }
    if (code == homeKey) {
        hostWindowOpen_ = !hostWindowOpen_;
    }
}

void World::setKeyHeld(unsigned code, bool held) {
    if (code < 256) {
        StandInHost::instance().runtime().setHeld(code, held);
        if (session_) {
            session_->setKeyDown(code, held);
        }
    }
}

ViewPose World::cameraPose() const {
    StandInGame& game = StandInGame::instance();
    return readPose(game.cameraSystem(), game.coordinateFactor());
}

void World::setCameraPose(const ViewPose& pose) {
    StandInGame& game = StandInGame::instance();
    writePose(game.cameraSystem(), pose, game.coordinateFactor());
}

float World::coordinateFactor() const {
    return StandInGame::instance().coordinateFactor();
}

} // namespace sandbox
