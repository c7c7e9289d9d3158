#include "sandbox/app/window/interactive_window.h"

#include "sandbox/app/render/imgui_opengl.h"
#include "sandbox/app/render/scene_lights.h"
#include "sandbox/app/render/world_renderer.h"
#include "sandbox/app/window/camera_control.h"
#include "sandbox/app/window/key_hints.h"
#include "sandbox/app/window/window_input.h"
#include "sandbox/app/world_options.h"
#include "sandbox/standins/imgui/host_style.h"
#include "sandbox/standins/imgui/real_imgui_table.h"
#include "sandbox/standins/world/world.h"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <imgui.h>

#include <algorithm>
#include <memory>
#include <string>

namespace sandbox::app {
namespace {

WindowInput* windowInput = nullptr; // where GLFW's key callbacks queue the keys
std::string lastGlfwError;          // GLFW's words for why it failed

void onGlfwError(int, const char* description) {
    lastGlfwError = description != nullptr ? description : "";
}

// GLFW's reason, as ": reason", or nothing when it gave none.
std::string glfwReason() {
    return lastGlfwError.empty() ? "" : ": " + lastGlfwError;
}

void onKey(GLFWwindow*, int key, int, int action, int) {
    if (windowInput != nullptr) {
        windowInput->keyEvent(key, action);
    }
}

void onCharacter(GLFWwindow*, unsigned codepoint) {
    if (windowInput != nullptr) {
        windowInput->characterEvent(codepoint);
    }
}

// The host's runtime of the world, where the add-on asks for its keys.
class WorldKeys final : public HostKeys {
public:
    explicit WorldKeys(World& world) : world_(world) {}
    void keyDown(unsigned virtualKey) override { world_.pressKey(virtualKey); }
    void keyUp(unsigned virtualKey) override { world_.setKeyHeld(virtualKey, false); }
    bool shortcutBeingChosen() const override { return world_.keyShortcutBeingCaptured(); }

private:
    World& world_;
};

GlProc lookUp(const char* name) {
    return glfwGetProcAddress(name);
}

// GLFW with a window of the script's size, its OpenGL 3.3 core context current.
Result<GLFWwindow*> openWindow(const ScriptSettings& settings) {
    glfwSetErrorCallback(&onGlfwError);
    if (glfwInit() != GLFW_TRUE) {
        return failure("no display for the window" + glfwReason() +
                       " (a headless replay needs none: --script FILE --out DIR)");
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    GLFWwindow* window =
        glfwCreateWindow(settings.width, settings.height, "Solmara sandbox", nullptr, nullptr);
    if (window == nullptr) {
        glfwTerminate();
        return failure("no OpenGL 3.3 window can be opened" + glfwReason());
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    return window;
}

// The window's frames until it is closed: the world in the window's ImGui frames, drawn under the overlay.
void runFrames(GLFWwindow* window, World& world, WorldRenderer& renderer, WindowInput& input) {
    const WorldScene scene = defaultWorld();
    CameraControl camera;
    WorldKeys keys(world);
    const double start = glfwGetTime();
    double last = start;
    while (glfwWindowShouldClose(window) == GLFW_FALSE && !input.quitAsked()) {
        glfwPollEvents();
        input.beforeFrame(ImGui::GetIO(), keys);
        const double now = glfwGetTime();
        camera.update(window, world, static_cast<float>(std::min(now - last, 0.1)));
        last = now;
        world.beforeFrame(now - start);
        beginImGuiOpenGlFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        input.afterNewFrame();
        world.drawOverlay();
        if (input.hintsShown()) {
            drawKeyHints();
        }
        renderRealImGuiFrame();
        world.present();

        Lens lens;
        glfwGetFramebufferSize(window, &lens.width, &lens.height);
        if (lens.width > 0 && lens.height > 0) {
            renderer.draw(scene, world.cameraPose(), lens, liveSceneLights(world.coordinateFactor()));
            renderImGuiOpenGl(ImGui::GetDrawData());
        }
        glfwSwapBuffers(window);
    }
}

// The renderer, Dear ImGui with its GLFW and OpenGL backends, and the world, for as long as the window is
// open.
Result<> runInWindow(GLFWwindow* window, const ScriptSettings& settings) {
    Result<std::unique_ptr<WorldRenderer>> renderer = WorldRenderer::create(&lookUp);
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    applyHostStyle(ImGui::GetStyle());
    World world;
    WindowInput input;
    windowInput = &input;
    const bool backends = renderer && ImGui_ImplGlfw_InitForOpenGL(window, true);
    if (backends) {
        // In the backend's place: the keys are queued, and each frame gives Dear ImGui its share.
        glfwSetKeyCallback(window, &onKey);
        glfwSetCharCallback(window, &onCharacter);
    }
    const bool drawing = backends && initImGuiOpenGl(&lookUp);
    Result<> outcome;
    if (!renderer) {
        outcome = failure(renderer.error());
    } else if (!drawing) {
        outcome = failure("Dear ImGui's backends do not start in the window");
    } else if (outcome = world.start(worldOptionsFrom(settings), realImGuiTable()); outcome) {
        runFrames(window, world, **renderer, input);
        world.stop();
    }
    windowInput = nullptr;
    if (drawing) {
        shutdownImGuiOpenGl();
    }
    if (backends) {
        ImGui_ImplGlfw_Shutdown();
    }
    ImGui::DestroyContext();
    return outcome;
}

} // namespace

Result<> runInteractiveWindow(const ScriptSettings& settings) {
    Result<GLFWwindow*> window = openWindow(settings);
    if (!window) {
        return failure(window.error());
    }
    Result<> outcome = runInWindow(*window, settings);
    glfwDestroyWindow(*window);
    glfwTerminate();
    return outcome;
}

} // namespace sandbox::app
