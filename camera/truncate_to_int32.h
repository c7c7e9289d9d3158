#pragma once

#include <cstdint>

namespace Tavo {

// Truncates toward zero into a signed 32-bit integer. A plain conversion is undefined for values outside
// the range, so those saturate at the nearer limit, and NaN gives 0.
std::int32_t truncateToInt32(float value) noexcept;

} // namespace Tavo
