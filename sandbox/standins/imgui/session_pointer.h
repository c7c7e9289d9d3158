#pragma once

// The headless session's mouse: a click or a drag on the widget or close box a user names, made over the
// frames that follow as a hand would make it. It follows its target where each frame draws it (the session
// tells it), moves onto it, waits until ImGui reports it hovered, goes down for one frame, moves while held
// for a drag (spread over as many frames as the drag asks, Shift, Alt or Ctrl held throughout if it asks),
// stays down one frame more where the drag ended if asked (for a key pressed before letting go), or until it
// is let go, and goes up. Aimed only to hover, it stays on the widget once ImGui reports it hovered.

#include "sandbox/standins/imgui/widget_finder.h"

#include <imgui.h>

namespace sandbox {

// How a drag goes, beyond where the mouse goes.
struct DragManner {
    int frames = 1;           // the motion spread over this many frames, from 1
    bool shift = false;       // Shift held from the press to the letting go
    bool holdAtEnd = false;   // one frame more held still where the motion ended
    bool keepHolding = false; // held still where the motion ended until release()
    bool alt = false;         // Alt held from the press to the letting go
    bool ctrl = false;        // Ctrl held so
};

class SessionPointer {
public:
    void aim(WidgetFinder::Kind kind, WidgetName target, ImVec2 dragBy = ImVec2(0, 0),
             DragManner manner = {});
    // The mouse onto the widget, left there once ImGui reports it hovered (a tooltip shows).
    void aimToHover(WidgetFinder::Kind kind, WidgetName target);
    // A click, or a drag, at a place of the display, on whatever is there: the mouse rests there two frames
    // (ImGui finds the window under the mouse from the frame before), then goes on as for a widget.
    void aimAt(ImVec2 place, ImVec2 dragBy = ImVec2(0, 0), DragManner manner = {});
    bool pending() const noexcept { return phase_ != Phase::idle; }
    // The coming frame is the one held still at the end of a drag.
    bool holdingAtEnd() const noexcept { return phase_ == Phase::holding; }
    // A drag that keeps holding has ended its motion: the button stays down there until release().
    bool held() const noexcept { return phase_ == Phase::held; }
    void release() noexcept {
        if (phase_ == Phase::held) {
            phase_ = Phase::releasing;
        }
    }

    // The occurrence-th widget (or close box) with this label was drawn this frame, there.
    void drawn(WidgetFinder::Kind kind, const char* label, int occurrence, ImVec2 centre, bool hovered);
    // The mouse for the coming frame.
    void feed(ImGuiIO& io) const;
    // After a frame: the next phase.
    void advance();

private:
    enum class Phase { idle, seeking, hovering, pressing, dragging, holding, held, releasing };

    bool drags() const { return dragBy_.x != 0 || dragBy_.y != 0; }
    bool down() const {
        return phase_ == Phase::pressing || phase_ == Phase::dragging || phase_ == Phase::holding ||
               phase_ == Phase::held;
    }

    Phase phase_ = Phase::idle;
    WidgetFinder::Kind kind_ = WidgetFinder::Kind::widget;
    WidgetName target_;
    ImVec2 dragBy_{0, 0}; // (0, 0) for a click
    DragManner manner_;
    int dragFrame_ = 0; // of the motion, from 1
    bool hoverOnly_ = false;
    ImVec2 at_{-1, -1};
    bool atAPlace_ = false; // aimed at a place, not at a widget
    int restingFrames_ = 0;
    bool seen_ = false;    // drawn in this frame
    bool hovered_ = false; // and reported hovered by ImGui
};

} // namespace sandbox
