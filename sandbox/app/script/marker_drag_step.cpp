/*
 * Reads the two marker steps from a script line's words into a ScriptStep and writes a step back
 * as such a line. Both parsers start at word 1, since word 0 is the step's name, and stop at the
 * first word that does not fit, handing back the line reader's refusal. Fields are set as words
 * are read, so a refused line can leave the step partly filled.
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
    // For drag-marker "A" 10 5 over 4 shift, 7 words in all, the numbers sit at 2 and 3, so next
    // becomes 4 (over), then 6 (shift).
    next += 2;
    if (next < count && line.word(next) == "over") {
        if (next + 1 == count) {
            return line.missing("FRAMES after over");
        }
        if (!line.wholeNumber(next + 1, 1, 100000, "frames after over", step.frames)) {
            return false;
        }
        next += 2;
    }
    // Each once; escape lets go after Esc and hold does not let go, so they do not go together.
    for (; next < count; ++next) {
        const std::string& word = line.word(next);
        // The step's own flag marks a word as seen: a second shift finds it already true and is
        // refused. The flags must therefore be false when parsing starts.
        bool* option = word == "shift"    ? &step.shift
                       : word == "alt"    ? &step.alt
                       : word == "escape" ? &step.escape
                       : word == "hold"   ? &step.hold
                                          : nullptr;
        if (option == nullptr || *option || (word == "escape" && step.hold) ||
            (word == "hold" && step.escape)) {
            return line.unexpected(next);
        }
        *option = true;
    }
    return true;
}

void describeDragMarker(const ScriptStep& step, std::ostream& out) {
    out << "drag-marker \"" << step.text << '"'
        << (step.occurrence > 1 ? " @" + std::to_string(step.occurrence) : "") << ' ' << step.x << ' '
        << step.y;
    // A drag of one frame is written without its over part, even if the script spelled out over 1.
    if (step.frames > 1) {
        out << " over " << step.frames;
    }
    out << (step.shift ? " shift" : "") << (step.alt ? " alt" : "") << (step.escape ? " escape" : "")
        << (step.hold ? " hold" : "");
}

bool parsePickMarkers(const LineReader& line, ScriptStep& step) {
    if (line.size() < 2) {
        return line.missing();
    }
    for (std::size_t at = 1; at < line.size(); ++at) {
        // Labels are appended in the order given, repeats included, so values must start empty.
        step.values.push_back(line.word(at));
    }
    return true;
}

void describePickMarkers(const ScriptStep& step, std::ostream& out) {
    out << "pick-markers";
    for (const std::string& label : step.values) {
        out << " \"" << label << '"';
    }
}

} // namespace sandbox::app
