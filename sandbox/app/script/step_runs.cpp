/*
 * Carries out parsed steps by turning each into calls on the stage's World, which runs the frames,
 * or on the stage itself for placing windows and taking screenshots. The functions keep no state
 * between steps, but a drag may leave the mouse button held in the world until a release step. A
 * failure from the world or stage is passed on unchanged. Ranges are not checked again, so a step
 * must hold what the parser accepts, such as at least one frame for a motion.
 */
#include "sandbox/app/script/step_runs.h"

#include "sandbox/app/script/replay_stage.h"
#include "sandbox/standins/game/stand_in_game.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace sandbox::app::step_runs {
namespace {

// Radians in one degree, about 0.01745.
constexpr float degrees = 3.14159265f / 180.0f;

WidgetName widgetOf(const ScriptStep& step) {
    return WidgetName{step.text, step.occurrence};
}

} // namespace

Result<> wait(ReplayStage& stage, const ScriptStep& step) {
    stage.world().wait(step.frames);
    return {};
}

Result<> key(ReplayStage& stage, const ScriptStep& step) {
    if (step.kind == StepKind::press) {
        stage.world().press(step.keyCode, step.modifiers);
    } else {
        stage.world().hold(step.keyCode, step.frames);
    }
    return {};
}

Result<> click(ReplayStage& stage, const ScriptStep& step) {
    return stage.world().click(widgetOf(step));
}

Result<> hover(ReplayStage& stage, const ScriptStep& step) {
    return stage.world().hover(widgetOf(step));
}

Result<> drag(ReplayStage& stage, const ScriptStep& step) {
    // The drag is purely horizontal: the amount is x in pixels, and a negative one goes left.
    return stage.world().drag(widgetOf(step), ImVec2(step.amount, 0.0f),
                              World::WidgetDrag{step.frames, step.hold});
}

Result<> close(ReplayStage& stage, const ScriptStep& step) {
    return stage.world().close(step.text);
}

Result<> set(ReplayStage& stage, const ScriptStep& step) {
    return stage.world().set(widgetOf(step), step.values);
}

// The values joined by one blank, as set joins a text field's, typed one character a frame.
Result<> type(ReplayStage& stage, const ScriptStep& step) {
    std::string text;
    for (const std::string& value : step.values) {
        text += (text.empty() ? "" : " ") + value;
    }
    return stage.world().type(widgetOf(step), text);
}

// A share of the amount each frame: metres along the camera's axes, or degrees about them.
Result<> motion(ReplayStage& stage, const ScriptStep& step) {
    // "move forward 3 over 60" gives 0.05 metres a frame. The parser's over() sets frames to 1 or
    // more, so this never divides by zero.
    const float share = step.amount / static_cast<float>(step.frames);
    Vec3 along;
    float yaw = 0.0f;
    float pitch = 0.0f;
    if (step.kind == StepKind::move) {
        const std::string& way = step.text;
        // The axes are x to the right, y forward and z up. The last case stands for "down", the
        // one direction left of the six the parser accepts.
        along = way == "forward" ? Vec3{0, share, 0}
                : way == "back"  ? Vec3{0, -share, 0}
                : way == "right" ? Vec3{share, 0, 0}
                : way == "left"  ? Vec3{-share, 0, 0}
                : way == "up"    ? Vec3{0, 0, share}
                                 : Vec3{0, 0, -share};
    } else {
        const float angle = share * degrees;
        // Left and up are positive. "turn left 90 over 30" is 3 degrees a frame, a yaw of about
        // 0.052 radians, with pitch 0.
        yaw = step.text == "left" ? angle : step.text == "right" ? -angle : 0.0f;
        pitch = step.text == "up" ? angle : step.text == "down" ? -angle : 0.0f;
    }
    stage.world().moveCamera(along, yaw, pitch, step.frames);
    return {};
}

Result<> place(ReplayStage& stage, const ScriptStep& step) {
    stage.placeWindow(step.text, ImVec2(step.x, step.y));
    // The window moves only in the next frame, so the outcome must be read after frames have run.
    stage.world().wait(2);
    return stage.placementOutcome();
}

// One notch a frame, with the mouse over the window's middle, as ImGui reads a wheel.
Result<> scroll(ReplayStage& stage, const ScriptStep& step) {
    for (int i = 0; i < step.frames; ++i) {
        // Looked up afresh for each notch, as the window may close in between. Notches already
        // given stay in effect when a later one fails.
        ImGuiWindow* window = ImGui::FindWindowByName(step.text.c_str());
        if (window == nullptr || !window->Active) {
            return failure("no window \"" + step.text + "\" to scroll");
        }
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(window->Pos.x + window->Size.x * 0.5f, window->Pos.y + window->Size.y * 0.5f);
        // Set again for each notch, because ImGui clears the wheel when a frame ends.
        io.MouseWheel = step.amount;
        stage.world().frame();
    }
    // A last frame without a notch: 3 notches take 4 frames.
    stage.world().frame();
    return {};
}

Result<> dragMarker(ReplayStage& stage, const ScriptStep& step) {
    World::MarkerDrag drag;
    drag.by = ImVec2(step.x, step.y);
    drag.frames = step.frames;
    drag.shift = step.shift;
    drag.alt = step.alt;
    drag.escape = step.escape;
    drag.keepHolding = step.hold;
    return stage.world().dragMarker(step.text, step.occurrence, drag);
}

Result<> pickMarkers(ReplayStage& stage, const ScriptStep& step) {
    World::MarkerDrag click; // by (0, 0): a click, with Ctrl
    click.ctrl = true;
    for (const std::string& label : step.values) {
        // Each label means its first marker. The first failure ends the step, leaving the earlier
        // markers clicked.
        if (Result<> clicked = stage.world().dragMarker(label, 1, click); !clicked) {
            return clicked;
        }
    }
    return {};
}

Result<> release(ReplayStage& stage, const ScriptStep&) {
    return stage.world().releaseMouse();
}

Result<> screenshot(ReplayStage& stage, const ScriptStep& step) {
    return stage.screenshot(step.text);
}

Result<> expectLights(ReplayStage& stage, const ScriptStep& step) {
    const std::size_t live = stage.world().game().liveComponents().size();
    // The number must match exactly; more lights than expected fail too.
    if (live != static_cast<std::size_t>(step.amount)) {
        return failure("the game holds " + std::to_string(live) + " live light(s)");
    }
    return {};
}

} // namespace sandbox::app::step_runs
