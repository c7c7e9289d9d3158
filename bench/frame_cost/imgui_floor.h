#pragma once

// Dear ImGui's own cost of what the add-on's frame shows, drawn directly with Dear ImGui and no add-on in
// between: the light window's header and its rows in view (through Dear ImGui's list clipper), one light's
// editor with the same widgets, and the markers' shapes (a disc on its rim and a label with its shadow for
// each light in the picture) at the places given. The floor the add-on's frame is measured against.

#include <imgui.h>

#include <vector>

namespace frame_cost {

struct FloorMarker {
    ImVec2 centre;
    ImU32 color;
};

// One frame's drawing of it, between NewFrame and Render; `markers` empty when they are not shown.
void drawFloorFrame(int lights, const std::vector<FloorMarker>& markers);

} // namespace frame_cost
