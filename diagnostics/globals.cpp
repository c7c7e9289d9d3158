/*
 * Creates the process-wide object and measures time from its creation. The constructor reads the
 * counter's frequency and start value, and elapsed time is worked out from those two and a fresh
 * reading.
 */
#include "diagnostics/globals.h"

#include "platform/performance_counter.h"

#include <limits>

namespace Tavo {

Globals& Globals::instance() {
    static Globals globals; // thread-safe one-time initialisation
    return globals;
}

Globals::Globals() noexcept
    : performanceFrequency(platform::performanceFrequency()), startCounter(platform::performanceCounter()) {}

double Globals::elapsedMilliseconds() const noexcept {
    return millisecondsBetween(startCounter, platform::performanceCounter(), performanceFrequency);
}

double millisecondsBetween(std::int64_t startCounter, std::int64_t counter, std::int64_t frequency) noexcept {
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t ticks = 0;
    // The subtraction can overflow only when the operands differ in sign, so comparing them still
    // tells which limit is the nearer one.
    if (__builtin_sub_overflow(counter, startCounter, &ticks)) {
        ticks = counter < startCounter ? lowest : highest;
    }
    std::int64_t scaled = 0;
    if (__builtin_mul_overflow(ticks, std::int64_t{1000}, &scaled)) {
        scaled = ticks < 0 ? lowest : highest;
    }
    if (frequency <= 0) {
        return 0.0; // a counter without a frequency measures nothing
    }
    // For example, 5 ticks at a frequency of 2000 are scaled to 5000 and give 2.5 ms.
    return static_cast<double>(scaled) / static_cast<double>(frequency);
}

} // namespace Tavo
