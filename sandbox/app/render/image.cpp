/*
 * Averages the colour of a small square of pixels, leaving alpha out.
 */
#include "sandbox/app/render/image.h"

#include <algorithm>

namespace sandbox::app {

Rgb Image::meanAround(int x, int y, int halfSize) const noexcept {
    Rgb sum;
    // A buffer too short for the stated size gives black instead of a read past its end.
    if (empty() || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return sum;
    }
    // In a picture 10 wide, x = 1 with halfSize 2 covers columns 0 to 3. With x = 20, left is 18
    // and right is 9, so the loop does not run and count stays 0.
    const int left = std::max(0, x - halfSize);
    const int right = std::min(width - 1, x + halfSize);
    const int top = std::max(0, y - halfSize);
    const int bottom = std::min(height - 1, y + halfSize);
    long count = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(column)) *
                                   4;
            sum.r += rgba[at];
            sum.g += rgba[at + 1];
            sum.b += rgba[at + 2];
            ++count;
        }
    }
    if (count > 0) {
        sum.r /= static_cast<double>(count);
        sum.g /= static_cast<double>(count);
        sum.b /= static_cast<double>(count);
    }
    return sum;
}

} // namespace sandbox::app
