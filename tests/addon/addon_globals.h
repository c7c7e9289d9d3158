#pragma once

#include <gtest/gtest.h>

namespace addon_testing {

// Puts every module-wide object of the add-on back as a freshly loaded module has it, after waiting for any
// start-up run a test requested; the stand-in process is emptied too.
void resetAddonGlobals();

// A fixture for tests of the add-on's globals: reset before and after each test.
class AddonGlobalsTest : public testing::Test {
protected:
    void SetUp() override { resetAddonGlobals(); }
    void TearDown() override { resetAddonGlobals(); }
};

} // namespace addon_testing
