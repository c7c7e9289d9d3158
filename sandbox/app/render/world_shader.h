#pragma once

// The world's shader: one full-screen triangle whose fragments cast a ray from the camera into the scene
// (floor, boxes, columns, the lights' own emitters) and light what it hits with every live light, with
// shadows. The world is a handful of shapes, so tracing them directly is simpler than meshes.

namespace sandbox::app {

inline constexpr int maxBoxes = 16;
inline constexpr int maxColumns = 8;
inline constexpr int maxLights = 32; // more are left undrawn, and the summary says so

const char* worldVertexShader() noexcept;
const char* worldFragmentShader() noexcept;

} // namespace sandbox::app
