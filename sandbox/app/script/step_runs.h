#pragma once

// How the replay takes each kind of step on its stage: the world's verbs, with the step's words.

#include "sandbox/app/script/replay_script.h"
#include "sandbox/standins/result.h"

namespace sandbox::app {

class ReplayStage;

namespace step_runs {

Result<> wait(ReplayStage& stage, const ScriptStep& step);
Result<> key(ReplayStage& stage, const ScriptStep& step); // press and hold
Result<> click(ReplayStage& stage, const ScriptStep& step);
Result<> hover(ReplayStage& stage, const ScriptStep& step);
Result<> drag(ReplayStage& stage, const ScriptStep& step);
Result<> close(ReplayStage& stage, const ScriptStep& step);
Result<> set(ReplayStage& stage, const ScriptStep& step);
Result<> type(ReplayStage& stage, const ScriptStep& step);
Result<> motion(ReplayStage& stage, const ScriptStep& step); // move and turn
Result<> place(ReplayStage& stage, const ScriptStep& step);
Result<> scroll(ReplayStage& stage, const ScriptStep& step);
Result<> dragMarker(ReplayStage& stage, const ScriptStep& step);
Result<> pickMarkers(ReplayStage& stage, const ScriptStep& step);
Result<> release(ReplayStage& stage, const ScriptStep& step);
Result<> screenshot(ReplayStage& stage, const ScriptStep& step);
Result<> expectLights(ReplayStage& stage, const ScriptStep& step);

} // namespace step_runs
} // namespace sandbox::app
