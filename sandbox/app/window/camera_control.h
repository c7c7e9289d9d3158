#pragma once

// The game camera in the window, flown with the keyboard and the mouse while the overlay does not want
// them: W, A, S, D move it, Q and E lower and raise it, the arrow keys or the right mouse button held turn
// it, Shift goes faster.

struct GLFWwindow;

namespace sandbox {
class World;
}

namespace sandbox::app {

class CameraControl {
public:
    // The last `seconds` of the user's keys and mouse, applied to the world's camera.
    void update(GLFWwindow* window, World& world, float seconds);

private:
    bool turning_ = false;
    double lastX_ = 0;
    double lastY_ = 0;
};

} // namespace sandbox::app
