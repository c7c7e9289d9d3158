#pragma once

// The headless session's mouse: a click or a drag on the widget or close box a user names, made over the
// frames that follow as a hand would make it. It follows its target where each frame draws it (the session
// tells it), moves onto it, waits until ImGui reports it hovered, goes down for one frame, moves while held
// for a drag, and goes up. Aimed only to hover, it stays on the widget once ImGui reports it hovered.

#include "sandbox/standins/imgui/widget_finder.h"

#include <imgui.h>

namespace sandbox {

class SessionPointer {
public:
    void aim(WidgetFinder::Kind kind, WidgetName target, ImVec2 dragBy = ImVec2(0, 0),
             bool hoverOnly = false);
    bool pending() const noexcept { return phase_ != Phase::idle; }

    // The occurrence-th widget (or close box) with this label was drawn this frame, there.
    void drawn(WidgetFinder::Kind kind, const char* label, int occurrence, ImVec2 centre, bool hovered);
    // The mouse for the coming frame.
    void feed(ImGuiIO& io) const;
    // After a frame: the next phase.
    void advance();

private:
    enum class Phase { idle, seeking, hovering, pressing, dragging, releasing };

    bool drags() const { return dragBy_.x != 0 || dragBy_.y != 0; }

    Phase phase_ = Phase::idle;
    WidgetFinder::Kind kind_ = WidgetFinder::Kind::widget;
    WidgetName target_;
    ImVec2 dragBy_{0, 0}; // (0, 0) for a click
    bool hoverOnly_ = false;
    ImVec2 at_{-1, -1};
    bool seen_ = false;    // drawn in this frame
    bool hovered_ = false; // and reported hovered by ImGui
};

} // namespace sandbox
