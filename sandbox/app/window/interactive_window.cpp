#include "sandbox/app/window/interactive_window.h"

#include "sandbox/app/render/imgui_opengl.h"
#include "sandbox/app/render/scene_lights.h"
#include "sandbox/app/render/world_renderer.h"
#include "sandbox/app/window/camera_control.h"
#include "sandbox/app/window/glfw_key_codes.h"
#include "sandbox/app/window/key_hints.h"
#include "sandbox/app/world_options.h"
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

World* keyTarget = nullptr; // the world the window's key presses go to
bool hintsShown = true;     // F1 hides and shows the key hints
std::string lastGlfwError;  // GLFW's words for why it failed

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
    // Esc quits, unless it is being typed into a field, captured as the add-on's shortcut, or meant for what
    // the mouse holds (a marker dragged in the picture, which Esc puts back).
    if (action == GLFW_PRESS && key == GLFW_KEY_ESCAPE && !ImGui::GetIO().WantTextInput &&
        !keyTarget->keyShortcutBeingCaptured() && !ImGui::IsAnyItemActive()) {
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
void runFrames(GLFWwindow* window, World& world, WorldRenderer& renderer) {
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
        if (hintsShown) {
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
    World world;
    keyTarget = &world;
    glfwSetKeyCallback(window, &onKey); // before the backend's, which calls it on
    const bool backends = renderer && ImGui_ImplGlfw_InitForOpenGL(window, true);
    const bool drawing = backends && initImGuiOpenGl(&lookUp);
    Result<> outcome;
    if (!renderer) {
        outcome = failure(renderer.error());
    } else if (!drawing) {
        outcome = failure("Dear ImGui's backends do not start in the window");
    } else if (outcome = world.start(worldOptionsFrom(settings), realImGuiTable()); outcome) {
        runFrames(window, world, **renderer);
        world.stop();
    }
    keyTarget = nullptr;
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
