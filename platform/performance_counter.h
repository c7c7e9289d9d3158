#pragma once

#include <cstdint>

namespace platform {

// The system's high-resolution monotonic counter, in ticks of performanceFrequency() per second.
std::int64_t performanceCounter() noexcept;
std::int64_t performanceFrequency() noexcept;

} // namespace platform
