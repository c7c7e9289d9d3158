#pragma once

// The add-on's clock, taken over by the test: the loaded add-on's import of QueryPerformanceCounter is
// pointed at a counter that the test moves on, so that the automatic save's seconds can pass in one frame.
// Each load of the add-on is taken over afresh.

#include <windows.h>

namespace windows_testing {

// False when the add-on imports no QueryPerformanceCounter from kernel32.
[[nodiscard]] bool takeOverTheAddonsClock(HMODULE addon);

// The taken-over clock moves on by this much.
void moveTheAddonsClockOn(double seconds);

} // namespace windows_testing
