#include "sandbox/standins/imgui/session_pointer.h"

#include <utility>

namespace sandbox {

void SessionPointer::aim(WidgetFinder::Kind kind, WidgetName target, ImVec2 dragBy, bool hoverOnly) {
    phase_ = Phase::seeking;
    kind_ = kind;
    target_ = std::move(target);
    dragBy_ = dragBy;
    hoverOnly_ = hoverOnly;
}

void SessionPointer::drawn(WidgetFinder::Kind kind, const char* label, int occurrence, ImVec2 centre,
                           bool hovered) {
    // Once the button is down the mouse stays where it went down, whatever the widget does.
    if (phase_ == Phase::idle || phase_ == Phase::pressing || phase_ == Phase::dragging || kind != kind_ ||
        occurrence != target_.occurrence || target_.label != label) {
        return;
    }
    seen_ = true;
    at_ = centre;
    hovered_ = hovered;
}

void SessionPointer::feed(ImGuiIO& io) const {
    if (phase_ == Phase::hovering || phase_ == Phase::pressing) {
        io.MousePos = at_;
    } else if (phase_ == Phase::dragging) {
        io.MousePos = ImVec2(at_.x + dragBy_.x, at_.y + dragBy_.y);
    }
    io.MouseDown[ImGuiMouseButton_Left] = phase_ == Phase::pressing || phase_ == Phase::dragging;
}

void SessionPointer::advance() {
    switch (phase_) {
    case Phase::seeking:
        phase_ = seen_ ? Phase::hovering : Phase::seeking;
        break;
    case Phase::hovering:
        // The mouse stays on the target, followed if it moved, until ImGui sees it there; a hover ends
        // there, the mouse left where it is.
        phase_ = !(seen_ && hovered_) ? Phase::hovering : hoverOnly_ ? Phase::idle : Phase::pressing;
        break;
    case Phase::pressing:
        phase_ = drags() ? Phase::dragging : Phase::releasing;
        break;
    case Phase::dragging:
        phase_ = Phase::releasing;
        break;
    case Phase::releasing:
    case Phase::idle:
        phase_ = Phase::idle;
        break;
    }
    seen_ = hovered_ = false;
}

} // namespace sandbox
