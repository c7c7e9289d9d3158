#pragma once

// A picture in memory: RGBA, eight bits a channel, rows from the top.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sandbox::app {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const noexcept { return width <= 0 || height <= 0; }
    // The mean colour (0 to 255 a channel) of the square of pixels of this half size around (x, y), cut to
    // the picture; black when nothing of it lies in the picture.
    Rgb meanAround(int x, int y, int halfSize) const noexcept;
};

} // namespace sandbox::app
