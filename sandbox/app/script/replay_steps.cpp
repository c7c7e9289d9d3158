// The step kinds' table (replay_steps.h): how each command's line is read and written back; how the replay
// takes each step is step_runs.cpp.
//
// Index of this file:
//   [SECTION] wait, press and hold
//   [SECTION] click, close and set
//   [SECTION] move and turn
//   [SECTION] place and scroll
//   [SECTION] release, screenshot and expect
//   [SECTION] The table of step kinds

#include "sandbox/app/script/replay_steps.h"

#include "sandbox/app/script/marker_drag_step.h"
#include "sandbox/app/script/script_line.h"
#include "sandbox/app/script/step_runs.h"

#include <algorithm>
#include <cctype>

namespace sandbox::app {
namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The first occurrence is written as nothing, because a line without "@N" leaves the step's
// occurrence at 1. A script's "@1" therefore comes back without it, while "@2" comes back as "
// @2".
std::string nth(int occurrence) {
    return occurrence > 1 ? " @" + std::to_string(occurrence) : "";
}

// wait FRAMES

// [SECTION] wait, press and hold
bool parseWait(const LineReader& line, ScriptStep& step) {
    // count() goes first because word() does not check its index: without it, a bare "wait" would
    // read past the line's words. Zero frames are allowed here, unlike for hold.
    return line.count(2) && line.wholeNumber(1, 0, 1000000, "frames", step.frames);
}

void describeWait(const ScriptStep& step, std::ostream& out) {
    out << "wait " << step.frames;
}

// press KEY [with KEY...], hold KEY FRAMES

// The keys after press's "with", each held while the key is pressed.
bool parseModifiers(const LineReader& line, ScriptStep& step) {
    // Three words are the command, its key and "with", so no modifier follows. The message names
    // the lack itself, as missing() would list only the form's words before its first bracket.
    if (line.size() == 3) {
        return line.missing("a KEY after with");
    }
    // Word 3 is the first after "with", and any number of keys may follow. The first one that is
    // not a key ends the reading, with the reason left in the reader.
    for (std::size_t at = 3; at < line.size(); ++at) {
        unsigned code = 0;
        if (!line.key(at, code)) {
            return false;
        }
        // Both lists grow together: the codes are what the step presses, the words are what
        // describePress() writes back.
        step.modifiers.push_back(code);
        step.values.push_back(line.word(at));
    }
    return true;
}

// Reads both press and hold, which differ in their word count: press takes a key and perhaps
// modifiers, hold takes a key and a number of frames.
bool parseKey(const LineReader& line, ScriptStep& step) {
    const std::size_t count = line.size();
    const bool hold = step.kind == StepKind::hold;
    // A third word "with" makes this the long form of press, whose length varies, so it is settled
    // before the exact word count below. The size test guards word(2).
    if (!hold && count >= 3 && line.word(2) == "with") {
        step.text = line.word(1);
        return line.key(1, step.keyCode) && parseModifiers(line, step);
    }
    const std::size_t words = hold ? 3 : 2;
    // Here true from the reader means the line is wrong and the reason is set. For "press Page Up"
    // it joins words 1 and 2; for "hold Page Up 5" the last word is the frames and stays out of
    // the name. This must come before count(), which would merely call "Up" unexpected.
    if (count > words && line.unquotedKeyName(1, count - (hold ? 1 : 0))) {
        return false;
    }
    if (!line.count(words) || !line.key(1, step.keyCode)) {
        return false;
    }
    step.text = line.word(1);
    // A press is done here and keeps its default of one frame. A hold must last at least one.
    return !hold || line.wholeNumber(2, 1, 100000, "frames", step.frames);
}

void describePress(const ScriptStep& step, std::ostream& out) {
    out << "press " << step.text;
    if (!step.values.empty()) {
        out << " with";
        for (const std::string& key : step.values) {
            out << ' ' << key;
        }
    }
}

void describeHold(const ScriptStep& step, std::ostream& out) {
    out << "hold " << step.text << ' ' << step.frames;
}

// click "LABEL" [@N], close "WINDOW", set "LABEL" [@N] VALUE..., type "LABEL" [@N] TEXT...

// [SECTION] click, close and set
bool parseLabelled(const LineReader& line, ScriptStep& step) {
    // Shared by click, hover, close, set and type: all begin with a label or window name, and the
    // kind decides what may follow it.
    const std::size_t count = line.size();
    if (count < 2) {
        return line.missing();
    }
    step.text = line.word(1);
    std::size_t next = 2;
    // A window is found by its name alone, so close takes no "@N", and count() refuses any further
    // word.
    if (step.kind == StepKind::close) {
        return line.count(2);
    }
    // Moves next past an "@N" if there is one. Only an unquoted word counts as such, so in set
    // "Name" "@2" the quoted word stays a value.
    if (!line.occurrence(next, step.occurrence)) {
        return false;
    }
    // These two take nothing more, and the fault names the first word left over.
    if (step.kind == StepKind::click || step.kind == StepKind::hover) {
        return next == count || line.unexpected(next);
    }
    // All remaining words are values, however many. What they mean depends on the widget and is
    // not checked here.
    for (; next < count; ++next) {
        step.values.push_back(line.word(next));
    }
    return !step.values.empty() || line.missing("a VALUE after the label");
}

void describeClick(const ScriptStep& step, std::ostream& out) {
    out << "click " << quoted(step.text) << nth(step.occurrence);
}

// drag "LABEL" [@N] PIXELS [over FRAMES] [hold]

bool parseDrag(const LineReader& line, ScriptStep& step) {
    const std::size_t count = line.size();
    // missing() stops at the form's first bracket, and PIXELS stands behind "[@N]", so it has to
    // be named by hand when just the label is there.
    if (count < 3) {
        return count < 2 ? line.missing() : line.missing("PIXELS");
    }
    step.text = line.word(1);
    std::size_t next = 2;
    if (!line.occurrence(next, step.occurrence)) {
        return false;
    }
    // A line such as drag "Size" @2 has three words and passes the first check, yet its third was
    // the occurrence and no distance is left.
    if (next >= count) {
        return line.missing("PIXELS after the label");
    }
    if (!line.number(next, "of pixels", step.amount)) {
        return false;
    }
    ++next;
    // The optional parts are read in the form's order, with next on the first unread word. For
    // drag "Size" 40 over 10 hold, next is 3 here, 5 after the frames and 6 after "hold", which
    // equals the count.
    if (next < count && line.word(next) == "over") {
        if (next + 1 == count) {
            return line.missing("FRAMES after over");
        }
        if (!line.wholeNumber(next + 1, 1, 100000, "frames after over", step.frames)) {
            return false;
        }
        next += 2;
    }
    if (next < count && line.word(next) == "hold") {
        step.hold = true;
        ++next;
    }
    // Anything unread is a fault, including "over" written after "hold", since each part is looked
    // for once and in order.
    return next == count || line.unexpected(next);
}

void describeDrag(const ScriptStep& step, std::ostream& out) {
    out << "drag " << quoted(step.text) << nth(step.occurrence) << ' ' << step.amount;
    // One frame is the default, so "over 1" is left out of the report, the same as if the script
    // had not given it.
    if (step.frames > 1) {
        out << " over " << step.frames;
    }
    out << (step.hold ? " hold" : "");
}

void describeHover(const ScriptStep& step, std::ostream& out) {
    out << "hover " << quoted(step.text) << nth(step.occurrence);
}

void describeClose(const ScriptStep& step, std::ostream& out) {
    out << "close " << quoted(step.text);
}

void describeSet(const ScriptStep& step, std::ostream& out) {
    // Also writes type steps, which keep their words in values as set does; only the command's
    // name differs.
    out << (step.kind == StepKind::type ? "type " : "set ") << quoted(step.text) << nth(step.occurrence);
    for (const std::string& value : step.values) {
        out << ' ' << value;
    }
}

// move forward|back|right|left|up|down METRES [over FRAMES], turn left|right|up|down DEGREES [over FRAMES]

// [SECTION] move and turn
bool parseMotion(const LineReader& line, ScriptStep& step) {
    const bool move = step.kind == StepKind::move;
    if (line.size() < 3) {
        return line.missing();
    }
    step.text = line.word(1);
    // The checks run from left to right, so the message is about the first wrong word. choice()
    // takes the directions from the command's form, so a direction added there also needs a case
    // in step_runs::motion(). over() refuses surplus words as well, which is why there is no
    // count() here.
    return line.choice(1) && line.number(2, move ? "of metres" : "of degrees", step.amount) &&
           line.over(step.frames);
}

void describeMotion(const ScriptStep& step, std::ostream& out) {
    out << (step.kind == StepKind::move ? "move " : "turn ") << step.text << ' ' << step.amount;
    if (step.frames > 1) {
        out << " over " << step.frames;
    }
}

// place "WINDOW" X Y

// [SECTION] place and scroll
bool parsePlace(const LineReader& line, ScriptStep& step) {
    if (!line.count(4)) {
        return false;
    }
    step.text = line.word(1);
    return line.number(2, "for X", step.x) && line.number(3, "for Y", step.y);
}

void describePlace(const ScriptStep& step, std::ostream& out) {
    out << "place " << quoted(step.text) << ' ' << step.x << ' ' << step.y;
}

// scroll "WINDOW" down|up NOTCHES

bool parseScroll(const LineReader& line, ScriptStep& step) {
    // choice() leaves just "down" and "up" at word 2, so the test below can take whatever is not
    // "down" as up.
    if (!line.count(4) || !line.choice(2)) {
        return false;
    }
    step.text = line.word(1);
    // The amount holds only the direction, as the sign ImGui's wheel uses: negative scrolls down.
    // The number of notches goes into frames, because the run gives one notch a frame.
    step.amount = line.word(2) == "down" ? -1.0f : 1.0f;
    return line.wholeNumber(3, 1, 1000, "notches", step.frames);
}

void describeScroll(const ScriptStep& step, std::ostream& out) {
    // Reads the direction back from the sign and the notches from frames, so "scroll "Lights" down
    // 3", kept as -1 and 3, is written out the same.
    out << "scroll " << quoted(step.text) << (step.amount < 0 ? " down " : " up ") << step.frames;
}

// release

// [SECTION] release, screenshot and expect
bool parseRelease(const LineReader& line, ScriptStep&) {
    return line.count(1);
}

void describeRelease(const ScriptStep&, std::ostream& out) {
    out << "release";
}

// screenshot NAME

// Letters, digits, '-', '_' and '.', not starting with a dot: the name stays inside the output folder.
bool validFileName(const std::string& name) {
    // Slashes and backslashes are not among the characters let through, and the ban on a leading
    // dot rules out "." and "..".
    return !name.empty() && name.size() <= 100 && name[0] != '.' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               // The cast is needed because isalnum() is undefined for negative values, which a
               // plain char can hold for bytes outside ASCII.
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.';
           });
}

