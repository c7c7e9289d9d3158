/*
 * Lays the key hints out as text and draws them on a dark box in whatever free place the placement
 * code finds. Each frame starts afresh from the current window boxes and display size, so the bar
 * moves as windows do and no position is kept between frames.
 */
#include "sandbox/app/window/key_hints.h"

#include "sandbox/app/window/hint_bar_placement.h"
#include "sandbox/standins/imgui/overlay_windows.h"

#include <imgui.h>

#include <iterator>
#include <string>
#include <vector>

namespace sandbox::app {
namespace {

constexpr const char* keyHints[] = {"Home: host window",
                                    "F3: light window",
                                    "Ctrl+Z / Ctrl+Y: undo / redo",
                                    "W A S D Q E: move",
                                    "arrows or right mouse: turn",
                                    "Shift: faster",
                                    "drag a light's marker: move it",
                                    "F1: hide these hints",
                                    "Esc: close a popup, else quit"};

// The hints in this many rows.
std::string hintRows(std::size_t rows) {
    std::string text;
    constexpr std::size_t hintCount = std::size(keyHints);
    // Rounded up so that no hint spills into an extra row: nine hints in two rows give (9 + 1) / 2
    // = 5, so five and four. rows must not be zero.
    const std::size_t perRow = (hintCount + rows - 1) / rows;
    for (std::size_t i = 0; i < hintCount; ++i) {
        // The first hint is tested separately because 0 % perRow is also 0 and would put a line
        // break at the start.
        text += std::string(i == 0 ? "" : i % perRow == 0 ? "\n" : "   ") + keyHints[i];
    }
    return text;
}

} // namespace

void drawKeyHints() {
    std::vector<ScreenBox> windows;
    for (const OverlayWindow& window : overlayWindows()) {
        if (!window.transparent) { // the lights' markers lie over the whole picture in one
            windows.push_back(window.box);
        }
    }
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    constexpr float padding = 4.0f;
    // The fewest rows are tried first, since more rows make the bar narrower but taller. When even
    // three rows find no place, nothing is drawn in this frame.
    for (std::size_t rows = 1; rows <= 3; ++rows) {
        const std::string text = hintRows(rows);
        const ImVec2 size = ImGui::CalcTextSize(text.c_str());
        const auto box =
            placeHintBar({display.x, display.y}, {size.x + 2 * padding, size.y + 2 * padding}, windows);
        if (box) {
            ImDrawList* list = ImGui::GetBackgroundDrawList();
            list->AddRectFilled(ImVec2(box->x, box->y), ImVec2(box->x + box->width, box->y + box->height),
                                IM_COL32(0, 0, 0, 120), 3.0f);
            list->AddText(ImVec2(box->x + padding, box->y + padding), IM_COL32(210, 210, 210, 230),
                          text.c_str());
            return;
        }
    }
}

} // namespace sandbox::app
