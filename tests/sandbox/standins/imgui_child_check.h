#pragma once

// Checks inside a death test's child, where a test failure cannot be reported back to the test: what failed
// is written to stderr, which the test shows, and the child's session returns false, so it exits with 1.

#include <cstdio>

namespace imgui_tests {

[[nodiscard]] inline bool childCheck(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "failed in the child: %s\n", what);
    }
    return ok;
}

} // namespace imgui_tests
