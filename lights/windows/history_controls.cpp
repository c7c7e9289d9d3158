/*
 * The buttons and the keys both end in undoLastStep or redoLastStep, which close open light edits
 * and a rig renaming, move the shared lightHistory by a step and pass its outcome on as a light
 * message.
 */
#include "lights/windows/history_controls.h"

#include "host/gui.h"
#include "lights/history/history_outcome.h"
#include "lights/history/light_edits.h"
#include "lights/history/light_history.h"
#include "lights/history/rig_steps.h"
#include "lights/model/light_messages.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace SolmaraAddon {
namespace {

// A flag of the host's IO object by its byte: a bool the host left holding something else than 0 or 1 is
// read as set, not as undefined.
bool isSet(const bool& flag) noexcept {
    std::uint8_t byte = 0;
    std::memcpy(&byte, &flag, sizeof byte);
    return byte != 0;
}

// An outcome with an empty notification text is passed over in silence.
void tell(const HistoryOutcome& outcome) {
    if (std::string text = historyNotification(outcome); !text.empty()) {
        reportLightMessage(std::move(text));
    }
}

void historyButton(const char* label, std::optional<std::string_view> step, void (*action)()) {
    if (!step) {
        gui::BeginDisabled();
        static_cast<void>(gui::Button(label)); // a disabled button is never clicked
        gui::EndDisabled();
        return;
    }
    const bool clicked = gui::Button(label);
    // The hover test refers to the last item drawn, so it must directly follow the button.
    if (gui::IsItemHovered(gui::hoveredFlags::delayShort)) {
        // The step is a view that owns no text, so it is copied before the action changes the
        // history.
        const std::string tooltip = std::string(label) + ": " + std::string(*step);
        // Through "%s", a percent sign in a step's name is shown as it is, not read as a format.
        gui::SetTooltip("%s", tooltip.c_str());
    }
    if (clicked) {
        action();
    }
}

} // namespace

void undoLastStep() {
    lightEdits.finishAll();
    rigRenaming.finish();
    tell(lightHistory.undo());
}

void redoLastStep() {
    lightEdits.finishAll();
    rigRenaming.finish();
    tell(lightHistory.redo());
}

void drawHistoryButtons() {
    historyButton("Undo", lightHistory.nextUndo(), &undoLastStep);
    gui::SameLine();
    // Asked after the Undo button has acted, so a click there already shows in Redo this frame.
    historyButton("Redo", lightHistory.nextRedo(), &redoLastStep);
}

void handleHistoryKeys(const host::imgui::ImGuiIO& io) {
    if (isSet(io.WantTextInput) || !isSet(io.KeyCtrl)) {
        return;
    }
    // Z is tested first, so Z and Y pressed in one frame still make one step.
    if (gui::IsKeyPressed(gui::key::z)) {
        if (isSet(io.KeyShift)) {
            redoLastStep();
        } else {
            undoLastStep();
        }
    } else if (gui::IsKeyPressed(gui::key::y)) {
        redoLastStep();
    }
}

} // namespace SolmaraAddon
