#pragma once

// The script's marker steps as lines, read into a step and written back (the step kinds' table,
// replay_steps.cpp, lists them): drag-marker "LABEL" [@N] RIGHT DOWN [over FRAMES] [shift] [alt]
// [escape|hold], and pick-markers "LABEL"..., which Ctrl+clicks the markers one after another.

#include "sandbox/app/script/replay_script.h"

#include <ostream>

namespace sandbox::app {

class LineReader;

[[nodiscard]] bool parseDragMarker(const LineReader& line, ScriptStep& step);
void describeDragMarker(const ScriptStep& step, std::ostream& out);
[[nodiscard]] bool parsePickMarkers(const LineReader& line, ScriptStep& step);
void describePickMarkers(const ScriptStep& step, std::ostream& out);

} // namespace sandbox::app
