#pragma once

// The world's shader: one full-screen triangle whose fragments cast a ray from the camera into the scene
// (floor, boxes, columns, the lights' own emitters) and light what it hits with every live light, with
// shadows. The world is a handful of shapes, so tracing them directly is simpler than meshes. The shaders'
// sources are world.vert.glsl and world.frag.glsl, embedded as the program is built; the fragment shader's
// MAX_BOXES, MAX_COLUMNS and MAX_LIGHTS are the limits below.

namespace sandbox::app {

inline constexpr int maxBoxes = 16;
inline constexpr int maxColumns = 8;
inline constexpr int maxLights = 32; // more are left undrawn, and the summary says so

// The sources' text.
const char* worldVertexShader() noexcept;
const char* worldFragmentShader() noexcept;

} // namespace sandbox::app
