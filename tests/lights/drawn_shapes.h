#pragma once

// What a frame's draw-list calls show, whichever calls drew it: a disc (AddCircleFilled, or a filled polygon
// whose points lie round a centre), a ring (AddCircle, or a closed polyline round a centre, named by the
// circle Dear ImGui strokes half a pixel inside), a line, a triangle, a label. Compared as text rounded to
// hundredths of a pixel, so that a test can tell whether two ways of drawing show the same markers.

#include <string>
#include <vector>

namespace lights_testing {

// One line of text per shape drawn, in order ("disc 625,562.5 r=7.5 #000000b4"); any other call is left out.
std::vector<std::string> shapesOf(const std::vector<std::string>& calls);

} // namespace lights_testing
