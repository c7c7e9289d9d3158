// The window's keys as the host's runtime reports them to the add-on.

#include "sandbox/app/window/glfw_key_codes.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace {

using sandbox::app::virtualKeysOf;

TEST(WindowKeys, LettersDigitsAndFunctionKeysGiveTheirWindowsCodes) {
    EXPECT_EQ(virtualKeysOf(GLFW_KEY_A), (std::vector<unsigned>{0x41}));
    EXPECT_EQ(virtualKeysOf(GLFW_KEY_7), (std::vector<unsigned>{0x37}));
    EXPECT_EQ(virtualKeysOf(GLFW_KEY_F3), (std::vector<unsigned>{0x72}));
    EXPECT_EQ(virtualKeysOf(GLFW_KEY_F24), (std::vector<unsigned>{0x87}));
    EXPECT_EQ(virtualKeysOf(GLFW_KEY_HOME), (std::vector<unsigned>{0x24}));
}

// The add-on tests modifiers through the generic codes and captures the side's own code as a key.
TEST(WindowKeys, AModifierIsHeldUnderItsSidesCodeAndTheGenericOne) {
    EXPECT_EQ(virtualKeysOf(GLFW_KEY_LEFT_SHIFT), (std::vector<unsigned>{0xA0, 0x10}));
    EXPECT_EQ(virtualKeysOf(GLFW_KEY_RIGHT_CONTROL), (std::vector<unsigned>{0xA3, 0x11}));
    EXPECT_EQ(virtualKeysOf(GLFW_KEY_LEFT_ALT), (std::vector<unsigned>{0xA4, 0x12}));
}

TEST(WindowKeys, AKeyWindowsHasNoCodeForIsNotReported) {
    EXPECT_TRUE(virtualKeysOf(GLFW_KEY_WORLD_1).empty());
    EXPECT_TRUE(virtualKeysOf(GLFW_KEY_UNKNOWN).empty());
}

} // namespace
