#pragma once

// The add-on inside its stand-ins, as one process holds them: the stand-in game (installed first, as the
// process's first module), the stand-in host with the ImGui table the add-on draws with, the add-on itself
// (attached as the loader would attach the DLL), and the stand-in camera tools, which connect once their
// delay has passed (or when told) and from then on publish the game camera's state every frame. The host
// shows its own window, "Add-ons", with the add-on's settings page, while Home has it open.
//
// A world either draws in ImGui frames of its user's (the program's window; a benchmark), who calls the
// three parts of each frame, or headless, in a session of its own (headless_imgui_session.h), where it runs
// whole frames and offers what a user does: click, set and type a widget's value, close a window, press and
// hold keys, move the camera (world_verbs.cpp). The tests, the benchmark and the program all use it.

#include "host/imgui_function_table.h"
#include "sandbox/standins/camera_tools/stand_in_camera_tools.h"
#include "sandbox/standins/imgui/headless_imgui_session.h"
#include "sandbox/standins/result.h"
#include "sandbox/standins/world/view_pose.h"

#include <imgui.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

class StandInGame;
class StandInHost;

struct WorldOptions {
    ViewPose cameraPose;
    std::optional<double> cameraToolsDelay = 0.5; // seconds after the first frame; none: only when told
    std::vector<std::string> leftOutSites;        // code sites the game image is made without
    float cameraToolsFieldOfView = 60.0f;         // degrees, as the camera tools report it
};

class World {
public:
    World() = default;
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Fresh stand-ins with the add-on attached, drawing through this table in its user's frames; the reason
    // when a site name is unknown or the add-on does not attach. Only one world runs at a time: the
    // stand-ins are the process's.
    Result<> start(const WorldOptions& options, const host::ImGuiFunctionTable& table);
    // The same, drawn headless in a session of this display size, at 60 frames a second.
    Result<> startHeadless(const WorldOptions& options, ImVec2 displaySize);
    // Detaches the add-on; its lights stay in the game, as they would. A headless session stays open.
    void stop();
    bool running() const noexcept { return started_; }

    // --- A frame in its user's ImGui frame
    // Before the ImGui frame, at this many seconds since the first frame: the process's clock is set to them,
    // and the camera tools connect when due and publish the camera's state.
    void beforeFrame(double seconds);
    // Inside it: the overlay event, then the host's window with the add-on's settings page while it is open.
    void drawOverlay();
    // After it: the present event; then the frame's key presses end and a start-up the frame requested has
    // run (the stand-in game answers at once, so a run sees the same frames every time).
    void present();

    // --- Headless
    // One whole frame: beforeFrame, the session's ImGui frame with the overlay, present. Only a headless
    // world runs frames of its own; in another, this and the verbs below do nothing (the verbs say so).
    void frame();
    // What its user adds to every headless frame: before it (a renderer's own frame start), inside the ImGui
    // frame before the overlay (placing windows), and after it (reading what it showed).
    struct FrameHooks {
        std::function<void()> before;
        std::function<void()> inside;
        std::function<void()> after;
    };
    void setFrameHooks(FrameHooks hooks) { hooks_ = std::move(hooks); }
    HeadlessImGuiSession* session() noexcept { return session_.get(); }
    int framesDrawn() const noexcept { return session_ ? session_->framesDrawn() : 0; }
    double seconds() const noexcept { return seconds_; }

    // The user's verbs (world_verbs.cpp), each a few frames; a verb that cannot be done says why. A click
    // or a value waits up to framesToReachAWidget frames for its widget, and what it did shows in the frame
    // after.
    static constexpr int framesToReachAWidget = 60;
    Result<> click(const WidgetName& widget);
    // The mouse rests on the widget, as for its tooltip, until another verb moves it.
    Result<> hover(const WidgetName& widget);
    Result<> close(const std::string& window); // the window's close box
    Result<> clickAt(ImVec2 place);            // whatever lies there
    // A widget dragged by `by` pixels over `frames` frames; with `keepHolding`, the button stays down where
    // the drag ended, the step after it drawn, until releaseMouse(), as for a marker below.
    struct WidgetDrag {
        int frames = 1;
        bool keepHolding = false;
    };
    Result<> drag(const WidgetName& widget, ImVec2 by, const WidgetDrag& manner);
    Result<> drag(const WidgetName& widget, ImVec2 by) { return drag(widget, by, WidgetDrag{}); }
    // The marker of the light with this label (its name, or "Light 2") in the picture, the occurrence-th
    // with that label, dragged by `by` pixels over `frames` frames, with Shift, Alt or Ctrl held if asked
    // (Ctrl: a click that adds the light to the picked ones or takes it out); with `escape`,
    // Esc is pressed while it is still held where the drag ended, before it is let go. The user sees where
    // the marker is: it is found where the add-on places it. By (0, 0) it is only clicked. With
    // `keepHolding`, the button stays down where the drag ended, the step after it drawn, until
    // releaseMouse(); the verbs that use the mouse refuse until then.
    struct MarkerDrag {
        ImVec2 by;
        int frames = 1;
        bool shift = false;
        bool alt = false;
        bool ctrl = false;
        bool escape = false;
        bool keepHolding = false;
    };
    Result<> dragMarker(const std::string& lightLabel, int occurrence, const MarkerDrag& drag);
    // Lets go of the button that a drag (of a widget or a marker) kept holding, and what that did shows in
    // the frame after.
    Result<> releaseMouse();
    bool mouseHeld() const noexcept { return session_ && session_->mouseHeld(); }
    Result<> set(const WidgetName& widget, std::vector<std::string> values);
    // The field clicked, which gives it the keyboard (and puts the cursor where it clicks: after a short
    // text), then the text typed into it one character a frame, as a hand types it; the field keeps the
    // keyboard afterwards. typeKeys types without the click, into whatever has the keyboard.
    Result<> type(const WidgetName& field, const std::string& text);
    void typeKeys(const std::string& text);
    // What Ctrl+V pastes.
    void setClipboardText(const std::string& text);
    // Down in one frame, up in the next; the modifiers (such as Control) held from that frame on until the
    // key is up, and let go in the frame after.
    void press(unsigned keyCode, const std::vector<unsigned>& modifiers = {});
    void hold(unsigned keyCode, int frames); // down for that many frames, then up
    void wait(int frames);
    // The camera moved along its own axes and turned (radians), by these steps in each of the frames.
    void moveCamera(Vec3 stepEachFrame, float yawEachFrame, float pitchEachFrame, int frames);
    // The camera tools connect now; false when they find no add-on that takes them.
    [[nodiscard]] bool connectCameraTools();

    // --- Keys, by Windows virtual-key code, as the host's runtime reports them. Home opens and closes the
    // host's window, as in the host.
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

    StandInGame& game() const noexcept;
    StandInHost& host() const noexcept;
    StandInCameraTools& cameraTools() noexcept { return cameraTools_; }

    static constexpr const char* hostWindowName = "Add-ons";
    static constexpr double frameSeconds = 1.0 / 60.0;

private:
    void publishCameraState();
    // Frames until the session's pending click has been made; whether it was, then one frame more.
    [[nodiscard]] bool frameUntilClicked();

    bool started_ = false;
    WorldOptions options_;
    std::unique_ptr<HeadlessImGuiSession> session_;
    double seconds_ = 0;
    FrameHooks hooks_;
    StandInCameraTools cameraTools_;
    std::optional<double> connectedAt_;
    bool hostWindowOpen_ = false;
    std::string addonName_;
    std::string addonDescription_;
};

} // namespace sandbox
