/*
 * Translates a GLFW key into Windows virtual-key codes. Letters, digits, function keys and keypad
 * digits are worked out from their ranges, and the rest are looked up in a table. The result holds
 * one code, two for a modifier, or none for a key that is not covered, in which case a loop over
 * it does nothing.
 */
#include "sandbox/app/window/glfw_key_codes.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <iterator>

namespace sandbox::app {
namespace {

// The keys whose codes follow no range; a modifier also gives the generic code (0 for none).
struct KeyCodes {
    int glfwKey;
    unsigned code;
    unsigned generic;
};

// Searched from the top by glfwKey, so each key needs a single row. Codes may repeat: both Enter
// keys give 0x0D.
constexpr KeyCodes namedKeys[] = {
    {GLFW_KEY_SPACE, 0x20, 0},
    {GLFW_KEY_ESCAPE, 0x1B, 0},
    {GLFW_KEY_ENTER, 0x0D, 0},
    {GLFW_KEY_KP_ENTER, 0x0D, 0},
    {GLFW_KEY_TAB, 0x09, 0},
    {GLFW_KEY_BACKSPACE, 0x08, 0},
    {GLFW_KEY_INSERT, 0x2D, 0},
    {GLFW_KEY_DELETE, 0x2E, 0},
    {GLFW_KEY_RIGHT, 0x27, 0},
    {GLFW_KEY_LEFT, 0x25, 0},
    {GLFW_KEY_DOWN, 0x28, 0},
    {GLFW_KEY_UP, 0x26, 0},
    {GLFW_KEY_PAGE_UP, 0x21, 0},
    {GLFW_KEY_PAGE_DOWN, 0x22, 0},
    {GLFW_KEY_HOME, 0x24, 0},
    {GLFW_KEY_END, 0x23, 0},
    {GLFW_KEY_PAUSE, 0x13, 0},
    {GLFW_KEY_KP_MULTIPLY, 0x6A, 0},
    {GLFW_KEY_KP_ADD, 0x6B, 0},
    {GLFW_KEY_KP_SUBTRACT, 0x6D, 0},
    {GLFW_KEY_KP_DECIMAL, 0x6E, 0},
    {GLFW_KEY_KP_DIVIDE, 0x6F, 0},
    {GLFW_KEY_LEFT_SHIFT, 0xA0, 0x10},
    {GLFW_KEY_RIGHT_SHIFT, 0xA1, 0x10},
    {GLFW_KEY_LEFT_CONTROL, 0xA2, 0x11},
    {GLFW_KEY_RIGHT_CONTROL, 0xA3, 0x11},
    {GLFW_KEY_LEFT_ALT, 0xA4, 0x12},
    {GLFW_KEY_RIGHT_ALT, 0xA5, 0x12},
};

} // namespace

std::vector<unsigned> virtualKeysOf(int key) {
    if ((key >= GLFW_KEY_A && key <= GLFW_KEY_Z) || (key >= GLFW_KEY_0 && key <= GLFW_KEY_9)) {
        return {static_cast<unsigned>(key)}; // the same codes in both
    }
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F24) {
        // Both sides number these keys without gaps, so the offset carries over: F3 is 0x70 + 2 =
        // 0x72.
        return {0x70u + static_cast<unsigned>(key - GLFW_KEY_F1)};
    }
    if (key >= GLFW_KEY_KP_0 && key <= GLFW_KEY_KP_9) {
        // Keypad 7 is 0x60 + 7 = 0x67, distinct from the 7 of the main row.
        return {0x60u + static_cast<unsigned>(key - GLFW_KEY_KP_0)};
    }
    const auto named = std::find_if(std::begin(namedKeys), std::end(namedKeys),
                                    [key](const KeyCodes& codes) { return codes.glfwKey == key; });
    if (named == std::end(namedKeys)) {
        return {};
    }
    // Left Shift gives 0xA0 and then 0x10. A caller has to release both codes as well as press
    // them, or one stays held.
    if (named->generic != 0) {
        return {named->code, named->generic};
    }
    return {named->code};
}

} // namespace sandbox::app
