/*
 * Turns one aimed click, drag or hover into mouse input spread over frames, as a state machine.
 * For each frame feed() must come first, then the drawing that calls drawn(), then advance(),
 * which picks the next phase from what was seen and clears it. Aiming anew replaces whatever was
 * under way.
 */
#include "sandbox/standins/imgui/session_pointer.h"

#include <algorithm>
#include <utility>

namespace sandbox {

void SessionPointer::aim(WidgetFinder::Kind kind, WidgetName target, ImVec2 dragBy, DragManner manner) {
    phase_ = Phase::seeking;
    kind_ = kind;
    target_ = std::move(target);
    dragBy_ = dragBy;
    manner_ = manner;
    // At least 1, because feed() divides by it.
    manner_.frames = std::max(manner.frames, 1);
    dragFrame_ = 0;
    atAPlace_ = false;
    hoverOnly_ = false;
}

void SessionPointer::aimToHover(WidgetFinder::Kind kind, WidgetName target) {
    // aim() clears hoverOnly_, so it is set afterwards.
    aim(kind, std::move(target));
    hoverOnly_ = true;
}

void SessionPointer::aimAt(ImVec2 place, ImVec2 dragBy, DragManner manner) {
    aim(WidgetFinder::Kind::widget, WidgetName{}, dragBy, manner);
    // Overrides the seeking phase set by aim(), since a place needs no widget to be found.
    phase_ = Phase::hovering;
    at_ = place;
    atAPlace_ = true;
    restingFrames_ = 0;
}

void SessionPointer::drawn(WidgetFinder::Kind kind, const char* label, int occurrence, ImVec2 centre,
                           bool hovered) {
    // Once the button is down the mouse stays where it went down, whatever the widget does.
    if (phase_ == Phase::idle || atAPlace_ || down() || kind != kind_ || occurrence != target_.occurrence ||
        target_.label != label) {
        return;
    }
    seen_ = true;
    at_ = centre;
    hovered_ = hovered;
}

void SessionPointer::feed(ImGuiIO& io) const {
    if (phase_ == Phase::hovering || phase_ == Phase::pressing) {
        io.MousePos = at_;
    } else if (phase_ == Phase::dragging || phase_ == Phase::holding || phase_ == Phase::held) {
        // A drag by 30 over 3 frames puts the mouse at 10, 20 and 30 from the start.
        const float along = static_cast<float>(dragFrame_) / static_cast<float>(manner_.frames);
        io.MousePos = ImVec2(at_.x + dragBy_.x * along, at_.y + dragBy_.y * along);
    }
    io.MouseDown[ImGuiMouseButton_Left] = down();
    // Only ever added, so a Shift already down in io stays down.
    io.KeyShift = io.KeyShift || (manner_.shift && down()); // held from the press to the letting go
    io.KeyAlt = io.KeyAlt || (manner_.alt && down());
    io.KeyCtrl = io.KeyCtrl || (manner_.ctrl && down());
}

void SessionPointer::advance() {
    switch (phase_) {
    case Phase::seeking:
        phase_ = seen_ ? Phase::hovering : Phase::seeking;
        break;
    case Phase::hovering:
        // The mouse stays on the target, followed if it moved, until ImGui sees it there; a hover ends
        // there, the mouse left where it is.
        if (atAPlace_) {
            // The first advance counts 1 and stays, the second counts 2 and presses.
            phase_ = ++restingFrames_ >= 2 ? Phase::pressing : Phase::hovering;
        } else {
            phase_ = !(seen_ && hovered_) ? Phase::hovering : hoverOnly_ ? Phase::idle : Phase::pressing;
        }
        break;
    case Phase::pressing:
    case Phase::dragging:
        // With 3 frames the button goes down unmoved, then dragFrame_ runs 1, 2, 3 before the drag
        // ends. A click skips this.
        if (drags() && dragFrame_ < manner_.frames) {
            phase_ = Phase::dragging;
            ++dragFrame_;
        } else if (manner_.keepHolding) {
            phase_ = Phase::held;
        } else {
            // A click comes here still pressing, so holdAtEnd has no effect on it.
            phase_ = manner_.holdAtEnd && phase_ != Phase::pressing ? Phase::holding : Phase::releasing;
        }
        break;
    case Phase::held:
        break; // until release()
    case Phase::holding:
    case Phase::releasing:
    case Phase::idle:
        phase_ = Phase::idle;
        break;
    }
    // Cleared every frame, so a target that is no longer drawn cannot count as hovered.
    seen_ = hovered_ = false;
}

} // namespace sandbox
