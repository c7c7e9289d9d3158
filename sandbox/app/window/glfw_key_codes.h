#pragma once

// The Windows virtual-key codes the host's runtime reports for a key of the window (a GLFW key): the
// add-on's toggle key and shortcut capture speak Windows codes. A modifier gives its left or right code and
// the generic one, as Windows reports both.

#include <vector>

namespace sandbox::app {

std::vector<unsigned> virtualKeysOf(int glfwKey);

} // namespace sandbox::app
