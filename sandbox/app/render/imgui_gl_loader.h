#pragma once

// Included ahead of Dear ImGui's OpenGL 3 backend, which is built with a custom loader: it declares the
// OpenGL entry points the backend calls, as the table of Dear ImGui's own small loader (filled by
// initImGuiOpenGl, imgui_opengl.h, from whichever context is drawing).

#include <backends/imgui_impl_opengl3_loader.h>
