#include "sandbox/app/window/interactive_window.h"

#include "sandbox/app/render/imgui_opengl.h"
#include "sandbox/app/render/scene_lights.h"
#include "sandbox/app/render/world_renderer.h"
#include "sandbox/app/window/glfw_key_codes.h"
#include "sandbox/app/window/hint_bar_placement.h"
#include "sandbox/app/world_options.h"
#include "sandbox/standins/imgui/overlay_windows.h"
#include "sandbox/standins/imgui/real_imgui_table.h"
#include "sandbox/standins/world/world.h"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <imgui.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace sandbox::program {
namespace {

SandboxWorld* keyTarget = nullptr; // the world the window's key presses go to
bool hintsShown = true;            // F1 hides and shows the key hints
std::string lastGlfwError;         // GLFW's words for why it failed

void onGlfwError(int, const char* description) {
    lastGlfwError = description != nullptr ? description : "";
}

// GLFW's reason, as ": reason", or nothing when it gave none.
std::string glfwReason() {
    return lastGlfwError.empty() ? "" : ": " + lastGlfwError;
}

void onKey(GLFWwindow* window, int key, int, int action, int) {
    if (keyTarget == nullptr || action == GLFW_REPEAT) {
        return;
    }
    if (action == GLFW_PRESS && key == GLFW_KEY_F1) {
        hintsShown = !hintsShown;
    }
    // Esc quits, unless it is being typed into a field or captured as the add-on's shortcut.
    if (action == GLFW_PRESS && key == GLFW_KEY_ESCAPE && !ImGui::GetIO().WantTextInput &&
        !keyTarget->keyShortcutBeingCaptured()) {
        glfwSetWindowShouldClose(window, GLFW_TRUE);
    }
    for (const unsigned code : virtualKeysOf(key)) {
        if (action == GLFW_PRESS) {
            keyTarget->pressKey(code);
        } else {
            keyTarget->setKeyHeld(code, false);
        }
    }
}

GlProc lookUp(const char* name) {
    return glfwGetProcAddress(name);
}

// The game camera, flown with the keyboard and the mouse while the overlay does not want them.
class CameraControl {
public:
    void update(GLFWwindow* window, SandboxWorld& world, float seconds) {
        const ImGuiIO& io = ImGui::GetIO();
        double x = 0;
        double y = 0;
        glfwGetCursorPos(window, &x, &y);
        const bool turning = glfwGetMouseButton(window, GLFW_MOUSE_BUTTON_RIGHT) == GLFW_PRESS &&
                             (turning_ || !io.WantCaptureMouse);
        float yaw = 0;
        float pitch = 0;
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
        pose.position.z += rise;
        world.setCameraPose(pose);
    }

private:
    bool turning_ = false;
    double lastX_ = 0;
    double lastY_ = 0;
};

constexpr const char* keyHints[] = {
    "Home: host window", "F3: light window",     "W A S D Q E: move", "arrows or right mouse: turn",
    "Shift: faster",     "F1: hide these hints", "Esc: quit"};

// The hints in rows: one row when it fits, else two or three, wherever no window is. Drawn behind the
// windows, so that even a window that moves over the bar in this frame stays whole.
void drawKeyHints() {
    if (!hintsShown) {
        return;
    }
    std::vector<ScreenBox> windows;
    for (const OverlayWindow& window : overlayWindows()) {
        windows.push_back(window.box);
    }
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    constexpr float padding = 4.0f;
    constexpr std::size_t hintCount = std::size(keyHints);
    for (std::size_t rows = 1; rows <= 3; ++rows) {
        std::string text;
        const std::size_t perRow = (hintCount + rows - 1) / rows;
        for (std::size_t i = 0; i < hintCount; ++i) {
            text += std::string(i == 0 ? "" : i % perRow == 0 ? "\n" : "   ") + keyHints[i];
        }
        const ImVec2 size = ImGui::CalcTextSize(text.c_str());
        const auto box =
            placeHintBar({display.x, display.y}, {size.x + 2 * padding, size.y + 2 * padding}, windows);
        if (box) {
            ImDrawList* list = ImGui::GetBackgroundDrawList();
            list->AddRectFilled(ImVec2(box->x, box->y), ImVec2(box->x + box->width, box->y + box->height),
                                IM_COL32(0, 0, 0, 120), 3.0f);
            list->AddText(ImVec2(box->x + padding, box->y + padding), IM_COL32(210, 210, 210, 230),
                          text.c_str());
            return;
        }
    }
}

} // namespace

bool runInteractiveWindow(const ScriptSettings& settings, std::string& error) {
    glfwSetErrorCallback(&onGlfwError);
    if (glfwInit() != GLFW_TRUE) {
        error = "no display for the window" + glfwReason() +
                " (a headless replay needs none: --script FILE --out DIR)";
        return false;
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    GLFWwindow* window =
        glfwCreateWindow(settings.width, settings.height, "Solmara sandbox", nullptr, nullptr);
    if (window == nullptr) {
        glfwTerminate();
        error = "no OpenGL 3.3 window can be opened" + glfwReason();
        return false;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);

    bool ok = false;
    {
        std::unique_ptr<WorldRenderer> renderer = WorldRenderer::create(&lookUp, error);
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        SandboxWorld world;
        keyTarget = &world;
        glfwSetKeyCallback(window, &onKey); // before the backend's, which calls it on
        const bool backends = renderer && ImGui_ImplGlfw_InitForOpenGL(window, true);
        const bool drawing = backends && initImGuiOpenGl(&lookUp);
        if (!renderer) {
            // error says why
        } else if (!drawing) {
            error = "Dear ImGui's backends do not start in the window";
        } else if (world.start(worldOptionsFrom(settings), realImGuiTable(), error)) {
            const WorldScene scene = defaultWorld();
            CameraControl camera;
            const double start = glfwGetTime();
            double last = start;
            while (glfwWindowShouldClose(window) == GLFW_FALSE) {
                glfwPollEvents();
                const double now = glfwGetTime();
                camera.update(window, world, static_cast<float>(std::min(now - last, 0.1)));
                last = now;
                world.beforeFrame(now - start);
                beginImGuiOpenGlFrame();
                ImGui_ImplGlfw_NewFrame();
                ImGui::NewFrame();
                world.drawOverlay();
                drawKeyHints();
                renderRealImGuiFrame();
                world.present();

                Lens lens;
                glfwGetFramebufferSize(window, &lens.width, &lens.height);
                if (lens.width > 0 && lens.height > 0) {
                    renderer->draw(scene, world.cameraPose(), lens,
                                   liveSceneLights(world.coordinateFactor()));
                    renderImGuiOpenGl(ImGui::GetDrawData());
                }
                glfwSwapBuffers(window);
            }
            world.stop();
            ok = true;
        }
        keyTarget = nullptr;
        if (drawing) {
            shutdownImGuiOpenGl();
        }
        if (backends) {
            ImGui_ImplGlfw_Shutdown();
        }
        ImGui::DestroyContext();
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    return ok;
}

} // namespace sandbox::program
