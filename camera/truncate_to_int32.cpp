#include "camera/truncate_to_int32.h"

#include <cmath>
#include <limits>

namespace Tavo {

std::int32_t truncateToInt32(float value) noexcept {
    // 2^31 is a float; the largest float below it truncates to 2147483520, inside the range.
    constexpr float twoToThe31 = 2147483648.0f;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= twoToThe31) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < -twoToThe31) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

} // namespace Tavo
