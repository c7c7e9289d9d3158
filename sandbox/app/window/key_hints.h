#pragma once

// The window's bar of key hints: in rows (one when it fits, else two or three), wherever no window is, and
// drawn behind the windows, so that even a window that moves over the bar in this frame stays whole.

namespace sandbox::app {

// Inside the ImGui frame, after the overlay's windows.
void drawKeyHints();

} // namespace sandbox::app
