#pragma once

// The sandbox in a window (needs a display): the add-on in its stand-ins, drawn over the lit world, used
// with the keyboard and mouse. The host's keys work as in the host (Home: its window with the add-on's page;
// F3: the add-on's light window); W, A, S, D move the game camera, Q and E lower and raise it, the arrow
// keys or the right mouse button held turn it, Shift goes faster; the left mouse button picks and drags the
// lights' markers, and the light window takes Ctrl+Z and Ctrl+Y. Keys pressed and let go between two frames
// count, in order (window_input.h). F1 hides or shows the key hints; Esc closes an open popup, or with none
// open quits (but while a field is typed into, a shortcut chosen or a marker dragged, which it puts back),
// as does the window's close button. The add-on keeps its files in the folder it runs in, the window's data
// folder (the caller enters it), as in the game's folder.

#include "sandbox/app/script/replay_script.h"
#include "sandbox/standins/result.h"

#include <string>

namespace sandbox::app {

// Runs until the window is closed or Esc quits; the reason when there is no display or no OpenGL 3.3.
Result<> runInteractiveWindow(const ScriptSettings& settings);

} // namespace sandbox::app
