#pragma once

// Dear ImGui's OpenGL 3 backend (compiled from Debian's sources) over the current context, with the
// backend's entry points looked up through that context.

#include "sandbox/app/render/gl_api.h"

struct ImDrawData;

namespace sandbox::app {

// For the current ImGui context and OpenGL context; false when the context is older than OpenGL 3.3.
[[nodiscard]] bool initImGuiOpenGl(GlProcLookup lookup);
void shutdownImGuiOpenGl();
void beginImGuiOpenGlFrame(); // before ImGui::NewFrame: makes the font texture on first use
void renderImGuiOpenGl(ImDrawData* drawData);

} // namespace sandbox::app
