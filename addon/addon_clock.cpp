#include "addon/addon_clock.h"

#include "platform/performance_counter.h"

#include <atomic>
#include <cstdint>
#include <limits>

namespace SolmaraAddon {
namespace {

constexpr std::int64_t noReading = std::numeric_limits<std::int64_t>::min();
// The counter at the first reading; a float of seconds counted from it keeps a notification's two
// seconds exact, where one counted from the system's start would not after weeks of uptime.
std::atomic<std::int64_t> origin{noReading};
// The latest reading, in ticks from the origin: what the clock never goes back behind.
std::atomic<std::int64_t> latest{0};

} // namespace

double addonClockSeconds() noexcept {
    const std::int64_t now = platform::performanceCounter();
    std::int64_t start = origin.load(std::memory_order_acquire);
    // The first reader sets it; one that loses the race finds the winner's in `start`.
    if (start == noReading && origin.compare_exchange_strong(start, now, std::memory_order_acq_rel)) {
        start = now;
    }
    std::int64_t ticks = now >= start ? now - start : 0;
    std::int64_t seen = latest.load(std::memory_order_relaxed);
    while (ticks > seen && !latest.compare_exchange_weak(seen, ticks, std::memory_order_relaxed)) {
    }
    ticks = ticks > seen ? ticks : seen;
    const std::int64_t frequency = platform::performanceFrequency();
    return frequency > 0 ? static_cast<double>(ticks) / static_cast<double>(frequency) : 0.0;
}

void resetAddonClockForTesting() noexcept {
    origin.store(noReading, std::memory_order_release);
    latest.store(0, std::memory_order_relaxed);
}

} // namespace SolmaraAddon
