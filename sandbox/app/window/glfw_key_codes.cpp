#include "sandbox/app/window/glfw_key_codes.h"

#include <GLFW/glfw3.h>

namespace sandbox::app {

std::vector<unsigned> virtualKeysOf(int key) {
    if ((key >= GLFW_KEY_A && key <= GLFW_KEY_Z) || (key >= GLFW_KEY_0 && key <= GLFW_KEY_9)) {
        return {static_cast<unsigned>(key)}; // the same codes in both
    }
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F24) {
        return {0x70u + static_cast<unsigned>(key - GLFW_KEY_F1)};
    }
    if (key >= GLFW_KEY_KP_0 && key <= GLFW_KEY_KP_9) {
        return {0x60u + static_cast<unsigned>(key - GLFW_KEY_KP_0)};
    }
    switch (key) {
    case GLFW_KEY_SPACE:
        return {0x20};
    case GLFW_KEY_ESCAPE:
        return {0x1B};
    case GLFW_KEY_ENTER:
    case GLFW_KEY_KP_ENTER:
        return {0x0D};
    case GLFW_KEY_TAB:
        return {0x09};
    case GLFW_KEY_BACKSPACE:
        return {0x08};
    case GLFW_KEY_INSERT:
        return {0x2D};
    case GLFW_KEY_DELETE:
        return {0x2E};
    case GLFW_KEY_RIGHT:
        return {0x27};
    case GLFW_KEY_LEFT:
        return {0x25};
    case GLFW_KEY_DOWN:
        return {0x28};
    case GLFW_KEY_UP:
        return {0x26};
    case GLFW_KEY_PAGE_UP:
        return {0x21};
    case GLFW_KEY_PAGE_DOWN:
        return {0x22};
    case GLFW_KEY_HOME:
        return {0x24};
    case GLFW_KEY_END:
        return {0x23};
    case GLFW_KEY_PAUSE:
        return {0x13};
    case GLFW_KEY_KP_MULTIPLY:
        return {0x6A};
    case GLFW_KEY_KP_ADD:
        return {0x6B};
    case GLFW_KEY_KP_SUBTRACT:
        return {0x6D};
    case GLFW_KEY_KP_DECIMAL:
        return {0x6E};
    case GLFW_KEY_KP_DIVIDE:
        return {0x6F};
    case GLFW_KEY_LEFT_SHIFT:
        return {0xA0, 0x10};
    case GLFW_KEY_RIGHT_SHIFT:
        return {0xA1, 0x10};
    case GLFW_KEY_LEFT_CONTROL:
        return {0xA2, 0x11};
    case GLFW_KEY_RIGHT_CONTROL:
        return {0xA3, 0x11};
    case GLFW_KEY_LEFT_ALT:
        return {0xA4, 0x12};
    case GLFW_KEY_RIGHT_ALT:
        return {0xA5, 0x12};
    default:
        return {};
    }
}

} // namespace sandbox::app
