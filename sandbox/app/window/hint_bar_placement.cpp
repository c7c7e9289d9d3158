/*
 * Finds a free place for the hint bar by trying the bottom row, then the top one. Within a row it
 * sweeps from left to right past the windows in the way.
 */
#include "sandbox/app/window/hint_bar_placement.h"

#include <algorithm>

namespace sandbox::app {
namespace {

// The leftmost x at which the bar fits in the row from top to top + bar.height, or nothing.
std::optional<float> freeSpotInRow(float top, BarSize display, BarSize bar,
                                   const std::vector<ScreenBox>& windows, float gap) {
    struct Span {
        float left;
        float right;
    };
    std::vector<Span> taken;
    for (const ScreenBox& window : windows) {
        // The comparisons are strict, so a window exactly gap away does not block the row.
        const bool inRow = window.y < top + bar.height + gap && window.y + window.height > top - gap;
        if (inRow) {
            taken.push_back({window.x - gap, window.x + window.width + gap});
        }
    }
    std::sort(taken.begin(), taken.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    float left = gap;
    for (const Span& span : taken) {
        if (span.left - left >= bar.width) {
            break;
        }
        // max keeps a window lying behind a wider one from pulling left back. With a gap of 6, a
        // 200 wide bar and a window from 100 to 400, the bar starts at 406.
        left = std::max(left, span.right);
    }
    return left + bar.width <= display.width - gap ? std::optional<float>(left) : std::nullopt;
}

} // namespace

std::optional<ScreenBox> placeHintBar(BarSize display, BarSize bar, const std::vector<ScreenBox>& windows,
                                      float edgeGap) {
    // Without room for both gaps, neither row could keep its distance from the edges.
    if (bar.height + 2 * edgeGap > display.height) {
        return std::nullopt;
    }
    for (const float top : {display.height - edgeGap - bar.height, edgeGap}) {
        if (const std::optional<float> left = freeSpotInRow(top, display, bar, windows, edgeGap)) {
            return ScreenBox{*left, top, bar.width, bar.height};
        }
    }
    return std::nullopt;
}

} // namespace sandbox::app
