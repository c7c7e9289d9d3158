#pragma once

// How the outlines of what the lights reach are drawn: thin lines in each light's colour, the inner cone's
// circle fainter than the rest, a switched-off light's at half the strength; one draw-list call a run of
// points.

#include "host/gui.h"
#include "lights/markers/reach_outlines.h"

#include <vector>

namespace SolmaraAddon {

// A whole pixel: Dear ImGui draws such a line from its font atlas's baked lines, with the fewest vertices.
inline constexpr float reachLineThickness = 1.0f;

// The outlines on the list; `points` is the buffer the runs are handed over in, kept from frame to frame.
void drawReachOutlines(gui::ImDrawList* list, const ReachOutlines& outlines,
                       std::vector<gui::ImVec2>& points);

} // namespace SolmaraAddon
