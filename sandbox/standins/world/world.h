#pragma once

// The add-on inside its stand-ins, as one process holds them: the stand-in game (installed first, as the
// process's first module), the stand-in host with the ImGui table the add-on draws with, the add-on itself
// (attached as the loader would attach the DLL), and the stand-in camera tools, which connect once their
// delay has passed and from then on publish the game camera's state every frame.

#include "host/imgui_function_table.h"
#include "sandbox/standins/camera_tools/stand_in_camera_tools.h"
#include "sandbox/standins/world/view_pose.h"

#include <optional>
#include <string>
#include <vector>

namespace sandbox::program {

struct WorldOptions {
    ViewPose cameraPose;
    std::optional<double> cameraToolsDelay = 0.5; // seconds after the first frame; none: they never connect
    std::vector<std::string> leftOutSites;        // code sites the game image is made without
    float cameraToolsFieldOfView = 60.0f;         // degrees, as the camera tools report it
};

class SandboxWorld {
public:
    SandboxWorld() = default;
    ~SandboxWorld();
    SandboxWorld(const SandboxWorld&) = delete;
    SandboxWorld& operator=(const SandboxWorld&) = delete;

    // Fresh stand-ins with the add-on attached; false, with the reason, when a site name is unknown or the
    // add-on does not attach. Only one world exists at a time: the stand-ins are the process's.
    bool start(const WorldOptions& options, const host::ImGuiFunctionTable& table, std::string& error);
    // Detaches the add-on; its lights stay in the game, as they would.
    void stop();

    // Before a frame's ImGui frame, at this many seconds since the first frame: the camera tools connect
    // when due and publish the camera's state.
    void beforeFrame(double seconds);
    // Inside the ImGui frame: the overlay event, then the host's own window with the add-on's settings
    // page while that window is open.
    void drawOverlay();
    // After it: the present event; then the frame's key presses end and a start-up the frame requested has
    // run (the stand-in game answers at once, so a replay sees the same frames every time).
    void present();

    // Keys by Windows virtual-key code, as the host's runtime reports them. Home opens and closes the host's
    // window, as in the host.
    void pressKey(unsigned code);
    void setKeyHeld(unsigned code, bool held);

    ViewPose cameraPose() const;
    void setCameraPose(const ViewPose& pose);
    float coordinateFactor() const;

    bool hostWindowOpen() const noexcept { return hostWindowOpen_; }
    void setHostWindowOpen(bool open) noexcept { hostWindowOpen_ = open; }
    // The add-on's page waits for a key to become its shortcut: every key is the add-on's now.
    bool keyShortcutBeingCaptured() const;
    bool cameraToolsConnected() const noexcept { return cameraTools_.block() != nullptr; }
    std::optional<double> cameraToolsConnectedAt() const noexcept { return connectedAt_; }

    static constexpr const char* hostWindowName = "Add-ons";

private:
    void publishCameraState();

    bool started_ = false;
    WorldOptions options_;
    StandInCameraTools cameraTools_;
    std::optional<double> connectedAt_;
    bool hostWindowOpen_ = false;
    std::string addonName_;
    std::string addonDescription_;
};

} // namespace sandbox::program
