/*
 * Reads a drag-marker line into a step from left to right, with one index moving past each part
 * that is found, and writes a step back in the same order. The writer leaves out what equals the
 * default, such as a first occurrence or a single frame.
 */
#include "sandbox/app/script/marker_drag_step.h"

#include "sandbox/app/script/script_line.h"

#include <string>

namespace sandbox::app {

bool parseDragMarker(const LineReader& line, ScriptStep& step) {
    const std::size_t count = line.size();
    if (count < 2) {
        return line.missing();
    }
    step.text = line.word(1);
    std::size_t next = 2;
    if (!line.occurrence(next, step.occurrence)) {
        return false;
    }
    if (count < next + 2) {
        return line.missing("RIGHT and DOWN in pixels after the label");
    }
    if (!line.number(next, "of pixels to the right", step.x) ||
        !line.number(next + 1, "of pixels down", step.y)) {
        return false;
    }
    next += 2;
    // Without this part, step.frames keeps the value it came with.
    if (next < count && line.word(next) == "over") {
        if (next + 1 == count) {
            return line.missing("FRAMES after over");
        }
        if (!line.wholeNumber(next + 1, 1, 100000, "frames after over", step.frames)) {
            return false;
        }
        next += 2;
    }
    for (; next < count; ++next) {
        // Any word other than shift picks escape here, and the next check turns away words that
        // are neither. An option already set is refused too, so "shift shift" fails at the second
        // word.
        bool& option = line.word(next) == "shift" ? step.shift : step.escape;
        if ((line.word(next) != "shift" && line.word(next) != "escape") || option) {
            return line.unexpected(next);
        }
        option = true;
    }
    return true;
}

void describeDragMarker(const ScriptStep& step, std::ostream& out) {
    out << "drag-marker \"" << step.text << '"'
        << (step.occurrence > 1 ? " @" + std::to_string(step.occurrence) : "") << ' ' << step.x << ' '
        << step.y;
    if (step.frames > 1) {
        out << " over " << step.frames;
    }
    out << (step.shift ? " shift" : "") << (step.escape ? " escape" : "");
}

} // namespace sandbox::app
