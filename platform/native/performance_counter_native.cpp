#ifndef _WIN32

#include "platform/performance_counter.h"

#include <ctime>

namespace platform {

// Ticks of 100 ns, the resolution Windows reports, so that elapsed-time arithmetic has the same range in
// both builds.
constexpr std::int64_t ticksPerSecond = 10'000'000;

std::int64_t performanceCounter() noexcept {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * ticksPerSecond + now.tv_nsec / 100;
}

std::int64_t performanceFrequency() noexcept {
    return ticksPerSecond;
}

} // namespace platform

#endif