bool parseScreenshot(const LineReader& line, ScriptStep& step) {
    if (!line.count(2)) {
        return false;
    }
    step.text = line.word(1);
    return validFileName(step.text) ||
           line.fault("takes a file name of up to 100 letters, digits, \"-\", \"_\" and \".\", "
                      "not beginning with \".\"",
                      1);
}

void describeScreenshot(const ScriptStep& step, std::ostream& out) {
    out << "screenshot " << step.text;
}

// expect lights N

bool parseExpectLights(const LineReader& line, ScriptStep& step) {
    int lights = 0;
    // A wrong second word is reported before the length is checked, so "expect windows" is told
    // that "windows" is unexpected rather than that N is lacking.
    if (line.size() > 1 && line.word(1) != "lights") {
        return line.unexpected(1);
    }
    if (!line.count(3) || !line.wholeNumber(2, 0, 100000, "lights", lights)) {
        return false;
    }
    // The count travels in the float amount. Whole numbers up to the limit of 100000 are exact in
    // a float, so the run can compare it for equality.
    step.amount = static_cast<float>(lights);
    return true;
}

void describeExpectLights(const ScriptStep& step, std::ostream& out) {
    out << "expect lights " << step.amount;
}

// [SECTION] The table of step kinds
constexpr StepKindEntry kinds[] = {
    {StepKind::wait, {"wait", "wait FRAMES", false}, parseWait, step_runs::wait, describeWait},
    {StepKind::press, {"press", "press KEY [with KEY...]", false}, parseKey, step_runs::key, describePress},
    {StepKind::hold, {"hold", "hold KEY FRAMES", false}, parseKey, step_runs::key, describeHold},
    {StepKind::click,
     {"click", "click \"LABEL\" [@N]", false},
     parseLabelled,
     step_runs::click,
     describeClick},
    {StepKind::hover,
     {"hover", "hover \"LABEL\" [@N]", false},
     parseLabelled,
     step_runs::hover,
     describeHover},
    {StepKind::drag,
     {"drag", "drag \"LABEL\" [@N] PIXELS [over FRAMES] [hold]", false},
     parseDrag,
     step_runs::drag,
     describeDrag},
    {StepKind::close, {"close", "close \"WINDOW\"", false}, parseLabelled, step_runs::close, describeClose},
    {StepKind::set,
     {"set", "set \"LABEL\" [@N] VALUE...", false},
     parseLabelled,
     step_runs::set,
     describeSet},
    {StepKind::type,
     {"type", "type \"LABEL\" [@N] TEXT...", false},
     parseLabelled,
     step_runs::type,
     describeSet},
    {StepKind::move,
     {"move", "move forward|back|right|left|up|down METRES [over FRAMES]", false},
     parseMotion,
     step_runs::motion,
     describeMotion},
    {StepKind::turn,
     {"turn", "turn left|right|up|down DEGREES [over FRAMES]", false},
     parseMotion,
     step_runs::motion,
     describeMotion},
    {StepKind::place, {"place", "place \"WINDOW\" X Y", false}, parsePlace, step_runs::place, describePlace},
    {StepKind::scroll,
     {"scroll", "scroll \"WINDOW\" down|up NOTCHES", false},
     parseScroll,
     step_runs::scroll,
     describeScroll},
    {StepKind::dragMarker,
     {"drag-marker", "drag-marker \"LABEL\" [@N] RIGHT DOWN [over FRAMES] [shift] [alt] [escape|hold]",
      false},
     parseDragMarker,
     step_runs::dragMarker,
     describeDragMarker},
    {StepKind::pickMarkers,
     {"pick-markers", "pick-markers \"LABEL\"...", false},
     parsePickMarkers,
     step_runs::pickMarkers,
     describePickMarkers},
    {StepKind::release, {"release", "release", false}, parseRelease, step_runs::release, describeRelease},
    {StepKind::screenshot,
     {"screenshot", "screenshot NAME", false},
     parseScreenshot,
     step_runs::screenshot,
     describeScreenshot},
    {StepKind::expectLights,
     {"expect", "expect lights N", false},
     parseExpectLights,
     step_runs::expectLights,
     describeExpectLights},
};

