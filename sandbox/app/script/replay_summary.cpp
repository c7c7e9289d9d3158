/*
 * Turns the record of a finished replay into one text report. summaryText drives it: heading, one
 * block per step, the last step's lights and overlay texts, the saved light sets, then call
 * totals. The helpers write to one shared stream, so the order of the calls is the order of the
 * report. The totals are tallied while the steps are written, so they have to come after that
 * loop. The World is read just for the heading; the rest comes from the ReplayOutcome.
 */
#include "sandbox/app/script/replay_summary.h"

#include "lightsets/light_sets.h"
#include "sandbox/standins/world/world.h"

#include <cstdio>
#include <map>
#include <sstream>

namespace sandbox::app {
namespace {

// Quotes each item, so {Load, Save} gives "Load", "Save" and an item called none still differs
// from the bare none of an empty list. The quotes also make the text non-empty after the first
// item, even an empty one, which keeps the separators right.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + ("\"" + item + "\"");
    }
    return text.empty() ? "none" : text;
}

std::string position(const ViewPose& pose) {
    // snprintf cuts the text to fit the buffer, so huge coordinates shorten the line instead of
    // overrunning it.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(pose.position.x),
                  static_cast<double>(pose.position.y), static_cast<double>(pose.position.z));
    return buffer;
}

// The run as a whole: its picture, frames, the camera tools and how it ended.
void writeHeading(std::ostream& out, const ReplayOutcome& outcome, const std::string& scriptName,
                  const World& world) {
    out << "Solmara sandbox: replay of " << scriptName << "\n";
    out << "Picture " << outcome.lens.width << "x" << outcome.lens.height << ", " << outcome.frames
        << " frames at 60 per second\n";
    // Tests whether there is a time, not its value, so a connection at 0.00 s is still reported as
    // one.
    if (const auto at = world.cameraToolsConnectedAt()) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f", *at);
        out << "The camera tools connected after " << seconds << " s\n";
    } else {
        out << "The camera tools did not connect\n";
    }
    // A line of 0 or less means the failure belongs to no script line, so the error is then given
    // without one.
    if (outcome.completed) {
        out << "Every step was done.\n";
    } else if (outcome.stoppedAtLine > 0) {
        out << "The replay stopped at line " << outcome.stoppedAtLine << ": " << outcome.error << "\n";
    } else {
        out << "The replay stopped: " << outcome.error << "\n";
    }
}

// The number counts steps from 1 while the line is the step's place in the script, so the two
// drift apart as soon as the script has blank or comment lines.
void writeStep(std::ostream& out, int number, const StepRecord& record, float coordinateFactor) {
    out << "\n"
        << number << ". line " << record.step.line << ": " << describe(record.step) << "  [frame "
        << record.frame << "]\n";
    if (!record.screenshot.empty()) {
        out << "   picture: " << record.screenshot << "\n";
    }
    out << "   camera at " << position(record.camera) << "\n";
    out << "   game calls: " << record.callSummary << "\n";
    out << "   lights alive: " << record.lights.size() << "\n";
    for (const LightState& light : record.lights) {
        out << "     " << describeBriefly(light, coordinateFactor) << "\n";
    }
    out << "   windows: " << joined(record.windows) << "\n";
}

// The last step's lights in full, and what the overlay showed in its last frame.
void writeEnd(std::ostream& out, const ReplayOutcome& outcome) {
    out << "\nThe lights at the end:\n";
    // back() on an empty vector is undefined, so a replay without steps ends here, and the
    // overlay's texts are left out too.
    if (outcome.steps.empty()) {
        return;
    }
    const StepRecord& last = outcome.steps.back();
    if (last.lights.empty()) {
        out << "    none\n";
    }
    for (const LightState& light : last.lights) {
        // No line break is added here, unlike after describeBriefly: describeFully's text has to
        // bring its own.
        out << describeFully(light, outcome.coordinateFactor);
    }
    out << "\nThe add-on's texts in the last frame: " << joined(last.texts) << "\n";
}

// What SolmaraLights holds at the end: the sets saved, the automatic save's among them.
void writeLightSets(std::ostream& out, const ReplayOutcome& outcome) {
    out << "\nThe light sets at the end, in SolmaraLights:\n";
    if (outcome.lightSets.empty()) {
        out << "    none\n";
    }
    for (const ReplayOutcome::LightSet& set : outcome.lightSets) {
        out << "    " << set.name << ".ini: " << set.lights << (set.lights == 1 ? " light, " : " lights, ")
            << set.bytes << " bytes"
            << (SolmaraAddon::isAutomaticSetName(set.name) ? ", saved automatically" : "") << "\n";
    }
}

void writeTotals(std::ostream& out, const std::map<GameCallKind, int>& totals) {
    const std::map<GameCallKind, const char*> names = {{GameCallKind::getTypeRegistry, "get type registry"},
                                                       {GameCallKind::findClass, "find class"},
                                                       {GameCallKind::construct, "construct"},
                                                       {GameCallKind::destroy, "destroy"},
                                                       {GameCallKind::update, "update"},
                                                       {GameCallKind::setIntensity, "set intensity"},
                                                       {GameCallKind::unexpectedSlot, "unexpected slot"}};
    out << "\nEvery call the add-on made into the game, by kind:\n";
    // Walks the names rather than the totals, so a kind that was not called still gets its line
    // with 0. A new GameCallKind needs an entry in names or its count is not printed. The lines
    // follow the order of the enum's values, as the map sorts by key.
    for (const auto& [kind, name] : names) {
        const auto found = totals.find(kind);
        out << "    " << name << ": " << (found != totals.end() ? found->second : 0) << "\n";
    }
}

} // namespace

std::string summaryText(const ReplayOutcome& outcome, const std::string& scriptName, const World& world) {
    std::ostringstream out;
    writeHeading(out, outcome, scriptName, world);
    std::map<GameCallKind, int> totals;
    out << "\nStep by step (lights alive after the step, the add-on's calls into the game during it):\n";
    int number = 0;
    for (const StepRecord& record : outcome.steps) {
        writeStep(out, ++number, record, outcome.coordinateFactor);
        for (const GameCall& call : record.calls) {
            // operator[] starts a kind at 0 the first time it is seen.
            ++totals[call.kind];
        }
    }
    writeEnd(out, outcome);
    writeLightSets(out, outcome);
    writeTotals(out, totals);
    return out.str();
}

} // namespace sandbox::app
