#pragma once

// The OpenGL entry points the sandbox's world renderer calls (gl_functions.h), looked up through the current
// context's own lookup function: the offscreen context and the window's context each hand out their own.
// Looked up by hand: libepoxy finds entry points only for a current GLX or EGL context, and the headless
// replay draws in Mesa's offscreen (OSMesa) context, which it does not know.

#include <GL/glcorearb.h>

namespace sandbox::app {

using GlProc = void (*)();
using GlProcLookup = GlProc (*)(const char* name);

struct GlApi {
#define SOLMARA_GL_FUNCTION(member, name, type) type member = nullptr;
#include "sandbox/app/render/gl_functions.h"

    // Every entry point, or false when the context lacks one.
    [[nodiscard]] bool load(GlProcLookup lookup) noexcept;
};

} // namespace sandbox::app
