#pragma once

// The sandbox in a window (needs a display): the add-on in its stand-ins, drawn over the lit world, used
// with the keyboard and mouse. The host's keys work as in the host (Home: its window with the add-on's page;
// F3: the add-on's light window); W, A, S, D move the game camera, Q and E lower and raise it, the arrow
// keys or the right mouse button held turn it, Shift goes faster; the left mouse button picks and drags the
// lights' markers, and the light window takes Ctrl+Z and Ctrl+Y. F1 hides or shows the key hints; Esc (but
// during a marker's drag, which it puts back) or the window's close button quits.

#include "sandbox/app/script/replay_script.h"
#include "sandbox/standins/result.h"

#include <string>

namespace sandbox::app {

// Runs until the window is closed or Esc is pressed; the reason when there is no display or no OpenGL 3.3.
Result<> runInteractiveWindow(const ScriptSettings& settings);

} // namespace sandbox::app
