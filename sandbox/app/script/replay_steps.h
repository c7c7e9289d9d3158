#pragma once

// The steps a replay script can take, in one table: each kind with its command as the documentation writes
// it, how a line of it is read, how the replay runs it and how a report writes it back. The parser, the
// replay and scriptCommands() all go by this table.

#include "sandbox/app/script/replay_script.h"
#include "sandbox/standins/result.h"

#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace sandbox::app {

class LineReader;
class ReplayStage;

struct StepKindEntry {
    StepKind kind;
    ScriptCommand command;
    // Reads the line's words into the step, whose kind and line are already set; false with the fault in
    // the reader's words.
    bool (*parse)(const LineReader& line, ScriptStep& step);
    // Takes the step on the stage (step_runs.h); the fault when it cannot.
    Result<> (*run)(ReplayStage& stage, const ScriptStep& step);
    void (*describe)(const ScriptStep& step, std::ostream& out);
};

inline constexpr std::size_t stepKindCount = static_cast<std::size_t>(StepKind::expectLights) + 1;

// Every kind, in StepKind's order, which is also the order the documentation and the messages list them in.
std::span<const StepKindEntry> stepKinds() noexcept;
const StepKindEntry& stepKind(StepKind kind) noexcept;
// The kind whose command is name, or none.
const StepKindEntry* stepKindNamed(std::string_view name) noexcept;

} // namespace sandbox::app
