/*
 * Reads the mouse and keyboard once a frame and moves the world's camera by what they ask. Mouse
 * and key turns add up in the same yaw and pitch, and the pose is written back once at the end.
 * The members carry the last cursor position and the drag's state from one call to the next.
 */
#include "sandbox/app/window/camera_control.h"

#include "sandbox/standins/world/world.h"

#include <GLFW/glfw3.h>
#include <imgui.h>

namespace sandbox::app {

void CameraControl::update(GLFWwindow* window, World& world, float seconds) {
    const ImGuiIO& io = ImGui::GetIO();
    double x = 0;
    double y = 0;
    glfwGetCursorPos(window, &x, &y);
    // ImGui's claim on the mouse matters only when a drag begins; one under way goes on across a
    // window.
    const bool turning = glfwGetMouseButton(window, GLFW_MOUSE_BUTTON_RIGHT) == GLFW_PRESS &&
                         (turning_ || !io.WantCaptureMouse);
    float yaw = 0;
    float pitch = 0;
    // The first frame of a drag only notes the cursor, so the view does not jump. After that, 100
    // pixels to the right give a yaw of -0.4.
    if (turning && turning_) {
        yaw -= static_cast<float>(x - lastX_) * 0.004f;
        pitch -= static_cast<float>(y - lastY_) * 0.004f;
    }
    turning_ = turning;
    lastX_ = x;
    lastY_ = y;

    Vec3 along;
    float rise = 0;
    if (!io.WantCaptureKeyboard) {
        const auto held = [&](int key) { return glfwGetKey(window, key) == GLFW_PRESS; };
        const float fast = held(GLFW_KEY_LEFT_SHIFT) || held(GLFW_KEY_RIGHT_SHIFT) ? 3.0f : 1.0f;
        const float step = 3.0f * fast * seconds;
        const float turn = 1.2f * fast * seconds;
        // With both keys of a pair held, the first one tested wins.
        along.y += held(GLFW_KEY_W) ? step : held(GLFW_KEY_S) ? -step : 0.0f;
        along.x += held(GLFW_KEY_D) ? step : held(GLFW_KEY_A) ? -step : 0.0f;
        rise += held(GLFW_KEY_E) ? step : held(GLFW_KEY_Q) ? -step : 0.0f;
        yaw += held(GLFW_KEY_LEFT) ? turn : held(GLFW_KEY_RIGHT) ? -turn : 0.0f;
        pitch += held(GLFW_KEY_UP) ? turn : held(GLFW_KEY_DOWN) ? -turn : 0.0f;
    }
    if (along.x == 0 && along.y == 0 && rise == 0 && yaw == 0 && pitch == 0) {
        return;
    }
    ViewPose pose = world.cameraPose().moved(along).turned(yaw, pitch);
    // Added to the world's z after the move, so E and Q go straight up and down however the camera
    // is tilted.
    pose.position.z += rise;
    world.setCameraPose(pose);
}

} // namespace sandbox::app
