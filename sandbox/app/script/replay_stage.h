#pragma once

// What a replay step acts on (replay_steps.h): the replay's frames and the stand-ins they drive. The headless
// replay (replay.cpp) is the one stage.

#include "sandbox/app/render/image.h"
#include "sandbox/standins/imgui/headless_imgui_session.h"
#include "sandbox/standins/world/vector_math.h"
#include "sandbox/standins/world/world.h"

#include <imgui.h>

#include <string>

namespace sandbox::program {

// A camera move or turn spread over frames.
struct Motion {
    Vec3 step;     // along the camera's axes, each frame
    float yaw = 0; // radians each frame
    float pitch = 0;
    int framesLeft = 0;
};

class ReplayStage {
public:
    virtual ~ReplayStage() = default;

    // One frame of the world with the overlay over it; with picture, the world alone and the composite are
    // read back too.
    virtual void frame(bool picture = false) = 0;
    virtual SandboxWorld& world() = 0;
    virtual HeadlessImGuiSession& session() = 0;

    // The motion goes on in the frames that follow, one share a frame.
    virtual void startMotion(const Motion& motion) = 0;
    virtual int motionFramesLeft() const = 0;
    // The window moves there in the next frame; placementError() then says why it did not.
    virtual void placeWindow(const std::string& name, ImVec2 at) = 0;
    virtual const std::string& placementError() const = 0;

    virtual std::string screenshotPath(const std::string& name) const = 0;
    // The last picture frame(true) read back, the overlay over the world.
    virtual const Image& compositePicture() const = 0;
};

} // namespace sandbox::program
