// The table behind imgui_gl_loader.h, and imgl3wInit2, which fills it through a lookup function of ours.
#define IMGL3W_IMPL
#include <backends/imgui_impl_opengl3_loader.h>
