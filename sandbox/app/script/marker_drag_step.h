#pragma once

// The script's drag-marker step as a line: drag-marker "LABEL" [@N] RIGHT DOWN [over FRAMES] [shift]
// [escape|hold], read into a step and written back (the step kinds' table, replay_steps.cpp, lists it).

#include "sandbox/app/script/replay_script.h"

#include <ostream>

namespace sandbox::app {

class LineReader;

[[nodiscard]] bool parseDragMarker(const LineReader& line, ScriptStep& step);
void describeDragMarker(const ScriptStep& step, std::ostream& out);

} // namespace sandbox::app