// stepKind() finds a kind by its place in the table.
constexpr bool inKindOrder() {
    // Each entry must sit at the index of its enumerator: wait at 0, press at 1, and so on to
    // expectLights at 17.
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        if (static_cast<std::size_t>(kinds[i].kind) != i) {
            return false;
        }
    }
    // Catches a table that is too short or too long. The expected count comes from expectLights,
    // so that must remain the last enumerator, or stepKindCount must change with it.
    return std::size(kinds) == stepKindCount;
}
static_assert(inKindOrder(), "the step kinds' table holds every StepKind once, in order");

} // namespace

std::span<const StepKindEntry> stepKinds() noexcept {
    return kinds;
}

const StepKindEntry& stepKind(StepKind kind) noexcept {
    // There is no range check: the assertion above guarantees an entry for every kind up to
    // expectLights.
    return kinds[static_cast<std::size_t>(kind)];
}

const StepKindEntry* stepKindNamed(std::string_view name) noexcept {
    // The match is exact, case included, and goes by the command's word rather than the
    // enumerator: "expect" finds expectLights. The result points into the constant table, so it
    // stays valid for the whole run.
    const auto found = std::find_if(std::begin(kinds), std::end(kinds),
                                    [&](const StepKindEntry& entry) { return name == entry.command.name; });
    return found != std::end(kinds) ? found : nullptr;
}

} // namespace sandbox::app
