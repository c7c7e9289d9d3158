/*
 * Wraps Dear ImGui's OpenGL 3 backend, from start through each frame to shutdown.
 */
#include "sandbox/app/render/imgui_opengl.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_opengl3_loader.h>

namespace sandbox::app {

bool initImGuiOpenGl(GlProcLookup lookup) {
    // The backend calls OpenGL through this table, so it must be filled before the backend starts.
    if (imgl3wInit2(lookup) != GL3W_OK) {
        return false;
    }
    return ImGui_ImplOpenGL3_Init("#version 330 core");
}

void shutdownImGuiOpenGl() {
    ImGui_ImplOpenGL3_Shutdown();
}

void beginImGuiOpenGlFrame() {
    ImGui_ImplOpenGL3_NewFrame();
}

void renderImGuiOpenGl(ImDrawData* drawData) {
    if (drawData != nullptr) {
        ImGui_ImplOpenGL3_RenderDrawData(drawData);
    }
}

} // namespace sandbox::app
